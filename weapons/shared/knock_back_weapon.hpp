#pragma once
// A part that blasts fighters away and recoils from weapons. On touching a fighter's part it
// restarts its blast (`explosion`, a point effector) at the contact point with KnockForce; on
// touching a weapon part the blast restarts with no force (a burst that pushes nothing), and its
// own body and `corps` spring back from the weapon (impulses -kSelfRecoil u and -kCorpsRecoil u, u
// the unit vector from `bras` to the weapon).
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class KnockBackWeapon : public platform::Component {
 public:
  platform::SceneObject* explosion = nullptr;  // the blast, carrying a point effector (template)
  float KnockForce = 1000.0f;                  // the blast's force on a fighter, newtons
  platform::Transform* bras = nullptr;         // the recoil is taken from this point (template)
  platform::RigidBody* corps = nullptr;        // a second body that recoils with the weapon (template)

  static constexpr float kSelfRecoil = 30.0f;    // newton-seconds
  static constexpr float kCorpsRecoil = 100.0f;  // newton-seconds

  void onContactBegin(const platform::Contact& contact) override;

 private:
  void blastAt(platform::Vec2 point, float force);
};

}  // namespace weapons
