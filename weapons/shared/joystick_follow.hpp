#pragma once
// A projectile the owner keeps steering: each step a force along the owner's last aim (dirPower,
// which survives a released stick) that grows by kSpeedGrowth, a drag that grows with the square
// of the speed, the heading of its velocity, and after kFadeAfterSteps steps a fade that changes
// only the look. It pushes the first two teams' fighters it touches and ends after two contacts
// with weapon parts.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class Sprite;
}  // namespace platform

namespace core {
class Effect;
class PlayerDirection;
}  // namespace core

namespace weapons {

class JoystickFollow : public platform::Component {
 public:
  platform::Ref<core::PlayerDirection> dirPlayer;  // the owner, refreshed every step from the Effect
  platform::RigidBody* rb = nullptr;               // own body (template)
  float speed = 0.0f;                              // steering force, newtons per unit of aim
  float angleRot = 0.0f;                           // degrees subtracted from the heading (template)
  float count = 0.0f;                              // steps since enabled
  platform::Sprite* sprite = nullptr;              // own sprite (template)
  float Transparency = 1.0f;                       // sprite alpha
  int hp = 1;                                      // weapon contacts left
  core::Effect* effData = nullptr;                 // the sibling link, found when created

  static constexpr float kStartSpeed = 10.0f;
  static constexpr float kSpeedGrowth = 0.5f;      // per step
  static constexpr float kDragPerSqrSpeed = 0.01f; // linear drag = |v|^2 x this
  static constexpr float kFadeAfterSteps = 130.0f;
  static constexpr float kFadePerStep = 0.02f;
  static constexpr int kWeaponContacts = 2;
  static constexpr float kMirrorAimX = 0.05f;      // |dirPower.x| below this keeps the mirroring

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
