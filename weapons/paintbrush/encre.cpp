/*
 * Runs one drop from launch to outcome. Enabling puts it in flight; contacts and the step count
 * then compete to settle it, and Col shuts out later contacts. A link keeps the drop active but
 * hidden, pulling its captive each step until that body goes or the drop is switched off.
 * Hardening switches the drop off at once and hands the stretch of line to a free piece from its
 * pool. The line's two ends, encreOrigin and traitFin, serve both the drawing and the placing of
 * that piece.
 */
#include "weapons/paintbrush/encre.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/paintbrush/paintbrush_ink.hpp"
#include "weapons/paintbrush/solid_encre.hpp"

namespace weapons {

namespace {

using platform::Vec2;

constexpr float kRadiansToDegrees = 57.2957795f;
// Below this product of lengths the angle is left at 0, which keeps a still body or a centred
// stick from dividing by zero.
constexpr float kTinyLengths = 1e-15f;
constexpr float kPullAngleMin = 10.0f, kPullAngleMax = 200.0f;
constexpr float kPullPerMetre = 1.5f / 5.0f;  // the pull's gain per metre of tether
const platform::Color kBarColour{0.0f, 0.0f, 0.0f, 1.0f};
const platform::Color kCrateColour{0.0f, 1.0f, 1.0f, 1.0f};

// Fighters' bodies, held weapons and thrown weapons of every team.
bool linkable(int layer) {
  for (size_t t = 0; t < core::layers::kTeams; ++t)
    if (layer == core::layers::kBody[t] || layer == core::layers::kWeapon[t] || layer == core::layers::kPowered[t])
      return true;
  return false;
}

}  // namespace

// Pieces must not stay children of the drop: harden switches the drop off, and they would go off
// with it.
void Encre::onCreated() {
  for (platform::SceneObject* piece : Solid)
    if (piece) piece->transform().setParent(nullptr);
}

void Encre::resetFlight() {
  traitFin = &transform();
  state = Flying;
  count = 0;
  Col = false;
}

void Encre::onEnabled() {
  // Needs inkAb, set by the power after the pool is made. If it is missing, FirstTime stays false
  // and the next enabling tries again.
  if (!FirstTime && inkAb && inkAb->rb) {
    FirstTime = true;
    encreOrigin = &inkAb->rb->transform();
    Pinceau = &inkAb->rb->object();
    if (!dj) dj = Pinceau->getComponent<platform::DistanceJoint>();
  }
  // link and harden both switch these off, so a reused drop has to get them back.
  if (cc) cc->setEnabled(true);
  if (sp) sp->setEnabled(true);
  if (dj) {
    dj->setEnabled(false);
    dj->setConnectedBody(nullptr);
  }
  resetFlight();
}

void Encre::onStart() {
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
      source = shared->ref<platform::AudioSource>();
  if (!TraitEncre) TraitEncre = object().getComponent<platform::LineRenderer>();
  resetFlight();
}

void Encre::onDisabled() {
  // The tether is cut only by a drop that was linked; the body ref and counters are cleared for
  // any outcome.
  if (state == Linked && dj) {
    dj->setEnabled(false);
    dj->setConnectedBody(nullptr);
  }
  CorpsGrab = {};
  count = 0;
  Col = false;
}

void Encre::onStep() {
  count += 1;
  // Tested for equality because count keeps rising during a link.
  if (count == kCrateAfter && state == Flying) harden(Crate);
  if (state == Linked) {
    platform::RigidBody* body = CorpsGrab.get();
    if (!body || !body->object().activeInHierarchy()) {
      // Switching the drop off leads to onDisabled, which releases the tether.
      object().setActive(false);
      return;
    }
    pull();
  }
}

// Force along the stick, growing with the angle between the owner's velocity and the stick and
// with the length at linking. Stick (1, 0), velocity (0, 3) and Dist 5 give 90 * 5 * 0.3 = 135 N;
// an owner standing still gets the 10 degree minimum, 15 N.
void Encre::pull() {
  core::PlayerDirection* owner = effec ? effec->playDir.get() : nullptr;
  platform::RigidBody* body = CorpsGrab.get();
  if (!owner || !body) return;
  const Vec2 v = owner->AvanceCorps ? owner->AvanceCorps->velocity() : Vec2{};
  const Vec2 s = owner->direction;
  float d = 0.0f;
  const float lengths = v.length() * s.length();
  if (lengths >= kTinyLengths) d = std::acos(std::clamp(Vec2::dot(v, s) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
  if (s != Vec2{}) d = std::clamp(d, kPullAngleMin, kPullAngleMax);
  body->addForce(s * (d * Dist * kPullPerMetre));
}

void Encre::onLateFrame() {
  if (!TraitEncre || !encreOrigin || !traitFin) return;
  const platform::Vec3 a = encreOrigin->position(), b = traitFin->position();
  TraitEncre->setPosition(0, {a.x, a.y, 0.0f});
  TraitEncre->setPosition(1, {b.x, b.y, 0.0f});
}

void Encre::onContactBegin(const platform::Contact& contact) {
  // Contacts count from the fourth step on, which gives the drop time to get clear of the brush.
  if (Col || count <= kDeafSteps || state == Crate) return;
  platform::SceneObject& other = contact.otherObject();
  if (linkable(other.layer())) {
    // Drops fly on a linkable layer too; touching another drop neither links nor hardens this one.
    if (!other.getComponent<Encre>()) link(contact.otherBody);
    return;
  }
  // Col stays false here, so the drop flies on and can still link, harden or become a crate.
  if (other.layer() == core::layers::kGround && other.tag == core::settings::kTagLavaGround) return;
  harden(Bar);
}

void Encre::link(platform::RigidBody* body) {
  if (!body) return;
  if (source && PowerAbilityLink) source->playOneShot(PowerAbilityLink, 1.0f);
  state = Linked;
  if (cc) cc->setEnabled(false);
  if (sp) sp->setEnabled(false);
  CorpsGrab = body->ref<platform::RigidBody>();
  // From here the line is drawn to the captive instead of the hidden drop.
  traitFin = &body->transform();
  const float distance = encreOrigin ? Vec2::distance(encreOrigin->position().xy(), body->position()) : 0.0f;
  if (dj) {
    dj->setConnectedBody(body);
    dj->setAutoConnectedAnchor(false);
    dj->setConnectedAnchor({});
    // The tether holds the body where it is: its length is the span from the joint's own anchor.
    dj->setDistance(Vec2::distance(dj->transform().position().xy(), body->position()));
    dj->setEnabled(true);
  }
  // Winding the time back lengthens the link by two steps per whole metre: 7.8 m gives 14 steps.
  if (dit) dit->time -= 2 * static_cast<int>(distance);
  Dist = distance;
  Col = true;
}

void Encre::harden(State kind) {
  state = kind;
  Col = true;
  if (cc) cc->setEnabled(false);
  if (sp) sp->setEnabled(false);
  // Runs onDisabled, which clears Col and count. The state is already Bar or Crate, so the tether
  // is left alone, and the drop's position can still be read below.
  object().setActive(false);
  const platform::AudioClipRef& clip = kind == Bar ? PowerAbilitySolid : PowerAbilityCaisse;
  if (source && clip) source->playOneShot(clip, 1.0f);

  // The first piece that is switched off is free. With none free the drop just ends, its sound
  // already played.
  size_t i = 0;
  while (i < Solid.size() && (!Solid[i] || Solid[i]->activeSelf())) ++i;
  if (i >= Solid.size() || !encreOrigin || !traitFin) return;
  platform::SceneObject& piece = *Solid[i];
  const platform::Vec3 a = encreOrigin->position(), b = traitFin->position();
  const platform::Vec3 span{b.x - a.x, b.y - a.y, b.z - a.z};
  const float length = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
  platform::Transform& t = piece.transform();
  // Centred on the stretch and turned along it: from (0, 0) to (3, 4) the centre is (1.5, 2), the
  // length 5 and the heading about 53 degrees, less angleRot.
  t.setPose({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f},
            std::atan2(span.y, span.x) * kRadiansToDegrees - angleRot);
  t.setLocalScale({length, 1.0f, 1.0f});

  const bool bar = kind == Bar;
  // A list shorter than Solid yields null, and that part of the set-up is skipped.
  auto at = [i](auto& list) { return i < list.size() ? list[i] : nullptr; };
  if (platform::RigidBody* rbPiece = at(rbs)) {
    // Set for both kinds each time, since a reused piece may have been the other kind before.
    rbPiece->setConstraints(bar ? platform::Constraints::FreezeAll : platform::Constraints::None);
    rbPiece->setVelocity({});
  }
  solidEncre* solid = at(soldEncre);
  if (solid) {
    solid->setEnabled(!bar);
    if (solid->barAcier) solid->barAcier->setEnabled(bar);
    if (solid->Box) solid->Box->setEnabled(!bar);
  }
  if (core::CollisionWeapon* hit = at(colWeaps)) {
    hit->setEnabled(!bar);
    const int lock = bar ? kDeafPieceLocks : 0;
    hit->TimeCollision = lock;
    hit->TimeReCollision = static_cast<float>(lock);
  }
  if (platform::Sprite* look = at(sps)) look->color = bar ? kBarColour : kCrateColour;
  piece.setLayer(bar ? core::layers::kGround : core::layers::kInk);
  piece.tag = std::string(bar ? core::settings::kTagGround2 : core::settings::kTagGround);
  piece.setActive(true);
  // The negative start adds steps to the piece's limit: with 250 in the template, a bar stands 330
  // steps and a crate 280.
  if (core::DestroyInTime* life = at(dits)) life->time = bar ? -kBarExtraLife : -kCrateExtraLife;
}

}  // namespace weapons
