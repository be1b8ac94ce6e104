/*
 * Runs a thrown bomb's fuse and the handover to its blast. Each step adds one to time, and
 * contacts multiply what has already burnt, so a bounce late in the fuse hurries it most. The
 * blast is a child of the bomb, so the object has to stay active until that child goes off.
 * Enabling it again resets the fuse for the next throw.
 */
#include "weapons/bomb/bomb_explosion.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void BombExplosion::onCreated() {
  sp = object().getComponent<platform::Sprite>();
  cc = object().getComponent<platform::CircleCollider>();
}

void BombExplosion::findSource() {
  if (source) return;
  if (platform::SceneObject* shared = world().find(core::settings::kSoundObject))
    if (auto* s = shared->getComponent<platform::AudioSource>()) source = s->ref<platform::AudioSource>();
}

void BombExplosion::onStart() { findSource(); }

void BombExplosion::onEnabled() {
  explose = false;
  time = 0;
  if (sp) sp->setEnabled(true);
  if (cc) cc->setEnabled(true);
  findSource();
  if (Fumer) Fumer->setActive(true);
}

void BombExplosion::explode() {
  time = 0;
  explose = true;
  if (source && PowerAbilityEXPLOSE) source->playOneShot(PowerAbilityEXPLOSE, 1.0f);
  if (sp) sp->setEnabled(false);
  if (cc) cc->setEnabled(false);
  if (Explosion) {
    Explosion->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    Explosion->setActive(true);
  }
  if (Fumer) Fumer->setActive(false);
}

void BombExplosion::onStep() {
  if (!explose) time += 1;
  if (time >= timeToDesactive) explode();
  if (explose && (!Explosion || !Explosion->activeSelf())) object().setActive(false);
}

// A normal bomb hit at step 30 of 80 jumps to 60 and has 20 steps left; from step 40 on it goes
// off at the next step. Tagged ground outside the ground layer passes both tests.
void BombExplosion::onContactBegin(const platform::Contact& contact) {
  const platform::SceneObject& other = contact.otherObject();
  const bool ground = other.tag == core::settings::kTagGround;
  if (!(other.layer() == core::layers::kGround && ground) && !MegaBomb) time *= InstaExplose ? kInstaBounce : kBounce;
  if (ground && InstaExplose) time *= kInstaGround;
}

void BombEffector::onEnabled() {
  if (Effet) Effet->setActive(true);
}

}  // namespace weapons
