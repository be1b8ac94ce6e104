#pragma once
// A short-lived object that ends soon after any contact: each solid contact switches the object
// off TimeDestroy seconds later (each contact schedules one more switch-off). The object is usually
// a pooled projectile, so its switch-offs belong to one life: switching it off (by a hit, a
// lifetime or its power) cancels those still pending, and its next life is not cut short by them.
#include "platform/runtime/component.hpp"

namespace weapons {

class DestroyOnHit : public platform::Component {
 public:
  float TimeDestroy = 0.1f;  // seconds from a contact to the switch-off

  void onContactBegin(const platform::Contact& contact) override;
  void onDisabled() override;
  // The delayed switch-off.
  void SwitchOff();
};

}  // namespace weapons
