#include <string>
#include <vector>

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

const std::vector<std::string> kPlayerOptions{"None", "Human", "CPU 1", "CPU 2", "CPU 3"};

// A 200 x 40 dropdown centred on the screen (y 340 .. 380); its rows open below it, 40 each.
struct DropdownFixture : UiFixture {
  Dropdown* dropdown =
      ui::makeDropdown(*canvas, "Slot", ui::RectLayout::at({0, 0}, {200, 40}), kPlayerOptions, {1, 1, 1, 1});
  std::vector<int> changes;
  DropdownFixture() { dropdown->onValueChanged.add([this](int v) { changes.push_back(v); }); }
  static Vec2 row(int i) { return {640, 340 - 20 - 40 * static_cast<float>(i)}; }
};

TEST_F(DropdownFixture, ReplacingOptionsReturnsToTheFirstWithoutNotifying) {
  dropdown->setValue(3);
  EXPECT_EQ(changes, (std::vector<int>{3}));
  dropdown->setOptions({"None", "CPU 1", "CPU 2", "CPU 3"});
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(dropdown->captionText->text, "None");
  dropdown->clearOptions();
  dropdown->addOptions(kPlayerOptions);
  EXPECT_EQ(changes, (std::vector<int>{3}));
}

TEST_F(DropdownFixture, CodeChangesNotifyOnlyOnARealChange) {
  dropdown->setValue(2);
  dropdown->setValue(2);
  dropdown->setValueWithoutNotify(4);
  dropdown->setValue(99);  // clamped to the last option, which it already holds
  dropdown->setValue(1);
  EXPECT_EQ(changes, (std::vector<int>{2, 1}));
  EXPECT_EQ(dropdown->captionText->text, "Human");
}

TEST_F(DropdownFixture, ChoosingFromTheOpenListFiresOnceAndCloses) {
  tap(kCentre);
  ASSERT_TRUE(dropdown->isExpanded());
  ASSERT_EQ(dropdown->listItems().size(), kPlayerOptions.size());
  tap(row(2));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "CPU 1");
  frame();  // the list is gone at the end of the frame it closed in
  EXPECT_EQ(world.find(std::string(ui::settings::kDropdownListName)), nullptr);
  // Choosing the option already chosen closes the list and says nothing.
  tap(kCentre);
  tap(row(2));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownFixture, ATapOutsideTheOpenListClosesItAndReachesNothingElse) {
  auto* other = ui::makeButton(*canvas, "Start", ui::RectLayout::at({400, 200}, {100, 60}), {1, 0, 0, 1});
  int starts = 0;
  other->onClick.add([&] { ++starts; });
  tap(kCentre);
  ASSERT_TRUE(dropdown->isExpanded());
  tap(kCentre + Vec2{400, 200});
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(changes.empty());
  tap(kCentre + Vec2{400, 200});
  EXPECT_EQ(starts, 1);
}

TEST_F(DropdownFixture, ListOpensAboveWhenThereIsNoRoomBelow) {
  dropdown->transform().setLocalPosition({0, -300, 0});  // y 40 .. 80 on screen
  tap({640, 60});
  ASSERT_TRUE(dropdown->isExpanded());
  tap({640, 80 + 20 + 40 * 4});  // the top row above the dropdown: option 0
  tap({640, 60});
  tap({640, 80 + 20});  // the bottom row: option 4
  EXPECT_EQ(changes, (std::vector<int>{4}));
}

TEST_F(DropdownFixture, SwitchingTheDropdownOffClosesItsList) {
  tap(kCentre);
  ASSERT_TRUE(dropdown->isExpanded());
  dropdown->object().setActive(false);
  EXPECT_FALSE(dropdown->isExpanded());
}

}  // namespace
}  // namespace platform::test
