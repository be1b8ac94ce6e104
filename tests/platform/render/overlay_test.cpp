// The screen painter and overlays: drawn after the world in the order added, in screen pixels,
// with clip rects; removal from inside a callback.
#include <vector>

#include "render_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace platform::testing {
namespace {

using OverlayTest = RenderFixture;

// Registers painter callbacks on the offscreen renderer, draws frames through the fixture and
// reads single pixels back. An added overlay does not run until drawFrame, so what a callback
// writes into test locals can be read only after that, and those locals must outlive the last
// frame drawn. Painter coordinates and readPixel share one system, pixels with y counting down
// from the top, so probes need no conversion.
TEST_F(OverlayTest, OverlaysDrawAfterTheWorldInTheOrderAdded) {
  addSprite(SpriteShape::Rectangle, {100, 100}, Color{1, 0, 0, 1});  // covers the whole view
  std::vector<int> order;
  renderer->addOverlay([&](ScreenPainter& p) {
    order.push_back(1);
    p.fillRect({0, 0, 50, 100}, Color{0, 1, 0, 1});
  });
  renderer->addOverlay([&](ScreenPainter& p) {
    order.push_back(2);
    // Overlaps the green band on 25..50, so pixel 40 shows which was drawn last; 90 is past both
    // and keeps the sprite's red.
    p.fillRect({25, 0, 50, 100}, Color{0, 0, 1, 1});
  });
  drawFrame();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_TRUE(near(renderer->readPixel(10, 10), kGreen));
  EXPECT_TRUE(near(renderer->readPixel(40, 10), kBlue));
  EXPECT_TRUE(near(renderer->readPixel(90, 10), kRed));
}

TEST_F(OverlayTest, PainterShapesLandOnTheirPixels) {
  renderer->addOverlay([](ScreenPainter& p) {
    p.fillCircle({20, 20}, 10, Color{1, 0, 0, 1});
    p.fillRoundedRect({50, 10, 40, 20}, 8, Color{0, 1, 0, 1});
    // The slanted edge runs along y = x + 50: at (15, 85) 85 > 65 is inside, at (35, 65) 65 < 85
    // is outside.
    const Vec2 tri[] = {{10, 90}, {40, 90}, {10, 60}};
    p.fillPolygon(tri, Color{0, 0, 1, 1});
    p.drawLine({50, 70}, {90, 70}, 4, Color{1, 1, 1, 1});
  });
  drawFrame();
  EXPECT_TRUE(near(renderer->readPixel(20, 20), kRed));
  // 8 across and 8 down is 11.3 from the centre, over the radius of 10.
  EXPECT_TRUE(near(renderer->readPixel(28, 28), kBlack));  // outside the circle's edge
  EXPECT_TRUE(near(renderer->readPixel(70, 20), kGreen));
  EXPECT_TRUE(near(renderer->readPixel(51, 11), kBlack));  // a rounded-off corner
  EXPECT_TRUE(near(renderer->readPixel(15, 85), kBlue));
  EXPECT_TRUE(near(renderer->readPixel(35, 65), kBlack));
  EXPECT_TRUE(near(renderer->readPixel(70, 70), kWhite));
  EXPECT_TRUE(near(renderer->readPixel(70, 74), kBlack));
}

TEST_F(OverlayTest, ClipRectsNestByIntersection) {
  renderer->addOverlay([](ScreenPainter& p) {
    p.pushClipRect({0, 0, 60, 60});
    p.pushClipRect({40, 40, 60, 60});  // leaves 40..60
    p.fillRect({0, 0, 100, 100}, Color{1, 0, 0, 1});
    p.popClipRect();
    EXPECT_EQ(p.clipRect(), (Rect{0, 0, 60, 60}));
    p.popClipRect();
    p.pushClipRect({0, 0, 10, 10});
    p.pushClipRect({50, 50, 10, 10});  // no overlap: nothing at all
    p.fillRect({0, 0, 100, 100}, Color{0, 1, 0, 1});
    p.clearClipRect();
  });
  drawFrame();
  EXPECT_TRUE(near(renderer->readPixel(50, 50), kRed));
  EXPECT_TRUE(near(renderer->readPixel(30, 30), kBlack));
  EXPECT_TRUE(near(renderer->readPixel(70, 70), kBlack));
  // Lies in the outer rect alone; green here would mean an empty intersection fell back to that
  // rect.
  EXPECT_TRUE(near(renderer->readPixel(5, 5), kBlack));
}

TEST_F(OverlayTest, TextIsMeasuredAndAlignedOnItsAnchor) {
  Vec2 size;
  renderer->addOverlay([&](ScreenPainter& p) {
    size = p.measureText("Fight", 20);
    p.drawText("Fight", {50, 50}, 20, Color{1, 1, 1, 1}, TextAlign::Center, TextVerticalAlign::Middle);
  });
  drawFrame();
  EXPECT_GT(size.x, 30.0f);
  EXPECT_GT(size.y, 18.0f);
  int left = 0, right = 0;
  // Counts bright pixels on each side of x = 50: text starting at its anchor instead of centring
  // on it would leave the left count at 0.
  for (int y = 40; y < 60; ++y)
    for (int x = 0; x < 100; ++x)
      if (renderer->readPixel(x, y).r > 128) (x < 50 ? left : right)++;
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
  EXPECT_TRUE(near(renderer->readPixel(50, 10), kBlack));
}

TEST_F(OverlayTest, ACallbackMayRemoveItselfAndAddAnother) {
  int firstCalls = 0, addedCalls = 0;
  Renderer::OverlayId first = 0;
  // The id exists only once addOverlay returns; capturing first by reference lets the later run
  // see it.
  first = renderer->addOverlay([&](ScreenPainter&) {
    ++firstCalls;
    renderer->removeOverlay(first);
    // Uses the captures after the callback's own removal, so a running callback must stay alive
    // until it returns.
    renderer->addOverlay([&](ScreenPainter&) { ++addedCalls; });
  });
  drawFrame();
  drawFrame();
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(addedCalls, 2);  // added during the first frame's pass: ran then and next frame
}

TEST_F(OverlayTest, SavedPngHoldsTheFrame) {
  addSprite(SpriteShape::Rectangle, {2, 2}, Color{1, 0, 0, 1});
  drawFrame();
  const test_support::TempFolder folder("overlay");
  ASSERT_TRUE(renderer->savePng(folder / "render_overlay_test.png"));
  EXPECT_FALSE(renderer->savePng("/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace platform::testing
