/*
 * Runs the saw's power for a set number of steps. Activation enlarges the blade and moves it to
 * the powered layer, and the last step undoes both by the inverse factor. In between, the hand and
 * handle are turned to the aim, and touching ground starts a ride along the surface. Contacts only
 * set the ride's directions and its counter on the controller; onStep then spends that counter
 * through ride().
 */
#include "weapons/circular_saw/circular_saw_grow.hpp"

#include <algorithm>
#include <cmath>

#include "core/fight/layers.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/circular_saw/circular_saw_cont.hpp"

namespace weapons {

namespace {

constexpr float kVanishing = 0.000000000000001f;

// Multiplies the present scale, so growth and its inverse must be applied in pairs or the blade
// would drift in size.
void scaleXY(platform::Transform& t, float factor) {
  const platform::Vec3 s = t.localScale();
  t.setLocalScale({s.x * factor, s.y * factor, s.z});
}

void swapTeamLayer(platform::SceneObject& o, const std::array<int, core::layers::kTeams>& from,
                   const std::array<int, core::layers::kTeams>& to) {
  // Stops at the first match, so a layer just assigned cannot be matched and changed again. An
  // object on none of the listed layers is left alone.
  for (size_t t = 0; t < from.size(); ++t)
    if (o.layer() == from[t]) {
      o.setLayer(to[t]);
      return;
    }
}

bool onGround(const platform::SceneObject& o) {
  return o.tag == core::settings::kTagGround || o.tag == core::settings::kTagGround2 ||
         o.tag == core::settings::kTagSolid2;
}

platform::RigidBody* item(const std::vector<platform::RigidBody*>& list, size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void CircularSawGrow::onCreated() {
  WeaponPower::onCreated();
  cc = object().getComponent<platform::CircleCollider>();
}

// Angles below the horizontal come out positive: an aim of (0, -1) gives 90 and (0, 1) gives -90.
// A vanishing aim returns 0 before the division, and the clamp keeps rounding from pushing acos
// out of its domain.
float CircularSawGrow::signedAngleToRight(platform::Vec2 aim) {
  const float length = aim.length();
  if (length < kVanishing) return 0.0f;
  const float angle = std::acos(std::clamp(aim.x / length, -1.0f, 1.0f)) * platform::kRadToDeg;
  return aim.y <= 0.0f ? angle : -angle;
}

// 45 < ler < 135 without the rounding of an angle: an exact 45 or 135 degrees stays out.
bool CircularSawGrow::steeplyDown(platform::Vec2 aim) { return aim.y < 0.0f && std::fabs(aim.x) < -aim.y; }

void CircularSawGrow::scaleBlade(float factor) {
  if (!saw) return;
  for (platform::BoxCollider* c : saw->scie)
    if (c) scaleXY(c->transform(), factor);
}

// Only the first two entries of each list are handled, and missing ones are skipped. Switching off
// also clears haut on the feet; switching on does not set it again.
void CircularSawGrow::balance(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (size_t i = 0; i < 2; ++i)
    if (i < owner->corps.size() && owner->corps[i]) owner->corps[i]->setEnabled(on);
  if (on) return;
  for (size_t i = 0; i < 2; ++i)
    if (i < owner->pieds.size() && owner->pieds[i]) owner->pieds[i]->haut = false;
}

void CircularSawGrow::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(grow);
  scaleBlade(kGrowth);
  swapTeamLayer(object(), core::layers::kWeapon, core::layers::kPowered);
  if (cc) cc->setRadius(kGrownRadius);
  ler = signedAngleToRight(PowerHit);
  if (steeplyDown(PowerHit)) balance(false);
  if (saw) {
    // Steps left over from an earlier ride must not carry into this activation.
    saw->secondControl = 0;
    if (saw->Rb) scaleXY(saw->Rb->transform(), kGrowth);
  }
}

void CircularSawGrow::onStep() {
  time -= 1;
  if (time <= 0) {
    // Disabling the power also makes onContactBegin ignore later touches, so no new ride starts
    // once the blade has shrunk. The remainder of this step still runs.
    setEnabled(false);
    if (saw && saw->Rb) scaleXY(saw->Rb->transform(), 1.0f / kGrowth);
    scaleBlade(1.0f / kGrowth);
    swapTeamLayer(object(), core::layers::kPowered, core::layers::kWeapon);
    if (saw && saw->sp) saw->sp->color = kSpentBlade;
    balance(true);
    if (cc) cc->setRadius(kRestRadius);
  }
  core::PlayerDirection* owner = playDir.get();
  if (!owner || !saw) return;
  const platform::Vec2 aim = owner->dirPower;
  // The quarter turn makes straight down the zero: an aim of (0, -1) gives -90 + 90 = 0, and an
  // aim to the right gives 90.
  const float turn = std::atan2(aim.y, aim.x) * platform::kRadToDeg + 90.0f;
  if (saw->rbManche) saw->rbManche->moveRotation(turn);
  if (platform::RigidBody* hand = saw->rbAttached.get()) hand->moveRotation(turn);
  if (saw->unable > 0) saw->unable -= 1;
  // time counts down, so this holds during the early part of the power and stops once it falls
  // below kImpulseFrom.
  if (time >= kImpulseFrom) {
    if (saw->rbManche) saw->rbManche->addImpulse(dirParal * kHandleImpulse);
    if (steeplyDown(PowerHit)) balance(false);
  }
  if (saw->secondControl > 0) ride(*owner);
}

void CircularSawGrow::ride(core::PlayerDirection& owner) {
  // The value before the decrement decides the mode. A high count sets velocities outright, and
  // the tail of the ride applies the same vectors as forces, so control fades instead of ending
  // abruptly.
  const int v = saw->secondControl;
  saw->secondControl -= 1;
  const platform::Vec2 torso = dirParal * kTorsoRide, pelvis = dirParal * kPelvisRide, blade = dirParal * kSawRide;
  if (v >= kSetSpeedFrom) {
    if (owner.corpsR) owner.corpsR->setVelocity(torso);
    if (owner.AvanceCorps) owner.AvanceCorps->setVelocity(pelvis);
    if (saw->Rb) saw->Rb->setVelocity(blade);
    if (saw->rbManche) saw->rbManche->setVelocity(blade);
    // Pushes the limbs against the contact normal while the velocities are being set.
    const platform::Vec2 press = dirPerp * kPress;
    for (const std::vector<platform::RigidBody*>* limbs : {&owner.mainsR, &owner.PiedsR, &owner.JambesR, &owner.BrasR})
      for (size_t i = 0; i < 2; ++i)
        if (platform::RigidBody* b = item(*limbs, i)) b->addForce(press);
    return;
  }
  if (owner.corpsR) owner.corpsR->addForce(torso);
  if (owner.AvanceCorps) owner.AvanceCorps->addForce(pelvis);
  if (saw->Rb) saw->Rb->addForce(blade);
  if (saw->rbManche) saw->rbManche->addForce(blade);
}

void CircularSawGrow::onContactBegin(const platform::Contact& contact) {
  if (!enabled() || !saw) return;
  platform::SceneObject& other = contact.otherObject();
  if (onGround(other)) {
    // A new touch adds a full ride to a share of what was left, so repeated contacts prolong it;
    // with nothing left it is exactly kRideSteps.
    saw->secondControl = saw->secondControl / kRideShare + kRideSteps;
    solNorm = contact.normal;
    dirParal = platform::Vec2{-solNorm.y, solNorm.x} * kRideLength;
    dirPerp = solNorm * -1.0f;
    const platform::Vec2 aim = playDir ? playDir->dirPower : platform::Vec2{};
    // Of the two directions along the surface, the one agreeing with the aim is taken. A normal of
    // (0, 1) first gives a direction to the left; an aim of (1, 0) makes the product negative and
    // flips it to the right. An aim square to the surface flips it too, and a zero aim leaves it.
    if (dirParal != platform::Vec2{} && aim != platform::Vec2{} && dirParal.x * aim.x + dirParal.y * aim.y <= 0.0f)
      dirParal = dirParal * -1.0f;
    balance(false);
    return;
  }
  if (other.tag == core::settings::kTagWeaponPart) {
    // Meeting another weapon ends the ride at once and starts the unable count, which onStep
    // lowers by one per step.
    saw->secondControl = 0;
    saw->unable = kClashLock;
  }
}

}  // namespace weapons
