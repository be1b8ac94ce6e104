#pragma once
// The magnet's grab field: a field made once at the scene root, placed on the magnet at each firing,
// that drifts each step a 1/ratio share of the way to PosGrab (a point ahead of the magnet). While
// the owner's stick is let go, the hand, the arm and the magnet point along the aim. The power
// never switches the field off (its template does).
//
// A ratio of 0 (or one that is not finite) would divide by zero: the field then goes straight to
// PosGrab, as a ratio of 1 does.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class magnetCont;

class magnetGrab : public WeaponPower {
 public:
  magnetCont* magn = nullptr;              // the controller (template)
  platform::RigidBody* rbMagn = nullptr;   // the magnet body (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef champ;            // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // entry variant + 1: the field (template)
  platform::Ref<platform::SceneObject> Grab;  // the field, at the scene root
  bool FirstTime = false;
  platform::RigidBody* bras = nullptr;     // the owner's arm and hand on the magnet's side
  platform::RigidBody* main = nullptr;
  bool grab = false;
  platform::Transform* PosGrab = nullptr;  // where the field drifts to (template)
  float ratio = 1.0f;                      // drift divisor (template)

  static constexpr float kPointTurn = 90.0f;  // degrees added to the aim when the arm points

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
