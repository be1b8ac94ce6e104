/*
 * Runs a mine through a short cycle of waiting, triggered and exploded. A contact sets Etat,
 * onStep counts only while it is set, and rearm puts the waiting state back whenever the mine is
 * switched on or off, so the same mine can be used again.
 */
#include "weapons/shared/trap.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void Trap::findSource() {
  if (source) return;
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
}

void Trap::onStart() {
  findSource();
  rearm();
  // Left as a child, the explosion would be hidden with the mine when the fuse runs out.
  if (Explose) Explose->transform().setParent(nullptr, true);
}

void Trap::rearm() {
  Etat = false;
  timeDisapear = 0;
  if (sp) sp->color = {1.0f, 1.0f, 1.0f, 1.0f};
  if (Chang && explData) explData->setForceMagnitude(magn);
}

void Trap::onContactBegin(const platform::Contact& contact) {
  const platform::SceneObject& other = contact.otherObject();
  if (!core::layers::isBodyLayer(other.layer()) && other.tag != core::settings::kTagWeaponPart) return;
  findSource();
  if (source && PowerAbility) source->playOneShot(PowerAbility, kTriggerVolume);
  // Another contact during the fuse plays the sound again but leaves the count alone, so it cannot
  // delay the explosion.
  Etat = true;
  if (sp) sp->color = ColorGrenade;
}

void Trap::onStep() {
  if (!Etat) return;
  timeDisapear += 1;
  if (timeDisapear < kFuseSteps) return;
  timeDisapear = 0;
  object().setActive(false);
  if (platform::SceneObject* blast = Explose.get()) {
    blast->transform().setPosition(transform().position());
    blast->setActive(true);
  }
}

}  // namespace weapons
