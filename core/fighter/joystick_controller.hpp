#pragma once
// A floating on-screen stick of the game's own, for scenes that want one: a press anywhere on its
// touch area shows the base there, a drag moves the knob up to `maxPointDistance` from the press
// and gives an input vector of length up to the curve's gain, the end of the drag centres both,
// and the release hides the base. No part of the fight reads it; the fight's sticks are the
// platform's (humCont).
//
// Positions are the interface's world positions (screen pixels); the base and the knob are
// objects of the stick's own tree.
#include <cstdint>

#include "platform/runtime/component.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/math.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class JoystickController : public platform::Component, public platform::PointerHandler {
 public:
  float maxPointDistance = 100.0f;  // the knob's travel from the press, screen units (pixels)
  // Gain by travel fraction (0 at the press, 1 at full travel); the input is the unit travel
  // times this gain. Linear 0 to 1 unless a scene sets another.
  platform::Curve inputSensitivity = platform::Curve::linear(0.0f, 0.0f, 1.0f, 1.0f);
  platform::SceneObject* joystick = nullptr;       // the stick's base
  platform::SceneObject* joystickPoint = nullptr;  // the knob, a child of the base

  // The input vector: x and y from the drag, z 0.
  platform::Vec3 GetInputDirection() const { return input_; }
  // Nothing sets it: a finger on this stick is not tracked, so it reads false.
  bool IsTouching() const { return false; }

  void onStart() override;

  uint32_t pointerEvents() const override { return platform::pointer_events::kDown | platform::pointer_events::kDrag; }
  bool dragsWithoutThreshold() const override { return true; }
  void onPointerDown(const platform::PointerEventData& e) override;  // the press
  void onDrag(const platform::PointerEventData& e) override;
  void onEndDrag(const platform::PointerEventData& e) override;
  void onPointerUp(const platform::PointerEventData& e) override;    // the release

 private:
  platform::Vec3 input_{};
};

}  // namespace core
