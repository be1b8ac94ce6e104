#include <string>
#include <vector>

#include "platform/input/joystick.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

struct ButtonFixture : UiFixture {
  Button* button = ui::makeButton(*canvas, "Play", ui::RectLayout::at({0, 0}, {200, 80}), {0.2f, 0.6f, 1, 1}, "Play");
  int clicks = 0;
  ButtonFixture() { button->onClick.add([this] { ++clicks; }); }
};

TEST_F(ButtonFixture, TapClicksOnceAndTintsWhilePressed) {
  input->script().press(1, kCentre);
  frame();
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.pressed);
  EXPECT_EQ(clicks, 0);
  input->script().release(1, kCentre + Vec2{30, 0});  // still over the button
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.normal);
}

TEST_F(ButtonFixture, ReleaseAwayOrPressAwayGivesNoClick) {
  drag(kCentre, kCentre + Vec2{300, 0}, 3);  // pressed on it, released beside it
  drag(kCentre + Vec2{300, 0}, kCentre, 3);  // pressed beside it, released on it
  EXPECT_EQ(clicks, 0);
  drag(kCentre, kCentre + Vec2{40, 10}, 3);  // a wobble that stays on it still clicks
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, NotInteractableButtonOrGroupBlocksButDoesNothing) {
  button->setInteractable(false);
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabled);
  button->setInteractable(true);
  auto* group = canvas->addComponent<CanvasGroup>();
  group->interactable = false;
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ClickBlockerOverTheButtonStopsTheClick) {
  // A pop-up's security image covering the screen, above the button in the hierarchy.
  Image* blocker = ui::makeImage(*canvas, "Security", ui::RectLayout::stretch(), {0, 0, 0, 0});
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ui->hitTest(kCentre), &blocker->object());
  blocker->raycastTarget = false;  // a picture that takes no pointers lets it through
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
  blocker->raycastTarget = true;
  blocker->object().setActive(false);
  tap(kCentre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, PopupScaledToNothingStopsBlocking) {
  // Pop-ups hide by scaling their window to 0; the shrunk window must not keep catching taps.
  Image* window = ui::makeImage(*canvas, "QuitWindow", ui::RectLayout::at({0, 0}, {600, 400}), {1, 1, 1, 1});
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  window->transform().setLocalScale({0, 0, 0});
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
  window->transform().setLocalScale({1, 1, 0});  // grown back (z 0, as the quit window is)
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, CanvasGroupThatDoesNotBlockLetsPointersThrough) {
  SceneObject* popup = &ui::makeElement(*canvas, "Popup", ui::RectLayout::stretch())->object();
  ui::makeImage(*popup, "Back", ui::RectLayout::stretch(), {0, 0, 0, 0.5f});
  auto* group = popup->addComponent<CanvasGroup>();
  tap(kCentre);
  EXPECT_EQ(clicks, 0);
  group->blocksRaycasts = false;  // a fading pop-up on its way out
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
  // The button's canvas has order 0; a blocker canvas made later with order -1 lies beneath it,
  // one with order 1 lies above it.
  SceneObject* below = ui::makeCanvas(world, "Below", CanvasDefinition{.sortOrder = -1, .referenceResolution = kScreen});
  ui::makeImage(*below, "Cover", ui::RectLayout::stretch(), {0, 0, 0, 1});
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
  canvas->getComponent<Canvas>()->def.sortOrder = -2;
  tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, LabelOnTheButtonDoesNotTakeThePointerFromIt) {
  // The label is a child drawn over the button; a click on it reaches the button.
  tap(kCentre + Vec2{5, 5});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, TwoFingersPressTwoButtons) {
  auto* other = ui::makeButton(*canvas, "Other", ui::RectLayout::at({400, 0}, {100, 100}), {1, 1, 1, 1});
  int otherClicks = 0;
  other->onClick.add([&] { ++otherClicks; });
  input->script().press(1, kCentre);
  input->script().press(2, kCentre + Vec2{400, 0});
  input->script().release(2, kCentre + Vec2{400, 0}, 1);
  input->script().release(1, kCentre, 2);
  frame(2);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(clicks, 0);
  frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, APressOnTheInterfaceDoesNotTakeAStick) {
  Joystick* left = world.createObject("Stick")->addComponent<Joystick>(JoystickDefinition::left());
  ui::makeButton(*canvas, "Pause", {{0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0}}, {1, 1, 1, 1});
  input->script().press(1, {50, 670});  // on the pause button, in the stick's half
  frame();
  EXPECT_FALSE(left->held());
  input->script().press(2, {200, 200});
  frame();
  EXPECT_TRUE(left->held());
}

// A game component taking raw pointer events, as an on-screen stick of the game's own does.
struct PointerLog : Component, PointerHandler {
  std::vector<std::string> events;
  uint32_t pointerEvents() const override { return pointer_events::kDown | pointer_events::kDrag; }
  void onPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void onPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void onBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
  void onDrag(const PointerEventData&) override { events.push_back("drag"); }
  void onEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

TEST_F(UiFixture, HandlersGetPressDragAndReleaseInOrder) {
  Image* pad = ui::makeImage(*canvas, "Pad", ui::RectLayout::at({0, 0}, {300, 300}), {1, 1, 1, 0.2f});
  auto* log = pad->object().addComponent<PointerLog>();
  input->script().press(1, kCentre);
  input->script().move(1, kCentre + Vec2{4, 0}, 1);   // under the drag threshold
  input->script().move(1, kCentre + Vec2{40, 0}, 2);
  input->script().move(1, kCentre + Vec2{60, 0}, 3);
  input->script().release(1, kCentre + Vec2{60, 0}, 4);
  frame(5);
  EXPECT_EQ(log->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

}  // namespace
}  // namespace platform::test
