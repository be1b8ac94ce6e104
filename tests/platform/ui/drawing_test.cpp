/*
 * Checks UI drawing at three depths: the outline an Image builds for its own rect, the calls the
 * UI system makes on a painter, and the pixels of an offscreen frame. Outline tests measure the
 * polygon's area, so a fill is judged by the share it covers and not by its exact corners. The
 * order test passes a Recorder as the painter, and the pixel test builds its own world with
 * renderer, input and UI systems to read back real output.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_painter.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

// Shoelace formula: sums the cross products of neighbouring corners, with the modulo closing the
// loop from last to first. The sum's sign depends on the winding, so fabs lets either direction
// pass. An empty polygon gives 0.
float area(const std::vector<Vec2>& poly) {
  float twice = 0.0f;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

// Painter that draws nothing and keeps what it was asked to draw, in call order. Corners and text
// arrive as views, so both are copied to outlive the call.
struct Recorder : UiPainter {
  struct Shape {
    std::vector<Vec2> corners;
    Color color;
    bool clipped;
  };
  std::vector<Shape> shapes;
  std::vector<std::string> texts;
  // A depth and not a flag, so that leaving an inner clip still counts as clipped by the outer
  // one.
  int clipDepth = 0;
  void fillPolygon(std::span<const Vec2> c, Color color) override {
    shapes.push_back({{c.begin(), c.end()}, color, clipDepth > 0});
  }
  void drawText(std::string_view text, Vec2, float, Color, TextAnchor, float) override { texts.emplace_back(text); }
  void pushClip(const UiRect&) override { ++clipDepth; }
  void popClip() override { --clipDepth; }
};

TEST_F(UiFixture, FillAmountsCoverTheirShareOfTheRect) {
  Image* gauge = ui::makeImage(*canvas, "Gauge", ui::RectLayout::at({0, 0}, {200, 100}), {1, 1, 1, 1});
  struct Case {
    ImageFillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {
      {ImageFillMethod::Horizontal, 0, 0.3f}, {ImageFillMethod::Horizontal, 1, 0.7f},
      {ImageFillMethod::Vertical, 0, 0.5f},
      {ImageFillMethod::Simple, 0, 0.1f},  // the amount only counts for a fill method
  };
  // Reused for every case, so the areas only match if localShape replaces the old corners instead
  // of adding to them.
  std::vector<Vec2> shape;
  for (const Case& c : cases) {
    gauge->fillMethod = c.method;
    gauge->fillOrigin = c.origin;
    gauge->fillAmount = c.amount;
    gauge->localShape(shape);
    const float expected = c.method == ImageFillMethod::Simple ? 1.0f : c.amount;
    EXPECT_NEAR(area(shape) / 20000.0f, expected, 1e-4f) << static_cast<int>(c.method) << " " << c.amount;
  }
  gauge->fillMethod = ImageFillMethod::Horizontal;
  gauge->fillAmount = 0.0f;
  gauge->localShape(shape);
  // Nothing filled means no corners at all, not a polygon of zero width.
  EXPECT_TRUE(shape.empty());
  // A horizontal gauge from the left keeps its left edge.
  gauge->fillAmount = 0.5f;
  gauge->localShape(shape);
  float minX = 1e9f, maxX = -1e9f;
  for (Vec2 p : shape) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  EXPECT_FLOAT_EQ(minX, -100.0f);
  // The local rect runs from -100 to 100 in x, so half of it ends at 0.
  EXPECT_FLOAT_EQ(maxX, 0.0f);
}

TEST_F(UiFixture, RadialFillSweepsItsAngleFromTheOriginSide) {
  // On a square each eighth of a turn covers an eighth of the area.
  Image* dial = ui::makeImage(*canvas, "Dial", ui::RectLayout::at({0, 0}, {100, 100}), {1, 1, 1, 1});
  dial->fillMethod = ImageFillMethod::Radial360;
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    Vec2 inside;   // a point the pie covers
    Vec2 outside;  // and one it leaves out
  };
  // The points tell apart pies of equal area. In the last case the sweep starts at the left and
  // turns 315 degrees clockwise to the lower-left corner, leaving out just the eighth that holds
  // (-40, -10).
  const Case cases[] = {
      {0, true, 0.25f, {-40, -10}, {40, -10}},   // from the bottom, clockwise: the lower-left quarter
      {0, false, 0.25f, {40, -10}, {-40, -10}},  // anticlockwise: the lower-right quarter
      {2, true, 0.625f, {-10, -40}, {-40, 10}},  // from the top, clockwise, past the bottom
      {3, true, 0.875f, {40, -10}, {-40, -10}},
  };
  std::vector<Vec2> shape;
  for (const Case& c : cases) {
    dial->fillOrigin = c.origin;
    dial->fillClockwise = c.clockwise;
    dial->fillAmount = c.amount;
    dial->localShape(shape);
    EXPECT_NEAR(area(shape) / 10000.0f, c.amount, 1e-4f) << c.origin << " " << c.amount;
    // Counts how many edges a ray to the right of p crosses; this also works for pies over half a
    // turn, which are concave at the centre. The first condition needs the edge's ends on
    // different sides of p.y, so the division never meets a zero height.
    auto contains = [&](Vec2 p) {  // even-odd test
      bool in = false;
      for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++)
        if ((shape[i].y > p.y) != (shape[j].y > p.y) &&
            p.x < (shape[j].x - shape[i].x) * (p.y - shape[i].y) / (shape[j].y - shape[i].y) + shape[i].x)
          in = !in;
      return in;
    };
    EXPECT_TRUE(contains(c.inside)) << c.origin << " " << c.amount;
    EXPECT_FALSE(contains(c.outside)) << c.origin << " " << c.amount;
  }
}

TEST_F(UiFixture, RoundedCornersCutTheCornersAway) {
  Image* pill = ui::makeImage(*canvas, "Pill", ui::RectLayout::at({0, 0}, {200, 100}), {1, 1, 1, 1});
  pill->cornerRadius = 20.0f;
  std::vector<Vec2> shape;
  pill->localShape(shape);
  // Each corner loses a 20 by 20 square less a quarter circle, and the four together lose (4 - pi)
  // * 400, about 343.
  const float exact = 200.0f * 100.0f - (4.0f - kPi) * 400.0f;
  EXPECT_NEAR(area(shape), exact, exact * 0.002f);
  pill->cornerRadius = 500.0f;  // clamped to half the short side: a capsule
  pill->localShape(shape);
  // Radius 50 leaves a 100 by 100 middle and two half circles. With 32 sides in place of the full
  // circle the area falls about 50 short, hence the wide tolerance.
  EXPECT_NEAR(area(shape), 100.0f * 100.0f + kPi * 2500.0f, 90.0f);  // corners drawn as 8 segments
}

TEST_F(UiFixture, DrawingFollowsSortOrderGroupsAlphaAndMasks) {
  // Made before the other elements, so drawing in order of creation would put its image first and
  // fail below.
  SceneObject* top = ui::makeCanvas(world, "Top", CanvasDefinition{.sortOrder = 5, .referenceResolution = kScreen});
  ui::makeImage(*top, "Front", ui::RectLayout::at({0, 0}, {10, 10}), {1, 0, 0, 1});
  Image* back = ui::makeImage(*canvas, "Back", ui::RectLayout::at({0, 0}, {10, 10}), {0, 0, 1, 1});
  ui::makeText(back->object(), "Caption", ui::RectLayout::stretch(), "Hi", 12);
  back->object().addComponent<CanvasGroup>()->alpha = 0.5f;
  ScrollView* list = ui::makeScrollView(*canvas, "List", ui::RectLayout::at({0, 0}, {50, 50}), {50, 200}, {1, 1, 1, 1});
  ui::makeImage(list->content->object(), "Row", ui::RectLayout::stretch(), {0, 1, 0, 1});
  frame();
  Recorder rec;
  ui->drawCanvases(rec);
  // Back, the list's background, its row and Front; the caption is recorded in texts instead.
  ASSERT_EQ(rec.shapes.size(), 4u);
  EXPECT_EQ(rec.shapes[0].color, (Color{0, 0, 1, 0.5f}));  // canvas 0 first, faded by its group
  EXPECT_FALSE(rec.shapes[0].clipped);
  EXPECT_FALSE(rec.shapes[1].clipped);  // the list's own background
  EXPECT_TRUE(rec.shapes[2].clipped);   // its row, inside the viewport's mask
  EXPECT_EQ(rec.shapes[3].color, (Color{1, 0, 0, 1}));  // the higher canvas last, on top
  EXPECT_EQ(rec.texts, (std::vector<std::string>{"Hi"}));
}

TEST(UiOffscreen, ButtonPixelsShowItsColourAndItsPressedTint) {
  World world;
  auto backend = OffscreenBackend::create(320, 240);
  ASSERT_NE(backend, nullptr);
  // The backend is moved into the renderer, so the null check has to come first and pixels are
  // read through the renderer.
  auto* renderer = world.addSystem(std::make_unique<Renderer>(world, std::move(backend)));
  auto* input = world.addSystem(std::make_unique<Input>(world));
  world.addSystem(std::make_unique<UiSystem>(world));
  // Laid out for 640 x 480: on this screen everything is half size.
  SceneObject* canvas = ui::makeCanvas(world, "Canvas", CanvasDefinition{.referenceResolution = {640, 480}});
  Button* b = ui::makeButton(*canvas, "Play", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {40, 40}}, {0, 1, 0, 1});
  world.runFrame(kFrame);
  EXPECT_EQ(input->screenSize(), (Vec2{320, 240}));
  // The button covers x 20 .. 120 and y 20 .. 70 from the bottom: rows 170 .. 220 from the top.
  EXPECT_EQ(renderer->readPixel(70, 195), (Pixel{0, 255, 0, 255}));
  // Just right of the button, which ends at x 120; the next probe is just above it, where the
  // background also shows.
  EXPECT_EQ(renderer->readPixel(130, 195), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(renderer->readPixel(70, 160), (Pixel{0, 0, 0, 255}));
  // Pointer y counts up from the bottom while pixel rows count down from the top: y 45 is row 240
  // - 45 = 195, the pixel read before and after the press.
  input->script().press(1, {70, 45});
  world.runFrame(kFrame);
  EXPECT_TRUE(b->pressed());
  const Pixel pressed = renderer->readPixel(70, 195);
  // 0.78 * 255 = 198.9, with room for rounding.
  EXPECT_NEAR(pressed.g, 199, 2);  // 0.78 of full green
  EXPECT_EQ(pressed.r, 0);
}

}  // namespace
}  // namespace platform::test
