/*
 * Drives sliders and toggles both by scripted pointer input and by direct calls, and records their
 * change events. Scripted input is followed by a frame before its result is checked. The recorded
 * lists matter as much as the final values, since they show which changes were silent.
 */
#include <vector>

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace platform::test {
namespace {

// A 400-unit track centred on the screen: x 440 .. 840.
struct SliderFixture : UiFixture {
  Slider* slider = ui::makeSlider(*canvas, "Volume", ui::RectLayout::at({0, 0}, {400, 40}), {0.3f, 0.3f, 0.3f, 1},
                                  {0, 1, 0, 1}, {1, 1, 1, 1});
  std::vector<float> values;
  SliderFixture() { slider->onValueChanged.add([this](float v) { values.push_back(v); }); }
  // Not clamped: at(1.5f) is x 1040, beyond the track's end at 840.
  static Vec2 at(float t) { return {440 + 400 * t, 360}; }
};

TEST_F(SliderFixture, PressJumpsAndDragFollowsClampedToTheTrack) {
  input->script().press(1, at(0.25f));
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  input->script().move(1, at(0.5f));
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);  // a slider drags from the first move
  input->script().move(1, at(1.5f));
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  input->script().move(1, at(1.7f));  // still clamped: no change, no event
  input->script().release(1, at(1.7f), 1);
  frame(2);
  // Press and moves reach four positions but only three values, as 1.5 and 1.7 both clamp to 1.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 1.0f);
}

TEST_F(SliderFixture, CodeChangesNotifyOnlyWhenTheValueChanges) {
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  // The value does change here, only silently, so 0.2 is missing from the list below.
  slider->setValueWithoutNotify(0.2f);
  slider->setValue(7.0f);  // clamped to 1
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.0f);
}

TEST_F(SliderFixture, RangeAndWholeNumbersShapeTheValue) {
  slider->setRange(5.0f, 55.0f);
  slider->setWholeNumbers(true);
  tap(at(0.5f) + Vec2{3, 0});  // 0.5075 of 5..55 = 30.375
  EXPECT_FLOAT_EQ(slider->value(), 30.0f);
  // Worked out from the rounded value: (30 - 5) / 50 = 0.5, not the 0.5075 that was tapped.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
  slider->setInteractable(false);
  tap(at(0.9f));
  EXPECT_FLOAT_EQ(slider->value(), 30.0f);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
  Toggle* a = ui::makeToggle(*canvas, "A", ui::RectLayout::at({-100, 0}, {50, 50}), {1, 1, 1, 1}, {0, 0, 0, 1});
  Toggle* b = ui::makeToggle(*canvas, "B", ui::RectLayout::at({100, 0}, {50, 50}), {1, 1, 1, 1}, {0, 0, 0, 1});
  std::vector<bool> aChanges;
  a->onValueChanged.add([&](bool on) { aChanges.push_back(on); });
  tap(kCentre + Vec2{-100, 0});
  EXPECT_TRUE(a->isOn());
  EXPECT_TRUE(a->checkGraphic->enabled());
  tap(kCentre + Vec2{-100, 0});
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(a->checkGraphic->enabled());

  auto* group = canvas->addComponent<ToggleGroup>();
  // Both toggles are off when they join, so the group starts with none on.
  a->setGroup(group);
  b->setGroup(group);
  a->setIsOn(true);
  tap(kCentre + Vec2{100, 0});
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  tap(kCentre + Vec2{100, 0});  // the group does not allow none
  EXPECT_TRUE(b->isOn());
  // In order: tapped on, tapped off, set on by code, then switched off by the group when B was
  // tapped.
  EXPECT_EQ(aChanges, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
}  // namespace platform::test
