// Lines (width, colour gradient, local points), trails and world text, drawn offscreen.
#include "platform/render/line_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/trail_renderer.hpp"
#include "render_fixture.hpp"

namespace platform::testing {
namespace {

using LinesTextTest = RenderFixture;

TEST_F(LinesTextTest, LineBlendsFromStartToEndColourAlongItsLength) {
  auto* line = world.createObject("line")->addComponent<LineRenderer>();
  line->setPositions({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});
  line->setWidth(1.0f);
  line->setColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
  drawFrame();
  Pixel start = at({-3.9f, 0}), middle = at({0, 0}), end = at({3.9f, 0});
  EXPECT_GT(start.r, 240);
  EXPECT_LT(start.b, 15);
  EXPECT_TRUE(near(middle, Pixel{128, 0, 128, 255}, 8));
  EXPECT_GT(end.b, 240);
  EXPECT_LT(end.r, 15);
  EXPECT_TRUE(near(at({0, 0.7f}), kBlack));  // half a unit each side of the points
  EXPECT_TRUE(near(at({-4.3f, 0}), kBlack)); // ends at its first and last point
}

TEST_F(LinesTextTest, WidthGoesFromStartWidthToEndWidth) {
  auto* line = world.createObject("line")->addComponent<LineRenderer>();
  line->setPositions({{-4, 0, 0}, {4, 0, 0}});
  line->startWidth = 2.0f;
  line->endWidth = 0.2f;
  drawFrame();
  EXPECT_TRUE(near(at({-3.5f, 0.8f}), kWhite));
  EXPECT_TRUE(near(at({3.5f, 0.8f}), kBlack));
  EXPECT_TRUE(near(at({3.5f, 0}), kWhite));
}

TEST_F(LinesTextTest, LocalPointsFollowTheObject) {
  SceneObject* o = world.createObject("line");
  auto* line = o->addComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->setPositions({{0, 0, 0}, {2, 0, 0}});
  line->setWidth(0.4f);
  o->transform().setPose({1, 1}, 90.0f);  // now from (1, 1) up to (1, 3)
  drawFrame();
  EXPECT_TRUE(near(at({1, 2.5f}), kWhite));
  EXPECT_TRUE(near(at({2.5f, 1}), kBlack));
  Rect bounds;
  ASSERT_TRUE(line->worldBounds(bounds));
  EXPECT_NEAR(bounds.bottom(), 3.2f, 1e-4f);
}

// Counts the pixels of a box that are brighter than the background.
int litPixels(Renderer& r, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (r.readPixel(x, y).g > 100) ++n;
  return n;
}

TEST_F(LinesTextTest, WorldTextIsDrawnAtItsAlignmentPoint) {
  SceneObject* o = world.createObject("label");
  auto* text = o->addComponent<TextMesh>("HHH");
  text->fontSize = 20;  // 2 units = 20 px
  text->color = Color{0, 1, 0, 1};
  text->alignment = TextAlign::Left;
  text->verticalAlignment = TextVerticalAlign::Middle;
  drawFrame();
  // Left-aligned on the centre: glyphs right of x = 50, none left of it.
  EXPECT_GT(litPixels(*renderer, 50, 35, 100, 65), 40);
  EXPECT_EQ(litPixels(*renderer, 0, 0, 49, 100), 0);
  text->alignment = TextAlign::Right;
  drawFrame();
  EXPECT_EQ(litPixels(*renderer, 51, 0, 100, 100), 0);
  EXPECT_GT(litPixels(*renderer, 0, 35, 50, 65), 40);
  text->text.clear();
  drawFrame();
  EXPECT_EQ(litPixels(*renderer, 0, 0, 100, 100), 0);
}

TEST_F(LinesTextTest, TrailKeepsRecentPointsAndForgetsOldOnes) {
  SceneObject* o = world.createObject("mover");
  auto* trail = o->addComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = 1.0f;
  trail->endWidth = 1.0f;
  trail->startColor = Color{1, 1, 1, 1};
  trail->endColor = Color{1, 1, 1, 0};
  for (int i = 0; i <= 30; ++i) {  // half a second moving right at 6 units a second
    o->transform().setPosition({-3.0f + 0.1f * static_cast<float>(i), 0});
    drawFrame();
  }
  // Points older than half a second are gone: the tail is at most 3 units behind.
  EXPECT_GE(trail->point(0).x, -0.05f - 3.0f);
  EXPECT_GT(trail->pointCount(), 15);
  Pixel nearHead = at({-0.2f, 0}), nearTail = at({-2.7f, 0});
  EXPECT_GT(nearHead.r, 200);
  EXPECT_LT(nearTail.r, nearHead.r);  // fades towards the tail
  for (int i = 0; i < 40; ++i) drawFrame();  // standing still: the old points expire
  EXPECT_LE(trail->pointCount(), 1);
  trail->setEnabled(false);
  EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
}  // namespace platform::testing
