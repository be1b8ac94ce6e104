/*
 * Runs the rifle step by step: cooldown and indicator first, then steering, firing, facing and
 * reticle. The bullets write TimeAbilityActive from outside this class, so the count can drop
 * between two steps. Facing is built from the x values recorded on equipping.
 */
#include "weapons/sniper/sniper_cont.hpp"

#include <cmath>

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {

float localX(const platform::Transform& t) { return t.localPosition().x; }

// Keeps y and z, and writes nothing when x is already right, since face runs on each step the
// stick is held to a side.
void setLocalX(platform::Transform& t, float x) {
  const platform::Vec3 p = t.localPosition();
  if (p.x != x) t.setLocalPosition({x, p.y, p.z});
}

// Only a change writes the anchor: moving a hinge's anchor re-makes the physics joint.
void setAnchorX(platform::HingeJoint* j, float x) {
  if (j && j->anchor().x != x) j->setAnchor({x, j->anchor().y});
}

}  // namespace

void SniperCont::onCreated() {
  if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
    source = shared->ref<platform::AudioSource>();
}

void SniperCont::onStart() {
  WeaponCont::onStart();
  // The qualified call runs the base version only, so the weapon shows as ready at the start
  // without the recharge sound that the override adds.
  WeaponCont::onReady();
  platform::log::info("sniper: ready colour shown at the start");
}

void SniperCont::onReady() {
  WeaponCont::onReady();
  if (source && recharge) source->playOneShot(recharge, 1.0f);
}

void SniperCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hj1, hj2, owner->mainsR);
}

// The x values found here become the right-facing layout that face works from.
void SniperCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (hj1) posXHj = hj1->anchor().x;
  if (hj2) posX2Hj = hj2->anchor().x;
  if (sp) posSp = localX(sp->transform());
  if (spSniper) posspIndic = localX(spSniper->transform());
  if (viseur) posspViseur = localX(viseur->transform());
  // Hand 2 turns freely on its forearm, so the two hands can both hold the stock.
  if (owner && owner->mainsR.size() > 1 && owner->mainsR[1])
    if (auto* wrist = owner->mainsR[1]->object().getComponent<platform::HingeJoint>()) wrist->setUseLimits(false);
}

void SniperCont::onStep() {
  countDown();
  showIndicator();
  // When steer returns false, the step ends with firing, facing and reticle untouched, though the
  // cooldown has already counted down.
  if (!steer()) return;
  fireOnRelease();
  if (direction.x > kFacingDeadZone) face(false);
  else if (direction.x < -kFacingDeadZone) face(true);
  aimReticle();
}

void SniperCont::face(bool left) {
  const float sign = left ? -1.0f : 1.0f;
  setAnchorX(hj1, posXHj * sign);
  setAnchorX(hj2, posX2Hj * sign);
  if (sp) {
    setLocalX(sp->transform(), posSp * sign);
    sp->flipY = left;
  }
  if (spSniper) {
    setLocalX(spSniper->transform(), posspIndic * sign);
    spSniper->flipY = left;
  }
  if (viseur) setLocalX(viseur->transform(), posspViseur * sign);
  facingLeft_ = left;
}

void SniperCont::aimReticle() {
  if (!viseur) return;
  const bool show = TimeAbilityActive <= 0 && direction != platform::Vec2{};
  if (show) {
    // Without a playDir the stick's own direction serves as the aim. The turn is made before the
    // reticle is switched on, so it appears already pointing the right way.
    const platform::Vec2 aim = playDir ? playDir->dirPower : direction;
    viseur->transform().setRotation(std::atan2(aim.y, aim.x) * platform::kRadToDeg);
  }
  if (viseur->activeSelf() != show) viseur->setActive(show);
}

}  // namespace weapons
