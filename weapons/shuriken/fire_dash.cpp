/*
 * Runs a timed dash: onActivated hides the owner and lights the flame, onStep pushes the weapon
 * body until the countdown ends, and that same step shows the owner again. The first activation
 * fixes the flame and the lists that setHidden walks at later dashes. A flame from readyEffect is
 * used if its variant matches; otherwise one is made on the spot.
 */
#include "weapons/shuriken/fire_dash.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shuriken/shuriken_cont.hpp"

namespace weapons {

namespace {

bool isWeaponPart(const platform::SceneObject& o) { return o.tag == core::settings::kTagWeaponPart; }

}  // namespace

void FireDash::onCreated() {
  WeaponPower::onCreated();
  sp.reserve(kListCapacity);
  rbStick.reserve(kListCapacity);
  spriteAlpha_.reserve(kListCapacity);
  spriteScratch_.reserve(kListCapacity);
  bodyScratch_.reserve(kListCapacity);
}

void FireDash::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(fire);
  // Must precede the flame and setHidden steps, which use what it fills. Sprites or bodies added
  // under the root after the first dash are not in the lists.
  if (!FirstTime) makeFlameAndLists();

  if (cc) cc->setEnabled(false);
  if (platform::SceneObject* flame = bullets.get()) {
    const platform::Transform& at = SpawnPoint ? *SpawnPoint : transform();
    platform::Transform& t = flame->transform();
    t.setPosition({at.position().x, at.position().y, t.position().z});
    flame->setActive(true);
  }
  if (shuriken) shuriken->maniement = kDashManiement;
  setHidden(true);
}

void FireDash::makeFlameAndLists() {
  // Set before anything is made, so a flame that could not be made is not tried again and later
  // dashes run without one.
  FirstTime = true;
  platform::SceneObject* flame = takeReadyFlame();
  if (!flame) flame = makeEffect(ListPrefabEffect, numAb, arme, {}, rb, TeamAbi);
  if (flame) {
    flame->setActive(false);
    bullets = flame->ref();
  }
  platform::Transform* root = transform().parent();
  PlayerParent = root ? root->object().ref() : platform::Ref<platform::SceneObject>();
  gatherUnderRoot();
}

void FireDash::readyEffect(int variant) {
  if (FirstTime || readied_ || !ListPrefabEffect) return;
  const platform::Template* effect = ListPrefabEffect->at(variant);
  if (!effect) return;
  platform::World::BuildScope build(world());
  platform::SceneObject* made = world().instantiateUnder(*effect, arme);
  made->setActive(false);  // before the build ends: its hooks first run at the first dash, as a fresh copy's would
  readied_ = made->ref();
  readiedVariant_ = variant;
  if (auto* link = made->getComponentInChildren<core::EFFECT_CLASS>(true)) readiedLink_ = link->ref<core::EFFECT_CLASS>();
}

// Gives the readied flame away once, clearing the handle before any check. With variant 0 readied
// and a dash of variant 1, the copy is destroyed and null sends makeFlameAndLists to makeEffect.
platform::SceneObject* FireDash::takeReadyFlame() {
  platform::SceneObject* made = readied_.get();
  readied_ = {};
  if (!made) return nullptr;
  if (numAb != readiedVariant_) {
    world().destroy(made);
    return nullptr;
  }
  // The order of a fresh copy: its hooks wake, then the link.
  made->setActive(true);
  if (core::EFFECT_CLASS* link = readiedLink_.get()) link->Init(rb, playDir.get(), TeamAbi);
  readiedLink_ = {};
  return made;
}

// sp and spriteAlpha_ share their index, so they must be cleared and filled together.
void FireDash::gatherUnderRoot() {
  sp.clear();
  rbStick.clear();
  spriteAlpha_.clear();
  platform::SceneObject* root = PlayerParent.get();
  if (!root) return;
  spriteScratch_.clear();
  bodyScratch_.clear();
  root->appendComponentsInChildren(spriteScratch_);
  root->appendComponentsInChildren(bodyScratch_);
  for (platform::Sprite* s : spriteScratch_) {
    sp.push_back(s->ref<platform::Sprite>());
    spriteAlpha_.push_back(s->color.a);
  }
  for (platform::RigidBody* b : bodyScratch_) rbStick.push_back(b->ref<platform::RigidBody>());
}

void FireDash::setHidden(bool hidden) {
  // Without this guard a second hide would save the alpha 0 written by the first: a sprite at 0.4
  // would be stored as 0 and stay invisible after the dash.
  if (hidden == hidden_) return;
  hidden_ = hidden;
  for (size_t i = 0; i < sp.size(); ++i) {
    platform::Sprite* s = sp[i].get();
    if (!s || isWeaponPart(s->object())) continue;
    if (hidden) spriteAlpha_[i] = s->color.a;
    s->color.a = hidden ? 0.0f : spriteAlpha_[i];
  }
  // Former layers are not stored: on showing, the bodies get the body layer of TeamAbi, and a team
  // that validTeam rejects leaves them on pass-through.
  const int layer = !hidden ? (core::layers::validTeam(TeamAbi) ? core::layers::kBody[static_cast<size_t>(TeamAbi)]
                                                                 : core::layers::kPassThrough)
                            : core::layers::kPassThrough;
  for (const platform::Ref<platform::RigidBody>& handle : rbStick) {
    platform::RigidBody* b = handle.get();
    if (b && !isWeaponPart(b->object())) b->object().setLayer(layer);
  }
}

void FireDash::onStep() {
  // Pushes before counting down, so the step that ends the dash still gets its impulse. With
  // speedDash 14, an aim of length 0.5 adds 7 N s.
  if (core::PlayerDirection* owner = playDir.get(); owner && rb) rb->addImpulse(owner->dirPower * speedDash);
  if (!countDown()) return;
  if (shuriken) shuriken->maniement = kAfterManiement;
  setHidden(false);
  if (cc) cc->setEnabled(true);
  if (platform::SceneObject* flame = bullets.get()) flame->setActive(false);
}

}  // namespace weapons
