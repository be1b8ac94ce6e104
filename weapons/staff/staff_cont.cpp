/*
 * Steers a staff held in two hands and lets a release fire its power. Cooldown and indicator are
 * updated before steer() is asked, so they go on even when it returns false and the forces are
 * skipped.
 */
#include "weapons/staff/staff_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"

namespace weapons {

void StaffCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hj1, hj2, owner->mainsR);
}

void StaffCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (owner && owner->mainsR.size() > 1) {
    main1 = owner->mainsR[0]->ref<platform::RigidBody>();
    main2 = owner->mainsR[1]->ref<platform::RigidBody>();
  }
  onReady();  // the ready colour from the start
}

void StaffCont::onStep() {
  countDown();
  showIndicator();
  if (!steer()) return;
  if (rb) rb->addForce(direction * speed);
  // The two hand forces are equal and opposite, so together they turn the staff without adding to
  // the push from speed.
  if (platform::RigidBody* hand = main1.get()) hand->addForce(direction * maniement);
  if (platform::RigidBody* hand = main2.get()) hand->addForce(direction * -maniement);
  fireOnRelease();
}

}  // namespace weapons
