#pragma once
// The hit piece of a thrown shuriken. Each time the star is switched on it takes its strength
// from the power level p of its first-generation shuriken (Shuriken): knock-back 4p, its hit
// component's damage 0.12p + 0.04, and p + 4 hits (8, 0.28 and 6 at the level 2 a started
// shuriken has). A star switched on before it has been given its shuriken (a pool copy as it is
// made) reads nothing; the controller gives it one when it is equipped.
//
// On a solid contact:
//   - a fighter's body part (head, member or small member): marks the struck body for this step's
//     fling and spends a hit;
//   - else a weapon part, unless a body part was struck: the star is pushed towards the struck
//     object (impulse (its position - own) x (4 knockBack + 5)) and spends a hit, going off at 0;
//   - else ground: the star goes off.
// Each step: a marked body gets the velocity 2.3 knockBack^2 along the star's last velocity and the
// star goes off; otherwise the star's velocity is recorded. It goes off too once its hits are spent.
// "Goes off" switches the star's object off, which hands it back to its pool.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
}

namespace core {
class CollisionWeapon;
}

namespace weapons {

class Shuriken;

class ColPerfect : public platform::Component {
 public:
  platform::Vec2 vel{};                         // the star's velocity in the last step, m/s
  platform::RigidBody* rb = nullptr;            // the star's body (template)
  bool contact = false;                         // a body part was struck this step
  platform::Ref<platform::RigidBody> collBody;  // the struck body part
  float knockBack = 0.0f;                       // 4 x power level
  platform::Ref<Shuriken> shuriken;             // whose powerLevel it reads (given when the weapon is equipped)
  int Health = 0;                               // hits left
  core::CollisionWeapon* colData = nullptr;     // the star's hit component, whose DAMAGE it sets (template)

  static constexpr float kFlingGain = 2.3f;       // the struck part's speed per knockBack^2, m/s
  static constexpr float kReboundGain = 4.0f;     // the push off a weapon: (kReboundGain x knockBack + kReboundBase)
  static constexpr float kReboundBase = 5.0f;     //   newton-seconds per metre to the struck object
  static constexpr float kStillSpeed = 1e-5f;     // below it the star has no direction to fling along

  // The strength the star takes from power level `level`.
  static float knockBackFor(int level) { return 4.0f * static_cast<float>(level); }
  static float damageFor(int level) { return 4.0f * static_cast<float>(level) * 0.03f + 0.04f; }
  static int hitsFor(int level) { return level + 4; }

  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void switchOff();
};

}  // namespace weapons
