/*
 * Charges a draw counter while the stick is held and starts the auto-fire once that draw, divided
 * by reduce, reaches SHOT_TIME. Equipping sorts the owner's limbs into holding and supporting
 * ones, fixes the crossbow to the limb and picks the first power. Each step updates the sight and
 * draw before steering and firing, and the late frame redraws the string. The powers share the
 * counter with the auto-fire: they change reduce, not the count, so the same draw is worth more.
 */
#include "weapons/crossbow/crossbow_cont.hpp"

#include <cmath>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/crossbow/crossbow_shot.hpp"

namespace weapons {

namespace {

constexpr float kRadiansToDegrees = 57.2957795f;
constexpr float kSightAlpha = 0.5f;  // the sight's alpha at full draw

// A short list or a null entry gives an empty reference, so an owner with a missing limb can still
// be equipped.
platform::Ref<platform::RigidBody> item(const std::vector<platform::RigidBody*>& bodies, size_t i) {
  return i < bodies.size() && bodies[i] ? bodies[i]->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
}

}  // namespace

float CrossBowCont::drawFraction() const {
  if (SHOT_TIME <= 0) return 1.0f;
  return static_cast<float>(CoolDownShoot) / static_cast<float>(SHOT_TIME);
}

core::ABILITY_CLASS* CrossBowCont::abilityFor(int power) {
  return power >= 0 && power < 2 ? abilities[power] : nullptr;
}

// The power is picked ahead of the release, so the indicator already shows the colour of the one
// that powerOnRelease() will return.
void CrossBowCont::drawNextPower() {
  AbilityActive = platform::random().range(0, 2);
  if (spIndic && weapData) spIndic->color = weapData->readyColour(AbilityActive, spIndic->color);
}

void CrossBowCont::onReady() { drawNextPower(); }

// String and sight share one fraction: at 25 of 50 steps c is 0.5, so the string is half-bright
// cyan and the sight's alpha is 0.25.
void CrossBowCont::showDraw() {
  const float c = drawFraction();
  if (ArcFil) ArcFil->setColors({0.0f, c, c, 1.0f}, {0.0f, c, c, 1.0f});
  if (viseur) viseur->color = {0.0f, 1.0f, 1.0f, c * kSightAlpha};
}

void CrossBowCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                              int slot) {
  // Kept off until the joint, hit component, layer and position are all set.
  object().setActive(false);
  BrasCorrection = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  PartEquipped = slot;
  if (owner) {
    // Slot 0 holds with limb 0 and supports with limb 1; other slots do the reverse.
    const size_t supporting = slot == 0 ? 1 : 0;
    Bras = item(owner->mainsR, supporting);
    AvantBras = item(owner->BrasR, supporting);
    AvantBras2 = item(owner->BrasR, 1 - supporting);
  }
  const bool kept = claimOrRemove(owner, slot);
  numTeam = team;
  if (fj) fj->setConnectedBody(limb);
  rbAttached = BrasCorrection;
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeap) setUpHitComponent(*colWeap, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  placeOnLimb(limb);
  object().setActive(true);
  // The sight is turned in world axes each step: it hangs beside the crossbow, not under it.
  // A refused crossbow keeps its sight, so that both go together.
  if (kept && viseurPoint && viseurPoint != &object())
    viseurPoint->transform().setParent(object().transform().parent());
  if (spIndic) {
    posspIndic = spIndic->transform().localPosition().x;
    if (weapData) spIndic->color = weapData->readyColour(AbilityActive, spIndic->color);
  }
  // The crossbow is fixed to this limb, so a hinge held to 1 degree either way keeps it from
  // swinging at the wrist.
  if (limb) {
    if (auto* wrist = limb->object().getComponent<platform::HingeJoint>()) {
      wrist->setLimits(-kWristLimit, kWristLimit);
      wrist->setUseLimits(true);
    }
  }
  showDraw();
  drawNextPower();
}

void CrossBowCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  platform::log::info("crossbow: power ", power);
  startAbility(abilityFor(AbilityActive), power, TypeWeapon);
  if (core::PlayerDirection* owner = playDir.get()) {
    // Clears the recent ground contact, so the owner no longer counts as having just touched the
    // ground.
    owner->ColTime = 0;
    for (platform::RigidBody* b : {owner->RelativeCorpsPoint, owner->tete, owner->corpsR})
      if (b) b->setVelocity({});
    for (size_t k = 0; k < 2 && k < owner->corps.size(); ++k)
      if (owner->corps[k]) owner->corps[k]->setEnabled(false);
  }
  multishot = true;
  // Each step of draw now counts for about 3.3, so the bolt level of 50 takes 16 steps instead of
  // 50; 15 is not enough, as 15 / 0.3f falls just under 50 in single precision.
  reduce = kRapidReduce;
  knockback = kRapidKnockback;
}

void CrossBowCont::onStep() {
  const platform::Vec2 here = transform().position().xy();
  // The sight is not a child of the crossbow once equipped, so it has to be moved here; it keeps
  // its own depth.
  if (viseurPoint) viseurPoint->transform().setPosition({here.x, here.y, viseurPoint->transform().position().z});
  countDown();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  const bool aiming = direction != platform::Vec2{};
  // The draw grows only while the auto-fire is off; letting the stick go pauses the count here and
  // does not clear it.
  if (RepeatShots && !RepeatShots->enabled() && aiming) CoolDownShoot += 1;
  showIndicator();
  if (aiming) {
    // An aim of (0, 1) is 90 degrees, so an angleRot of 90 would leave the sight at rotation 0.
    if (viseurPoint)
      viseurPoint->transform().setRotation(std::atan2(direction.y, direction.x) * kRadiansToDegrees -
                                           static_cast<float>(angleRot));
    showDraw();
  } else if (viseur) {
    viseur->color.a = 0.0f;
  }
  steer();  // the handling force (direction is this step's copy already)
  fireOnRelease();
  // Tests the divided draw, so a small reduce gets there sooner; the stick must still be held and
  // StartGame must have run down.
  if (RepeatShots && drawLevel() >= static_cast<float>(SHOT_TIME) && owner->direction != platform::Vec2{} &&
      StartGame <= 0) {
    startAbility(RepeatShots, 0, TypeWeapon);
    NumShoot += 1;
  }
  if (owner->CharData && owner->CharData->Hp < 0.0f && ArcFil) ArcFil->object().setActive(false);
}

void CrossBowCont::onLateFrame() {
  // While the auto-fire is on, the string moves only if another caller uses drawString().
  if (RepeatShots && !RepeatShots->enabled()) drawString(transform().position().xy());
}

void CrossBowCont::drawString(platform::Vec2 at) {
  if (ArcFil && AttachFil[0] && AttachFil[1] && AttachFil[2] && AttachFil[3]) {
    auto point = [](platform::Vec2 p) { return platform::Vec3{p.x, p.y, kStringDepth}; };
    const platform::Vec2 rest = AttachFil[2]->transform().position().xy();
    const platform::Vec2 full = AttachFil[3]->transform().position().xy();
    ArcFil->setPosition(0, point(AttachFil[0]->transform().position().xy()));
    // The middle point slides from the rest anchor to the full one: with these at y 0 and -0.4,
    // half a draw puts it at -0.2.
    ArcFil->setPosition(1, point(rest + (full - rest) * drawFraction()));
    ArcFil->setPosition(2, point(AttachFil[1]->transform().position().xy()));
  }
  if (viseurPoint) viseurPoint->transform().setPosition({at.x, at.y, viseurPoint->transform().position().z});
}

}  // namespace weapons
