#include <vector>

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

// A 200 x 300 list window centred on the screen (y 210 .. 510) over content 1000 high: the content
// can move up by 700 units. Content y is its top edge's offset below the window's top.
struct ScrollFixture : UiFixture {
  ScrollView* scroll =
      ui::makeScrollView(*canvas, "List", ui::RectLayout::at({0, 0}, {200, 300}), {200, 1000}, {1, 1, 1, 1});
  std::vector<Vec2> changes;
  ScrollFixture() {
    scroll->horizontal = false;
    scroll->onValueChanged.add([this](Vec2 p) { changes.push_back(p); });
    frame();
  }
  float scrolled() const { return scroll->content->anchoredPosition().y; }
};

TEST_F(ScrollFixture, StartsAtTheTopAndDragMovesTheContentWithTheFinger) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->inertia = false;
  drag(kCentre, kCentre + Vec2{30, 120}, 4);
  EXPECT_FLOAT_EQ(scrolled(), 120.0f);  // vertical only
  EXPECT_EQ(scroll->content->anchoredPosition().x, 0.0f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 120.0f / 700.0f, 1e-5f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1.0f - 120.0f / 700.0f, 1e-5f);
}

TEST_F(ScrollFixture, ContentIsClampedAtBothEnds) {
  scroll->inertia = false;
  drag(kCentre, kCentre + Vec2{0, -150}, 3);  // pull down past the top
  EXPECT_FLOAT_EQ(scrolled(), 0.0f);
  for (int i = 0; i < 3; ++i) drag({640, 250}, {640, 500}, 2);
  EXPECT_FLOAT_EQ(scrolled(), 700.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollFixture, ReleasedFlingCoastsSlowsAndStops) {
  // Flick 100 units in 5 frames (1200 units per second), then let go.
  drag({640, 250}, {640, 350}, 5);
  const float atRelease = scrolled();
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 500.0f);
  frame();
  const float after1 = scrolled();
  EXPECT_GT(after1, atRelease);
  frame(10);
  EXPECT_LT(scroll->velocity().y, speed);
  EXPECT_GT(scrolled(), after1);
  frame(600);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  const float rest = scrolled();
  frame(5);
  EXPECT_FLOAT_EQ(scrolled(), rest);
  EXPECT_LE(rest, 700.0f);
}

TEST_F(ScrollFixture, CoastingIntoTheEndStopsThere) {
  scroll->setVerticalNormalizedPosition(0.1f);  // 630 scrolled
  frame();
  EXPECT_NEAR(scrolled(), 630.0f, 1e-3f);
  drag({640, 250}, {640, 330}, 2);  // fast flick towards the end
  frame(60);
  EXPECT_FLOAT_EQ(scrolled(), 700.0f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollFixture, TapOnARowClicksButADragOnItScrollsInstead) {
  Button* row = ui::makeButton(scroll->content->object(), "Row",
                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}}, {0.8f, 0.8f, 0.8f, 1});
  int clicks = 0;
  row->onClick.add([&] { ++clicks; });
  tap({640, 480});  // the first row: y 410 .. 510
  EXPECT_EQ(clicks, 1);
  scroll->inertia = false;
  drag({640, 480}, {640, 400}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scrolled(), 0.0f);  // dragging down at the top: clamped
  drag({640, 480}, {640, 560}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scrolled(), 80.0f);
  // The row is now partly above the window: its hidden part takes no tap.
  tap({640, 515});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::test
