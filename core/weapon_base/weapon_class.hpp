#pragma once
// The weapon controller base. Every weapon template carries exactly one subclass; the fight set-up
// finds it through this base, so core code never needs to know which weapon it equipped.
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class PlayerDirection;

class WEAPON_CLASS : public platform::Component {
 public:
  // Starts power number `power` (an index into the weapon's WeaponData arrays). `team` is the
  // owner's team; controllers hand their own numTeam to the power.
  virtual void activePower(int power, int team) = 0;
  // Equips the weapon on `limb` (a body of `owner`) for `team` (0 to 3) on limb slot `slot`
  // (0 hand 1, 1 hand 2, 2 foot 1, 3 foot 2, 4 both hands, 5 both feet); `variant` goes to every
  // power unchanged. Called once, right after the weapon's template has been created.
  virtual void InitWeapon(platform::RigidBody* limb, int variant, PlayerDirection* owner, int team,
                          int slot) = 0;
};

}  // namespace core
