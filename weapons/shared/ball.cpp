/*
 * Contacts set the counter and onStep counts it down to the switch-off and burst; xTimeShot ends
 * the bullet directly from the contact.
 */
#include "weapons/shared/ball.hpp"

#include "core/game_settings.hpp"
#include "platform/physics/contact.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void ball::onCreated() {
  if (shootExplosion) shootExplosion->object().transform().setParent(nullptr, true);
}

// A finished fuse leaves the counter at 1, which would still count as lit in the next life.
void ball::onEnabled() { TimeDestroy = 0; }

void ball::onContactBegin(const platform::Contact& contact) {
  const std::string& tag = contact.otherObject().tag;
  // Zero or below means unlit: onStep also decrements an idle counter, so it runs negative and
  // cannot meet kFuseBurnsDown.
  if (TimeDestroy <= 0) {
    TimeDestroy = kFusePlain;
    if (tag == core::settings::kTagWeaponPart) TimeDestroy = kFuseWeapon;
    if (InstantDestroy) TimeDestroy = kFuseInstant;
  }
  if (xTimeShot && (tag == core::settings::kTagGround || tag == core::settings::kTagGround2 ||
                    tag == core::settings::kTagSolid2))
    object().setActive(false);
}

void ball::onStep() {
  const int before = TimeDestroy;
  --TimeDestroy;
  if (before != kFuseBurnsDown) return;
  object().setActive(false);
  // A burst still showing is left where it is.
  if (IsViolet || !shootExplosion || shootExplosion->object().activeSelf()) return;
  shootExplosion->startColor = col;
  platform::SceneObject& burst = shootExplosion->object();
  burst.transform().setLocalScale({sizeChild, sizeChild, 1.0f});
  burst.transform().setPosition(transform().position());
  burst.setActive(true);
}

}  // namespace weapons
