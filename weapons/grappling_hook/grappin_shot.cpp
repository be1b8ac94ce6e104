/*
 * Drives the hook through four states: stowed, flying, holding and reeling back. onActivated
 * launches it only when stowed, onContactBegin turns a flight into a hold, and onStep moves hand
 * and hook and counts down to the next state. Each ending goes through stowAndReady, which leaves
 * the hook ready for another launch. A countdown runs only while it is above zero; -2 marks it
 * idle.
 */
#include "weapons/grappling_hook/grappin_shot.hpp"

#include <algorithm>
#include <cmath>

#include "core/fight/endgame.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/grappling_hook/grappin_cont.hpp"
#include "weapons/grappling_hook/grappling_hook_settings.hpp"

namespace weapons {

namespace {

using platform::Vec2;

constexpr float kRopeDepth = -2.0f;
constexpr float kRadiansToDegrees = 57.2957795f;
constexpr float kHookMass = 0.1f;
constexpr float kFlyingDrag = 0.05f, kFlyingAngularDrag = 1.0f, kFlyingGravity = 2.0f;
constexpr float kHoldingMass = 0.5f, kHoldingDrag = 3.5f;
// Below this length the vector between hook and hand counts as zero, which avoids a division by
// zero in onStep.
constexpr float kCoincide = 0.00001f;

// The weapon layer of a team and its powered layer, both ways; other layers stay.
int poweredOf(int layer) {
  for (int t = 0; t < core::layers::kTeams; ++t)
    if (core::layers::kWeapon[static_cast<size_t>(t)] == layer) return core::layers::kPowered[static_cast<size_t>(t)];
  return layer;
}
int weaponOf(int layer) {
  for (int t = 0; t < core::layers::kTeams; ++t)
    if (core::layers::kPowered[static_cast<size_t>(t)] == layer) return core::layers::kWeapon[static_cast<size_t>(t)];
  return layer;
}

bool isLava(const platform::SceneObject& o) {
  return o.tag == core::settings::kTagLavaGround || o.layer() == core::layers::kLava;
}

}  // namespace

// A matching tag or a matching layer is enough, but the lava layer overrules both.
bool GrappinShot::grabbable(const platform::SceneObject& other) {
  namespace s = core::settings;
  namespace g = grappling_hook_settings;
  const std::string& tag = other.tag;
  const bool tagged = tag == s::kTagGround || tag == s::kTagGround2 || tag == s::kTagSolid2 ||
                      tag == s::kTagWeaponPart || tag == g::kTagGrabbable || tag == g::kTagHookPoint;
  const int layer = other.layer();
  const bool onLayer = core::layers::isBodyLayer(layer) || layer == core::layers::kInk;
  return (tagged || onLayer) && layer != core::layers::kLava;
}

// Both ends go to the hook, so the rope has no length until onLateFrame stretches it again.
void GrappinShot::ropeAtHook() {
  if (!filDuGrappin || !rbShotGrappin) return;
  const Vec2 at = rbShotGrappin->position();
  filDuGrappin->setPosition(0, {at.x, at.y, kRopeDepth});
  filDuGrappin->setPosition(1, {at.x, at.y, kRopeDepth});
}

void GrappinShot::readyHookShot() {
  if (colGrabStatic) colGrabStatic->setEnabled(false);
  if (spGrabStatic) spGrabStatic->setEnabled(false);
  if (filDuGrappin) filDuGrappin->object().setActive(false);
  if (rbShotGrappin) {
    rbShotGrappin->setLinearDrag(kFlyingDrag);
    rbShotGrappin->setAngularDrag(kFlyingAngularDrag);
    rbShotGrappin->setGravityScale(kFlyingGravity);
    rbShotGrappin->setMass(kHookMass);
    // Replaces the FreezeAll set by stowHook; still frozen, the hook would not respond to the
    // launch impulse.
    rbShotGrappin->setConstraints(platform::Constraints::FreezeRotation);
  }
  isGrab = true;
  timeReturnGrab = -2;
  ropeAtHook();
  if (colGrabShoot) colGrabShoot->setEnabled(true);
  if (spGrabShoot) spGrabShoot->setEnabled(true);
  if (rbShotGrappin) {
    if (rbStaticGrappin) {
      rbShotGrappin->setPosition(rbStaticGrappin->position());
      rbShotGrappin->setRotation(rbStaticGrappin->rotation());
    }
    rbShotGrappin->setVelocity({});
  }
  if (filDuGrappin) filDuGrappin->object().setActive(true);
  // The hook's outline points along +y, hence the 90 degrees taken off: an aim of (1, 0) gives
  // -90, an aim of (0, 1) gives 0.
  if (rbShotGrappin) rbShotGrappin->setRotation(std::atan2(PowerHit.y, PowerHit.x) * kRadiansToDegrees - 90.0f);
  BGrabReturn = false;
}

void GrappinShot::stowHook() {
  timeGrab = -2;
  timeReturnGrab = -2;
  if (colGrabStatic) colGrabStatic->setEnabled(true);
  if (spGrabStatic) spGrabStatic->setEnabled(true);
  if (rbShotGrappin) {
    rbShotGrappin->setMass(kHookMass);
    rbShotGrappin->setLinearDrag(kFlyingDrag);
    rbShotGrappin->setConstraints(platform::Constraints::FreezeAll);
  }
  if (colGrabShoot) colGrabShoot->setEnabled(false);
  if (spGrabShoot) spGrabShoot->setEnabled(false);
  ropeAtHook();
  if (filDuGrappin) filDuGrappin->object().setActive(false);
  isGrab = true;
  GrabCount = 0;
  // Undoes the layer change made by a grab; after a miss the layer simply stays as it is.
  object().setLayer(poweredOf(object().layer()));
  Contact = false;
  BGrabReturn = false;
}

void GrappinShot::stowAndReady() {
  stowHook();
  if (grappin) grappin->TimeAbilityActive = 0;
}

void GrappinShot::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  if (!FirstTime) {
    FirstTime = true;
    object().setActive(true);
    if (auto* link = object().getComponent<core::EFFECT_CLASS>()) link->Init(rbStaticGrappin, owner, TeamAbi);
    platform::Transform& t = transform();
    if (t.childCount() > 0) filDuGrappin = t.child(0)->object().getComponent<platform::LineRenderer>();
  }
  // A hook that is already out is not launched again and keeps its countdowns.
  if (isGrab) {
    timeGrab = kMissSteps;
    readyHookShot();
    if (rbShotGrappin) rbShotGrappin->addImpulse(PowerHit * (shootForce * kLaunchGain));
  }
  isGrab = false;
  playOnce(LaunchGrab);
}

void GrappinShot::onStep() {
  Cooldown -= 1;
  if (!rbShotGrappin) return;
  const Vec2 hook = rbShotGrappin->position();
  if (BaseGrappin) Distance = (BaseGrappin->position().xy() - hook).sqrLength();
  platform::RigidBody* hand = grappin ? grappin->rbAttached.get() : nullptr;
  const float dt = world().fixedStep();
  if (Contact && hand) {
    const Vec2 toHand = hand->position() - hook;
    const float length = toHand.length();
    const Vec2 u = length < kCoincide ? Vec2{} : toHand * (1.0f / length);
    // Distance is squared, so the gain reaches its limit of 3 at about 1.73 m. With speed -5 and a
    // step of 0.02 s the hand then moves 5 x 3 x 0.02 = 0.3 m per step. As u points from hook to
    // hand, it is the negative speed that draws the hand in.
    const float k = std::clamp(Distance, 1.0f, 3.0f);
    hand->movePosition(hand->position() + u * (dt * speed * k));
    // Stowing clears Contact, BGrabReturn and both countdowns, so the blocks below do nothing more
    // in this step.
    if (Distance < kStowWithin2) stowAndReady();
  }
  if (BGrabReturn && hand) {
    const float k = std::clamp(Distance, 1.0f, 2.0f);
    // Covers a share of the remaining gap, 0.02 x 2 = 4% per step once Distance is 2 or more, so
    // the hook slows as it closes in.
    rbShotGrappin->movePosition(hook + (hand->position() - hook) * (dt * k));
  }
  if (timeGrab > 0) {
    timeGrab -= 1;
    if (timeGrab == 0) stowAndReady();
  }
  if (timeReturnGrab > 0) {
    timeReturnGrab -= 1;
    // Reeling starts in the next step, since its block has already been passed. Contact stays set,
    // so hand and hook then move towards each other.
    if (timeReturnGrab == 0) BGrabReturn = true;
  }
}

void GrappinShot::onLateFrame() {
  if (!filDuGrappin || !rbShotGrappin || !BaseGrappin) return;
  const Vec2 hook = rbShotGrappin->position();
  const Vec2 base = BaseGrappin->position().xy();
  filDuGrappin->setPosition(0, {hook.x, hook.y, kRopeDepth});
  filDuGrappin->setPosition(1, {base.x, base.y, kRopeDepth});
}

void GrappinShot::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  // While Contact is set, further touches are ignored and cannot restart the hold.
  if (grabbable(other) && !Contact && !other.getComponent<core::endgame>()) {
    // Stops the miss countdown, which would otherwise stow the hook during the hold.
    timeGrab = -2;
    timeReturnGrab = kHoldSteps;
    if (rbShotGrappin) rbShotGrappin->setVelocity({});
    ropeAtHook();
    object().setLayer(weaponOf(object().layer()));
    Contact = true;
    if (rbShotGrappin) {
      rbShotGrappin->setGravityScale(0.0f);
      rbShotGrappin->setMass(kHoldingMass);
      rbShotGrappin->setLinearDrag(kHoldingDrag);
    }
    namespace s = core::settings;
    if (other.tag == s::kTagWeaponPart)
      timeReturnGrab = kHoldOnWeaponSteps;
    else if (other.tag == s::kTagGround || other.tag == s::kTagGround2 || other.tag == s::kTagSolid2)
      playOnce(ImpactGrab);
  }
  // Tested last and also while holding, so an object that passes the grab test but carries the
  // lava tag still ends with the hook stowed.
  if (isLava(other)) stowAndReady();
}

}  // namespace weapons
