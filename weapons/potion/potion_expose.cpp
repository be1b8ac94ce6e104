/*
 * Runs a bomb's fuse as a step count that contacts multiply. Switching on resets it; at the limit
 * the blast object is switched on, and once that is off again the bomb switches itself off, to be
 * rearmed by the next switch-on.
 */
#include "weapons/potion/potion_expose.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/potion/potion_settings.hpp"

namespace weapons {

void PotionExpose::onEnabled() {
  explose = false;
  time = 0;
  for (platform::Sprite* s : sp)
    if (s) s->setEnabled(true);
  if (cc) cc->setEnabled(true);
  if (Fumer) Fumer->setActive(true);
  if (!source)
    if (platform::SceneObject* shared = world().find(core::settings::kSoundObject))
      if (auto* s = shared->getComponent<platform::AudioSource>()) source = s->ref<platform::AudioSource>();
  invoke(potion_settings::kInvokeBombScale, kScaleDelay, &PotionExpose::takeSize);
}

// Without a linked body the bomb keeps its current scale; a link at scale 1.5 gives 1.275.
void PotionExpose::takeSize() {
  const platform::RigidBody* link = eff ? eff->rbLink.get() : nullptr;
  if (!link) return;
  const platform::Vec3 s = link->transform().localScale();
  transform().setLocalScale({s.x * kScaleOfLink, s.y * kScaleOfLink, 1.0f});
}

void PotionExpose::onDisabled() {
  if (rb) rb->setConstraints(platform::Constraints::None);
  if (Explosion) Explosion->setActive(false);
}

void PotionExpose::onStep() {
  // Counting stops once the blast starts, and time then stays 0 because a bounce only multiplies
  // it, so with a positive limit the blast starts once per switch-on.
  if (!explose) time += 1;
  if (time >= timeToDesactive) {
    time = 0;
    explose = true;
    if (source && PowerAbilityEXPLOSE) source->playOneShot(PowerAbilityEXPLOSE, 1.0f);
    if (Explosion) {
      Explosion->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
      Explosion->setActive(true);
    }
    if (Fumer) Fumer->setActive(false);
  }
  // With no blast object the bomb goes in the very step the fuse ends.
  if (explose && (!Explosion || !Explosion->activeSelf())) object().setActive(false);
}

void PotionExpose::onContactBegin(const platform::Contact& contact) {
  const platform::SceneObject& other = contact.otherObject();
  const bool ground = other.tag == core::settings::kTagGround;
  // Only ground with both the layer and the tag is exempt. Elsewhere a count of 5 becomes 15, or
  // 150 for InstaExplose.
  if (!(other.layer() == core::layers::kGround && ground) && !MegaBomb) time *= InstaExplose ? kInstaBounce : kBounce;
  // Holds for a mega bomb too: on exempt ground 5 becomes 50.
  if (ground && InstaExplose) time *= kInstaGround;
}

}  // namespace weapons
