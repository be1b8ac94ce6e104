/*
 * Checks where interface rects land on screen and how that follows canvas scale, anchors, pivots,
 * offsets and transform writes. The scale cases call the scale function directly, while the rest
 * build elements on a fixture canvas. Tests that resize the screen run a frame before reading
 * corners. The last test feeds taps through the scripted input, so it compares hit testing with
 * the same geometry.
 */
#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

TEST(CanvasScale, FollowsWidthHeightOrTheirMeanByMatch) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // The blend between width and height is geometric. At 1600 x 600 the width ratio is 2 and the
  // height ratio is 1, so a match of 0.5 expects about 1.414, where an arithmetic mean would give
  // 1.5.
  const Case cases[] = {
      {{1600, 1200}, 0.0f, 2.0f},  // both twice the reference
      {{1600, 600}, 0.0f, 2.0f},   // width
      {{1600, 600}, 1.0f, 1.0f},   // height
      {{1600, 600}, 0.5f, std::sqrt(2.0f)},
      {{400, 600}, 0.0f, 0.5f},
  };
  for (const Case& c : cases) {
    CanvasDefinition def{.referenceResolution = {800, 600}, .matchWidthOrHeight = c.match};
    EXPECT_NEAR(Canvas::scaleFor(def, c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  CanvasDefinition constant{.scaleMode = CanvasScaleMode::ConstantPixelSize, .constantScaleFactor = 1.5f};
  EXPECT_EQ(Canvas::scaleFor(constant, {3000, 100}), 1.5f);
}

struct ScaledCanvas : UiFixture {
  // With match 1 only the height counts: 720 / 600 gives 1.2 and 1200 / 600 gives 2, whatever the
  // width.
  SceneObject* scaled = ui::makeCanvas(world, "Scaled", CanvasDefinition{.referenceResolution = {800, 600}, .matchWidthOrHeight = 1.0f});
};

TEST_F(ScaledCanvas, CornerAnchoredAndStretchedElementsFollowTheScreenSize) {
  // A 100 x 50 badge hung 20 units in from the top-right corner, and a bar along the bottom.
  RectTransform* badge = ui::makeElement(*scaled, "Badge", {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-20, -20}});
  // Stretched across the full width, a size delta of -40 leaves the bar 20 units short at each
  // end. Its pivot is on its bottom edge, so it spans 10 to 40 units up.
  RectTransform* bar = ui::makeElement(*scaled, "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {-40, 30}, {0, 10}});
  struct Case {
    Vec2 screen;
    float scale;
  };
  for (const Case& c : {Case{{1280, 720}, 1.2f}, Case{{1800, 1200}, 2.0f}}) {
    SCOPED_TRACE(c.screen.x);
    input->setScreenSize(c.screen);
    frame();
    EXPECT_NEAR(scaled->getComponent<Canvas>()->scaleFactor(), c.scale, 1e-5f);
    const auto corners = badge->screenCorners();  // lower-left, upper-left, upper-right, lower-right
    // At 1280 x 720 the 20 unit margin is 24 pixels, so the top-right corner is expected at (1256,
    // 696) and the lower-left at (1136, 636).
    EXPECT_NEAR(corners[2].x, c.screen.x - 20 * c.scale, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.screen.y - 20 * c.scale, 1e-3f);
    EXPECT_NEAR(corners[0].x, c.screen.x - 120 * c.scale, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.screen.y - 70 * c.scale, 1e-3f);
    // The anchored position is in canvas units, so a new scale must leave it alone.
    EXPECT_EQ(badge->anchoredPosition(), (Vec2{-20, -20}));
    const auto barCorners = bar->screenCorners();
    EXPECT_NEAR(barCorners[0].x, 20 * c.scale, 1e-3f);
    EXPECT_NEAR(barCorners[0].y, 10 * c.scale, 1e-3f);
    EXPECT_NEAR(barCorners[2].x, c.screen.x - 20 * c.scale, 1e-3f);
    EXPECT_NEAR(barCorners[2].y, 40 * c.scale, 1e-3f);
  }
}

TEST_F(UiFixture, AnchorsPivotAndOffsetsPlaceTheRect) {
  RectTransform* panel = ui::makeElement(*canvas, "Panel", ui::RectLayout::at({100, 50}, {400, 200}));
  RectTransform* child = ui::makeElement(panel->object(), "Child", {{0, 0}, {0.5f, 1}, {0, 0}, {-10, -20}, {5, 10}});
  frame();
  EXPECT_EQ(panel->size(), (Vec2{400, 200}));
  // The anchors span half of 400 and all of 200; adding the size delta (-10, -20) gives 190 x 180.
  EXPECT_EQ(child->size(), (Vec2{190, 180}));
  // Panel's lower-left on screen: centre (640, 360) + (100, 50) - (200, 100).
  EXPECT_EQ(child->screenCorners()[0], (Vec2{545, 320}));
  EXPECT_EQ(child->offsetMin(), (Vec2{5, 10}));
  // The upper offset is the lower one plus the size delta: 5 - 10 and 10 - 20.
  EXPECT_EQ(child->offsetMax(), (Vec2{-5, -10}));
  child->setOffsets({0, 0}, {0, 0});
  EXPECT_EQ(child->size(), (Vec2{200, 200}));
  // Changing the pivot keeps the anchored position: the rect moves around it.
  panel->setPivot({0, 0});
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, 50}));
  EXPECT_EQ(panel->screenCorners()[0], (Vec2{740, 410}));
}

TEST_F(UiFixture, TransformWritesMoveElementsAndAnchorsFollowAParentResize) {
  // Tweens move interface elements through their transform (local x, scale).
  RectTransform* panel = ui::makeElement(*canvas, "Panel", ui::RectLayout::at({0, 0}, {400, 200}));
  RectTransform* corner = ui::makeElement(panel->object(), "Corner", {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {0, 0}});
  panel->transform().setLocalPosition({88.1f, 0, 0});
  EXPECT_NEAR(panel->anchoredPosition().x, 88.1f, 1e-4f);
  panel->setSizeDelta({600, 200});
  frame();
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_NEAR(corner->screenCorners()[2].x, 640 + 88.1f + 300, 1e-3f);
  // No frame runs after this write, so the corners must come from the current transform. Half the
  // scale brings the right edge from 300 to 150 units off the panel's centre.
  panel->transform().setLocalScale({0.5f, 0.5f, 1});
  EXPECT_NEAR(corner->screenCorners()[2].x, 640 + 88.1f + 150, 1e-3f);
}

TEST_F(UiFixture, RotatedAndScaledButtonsAreHitWhereTheyAreDrawn) {
  auto* b = ui::makeButton(*canvas, "Tall", ui::RectLayout::at({0, 0}, {200, 40}), {1, 1, 1, 1});
  b->transform().setLocalRotation(90.0f);  // now 40 wide and 200 high
  int clicks = 0;
  b->onClick.add([&] { ++clicks; });
  // The turned button reaches 100 up but only 20 sideways, so 90 above the centre hits and 90
  // beside it misses.
  tap(kCentre + Vec2{0, 90});
  EXPECT_EQ(clicks, 1);
  tap(kCentre + Vec2{90, 0});
  EXPECT_EQ(clicks, 1);
  b->transform().setLocalScale({0.25f, 1, 1});  // the long side (local x, now vertical) is 50
  tap(kCentre + Vec2{0, 90});
  EXPECT_EQ(clicks, 1);
  tap(kCentre + Vec2{0, 20});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace platform::test
