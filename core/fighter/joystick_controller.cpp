/*
 * Turns pointer events into an input vector and moves the base and knob to match. A press places
 * the base, each drag recomputes the input from the press point, the end of the drag zeroes it,
 * and the release only hides the base.
 */
#include "core/fighter/joystick_controller.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void JoystickController::onStart() {
  if (!joystick) return;
  joystick->transform().setPosition({});
  joystick->setActive(false);
}

void JoystickController::onPointerDown(const platform::PointerEventData& e) {
  if (!joystick) return;
  joystick->setActive(false);
  joystick->transform().setPosition({e.pressPosition.x, e.pressPosition.y, 0.0f});
  joystick->setActive(true);
}

void JoystickController::onDrag(const platform::PointerEventData& e) {
  if (maxPointDistance <= 0.0f) return;  // a stick without travel gives no input
  platform::Vec2 d = e.position - e.pressPosition;
  const float length = d.length();
  // Longer drags are cut to the rim with their direction kept.
  if (length > maxPointDistance) d = d * (maxPointDistance / length);
  const float fraction = d.length() / maxPointDistance;
  // Distance counts twice, in the vector and in the gain: with a travel of 100 and the linear
  // curve, a 50 pixel drag gives 0.5 x 0.5 = 0.25, and 100 or more gives 1.
  const platform::Vec2 v = d / maxPointDistance * inputSensitivity.evaluate(fraction);
  input_ = {v.x, v.y, 0.0f};
  if (joystickPoint) joystickPoint->transform().setLocalPosition({d.x, d.y, 0.0f});
}

void JoystickController::onEndDrag(const platform::PointerEventData&) {
  input_ = {};
  // The base goes first: the knob is its child, and moving the base afterwards would carry the
  // knob along.
  if (joystick) joystick->transform().setPosition({});
  if (joystickPoint) joystickPoint->transform().setPosition({});
}

void JoystickController::onPointerUp(const platform::PointerEventData&) {
  if (joystick) joystick->setActive(false);
}

}  // namespace core
