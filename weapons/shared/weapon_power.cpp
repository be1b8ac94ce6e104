/*
 * Gives derived powers their start, countdown, sound and effect steps, with the component's
 * enabled flag as the running state. startPower fills playDir, time and PowerHit; countDown then
 * lowers time, and makeEffect hands playDir to the new effect, so startPower has to run before
 * either.
 */
#include "weapons/shared/weapon_power.hpp"

#include <string>

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void WeaponPower::onCreated() {
  if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
    source = shared->ref<platform::AudioSource>();
}

void WeaponPower::startPower(int duration, core::PlayerDirection* owner) {
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  time = duration;
  // A null owner leaves PowerHit at the aim of the previous activation, although playDir is
  // cleared.
  if (owner) PowerHit = owner->dirPower;
  setEnabled(true);
}

bool WeaponPower::countDown() {
  // Lowered before the test: a duration of 3 gives false, false, true, and a duration of 0 ends on
  // the first call.
  time -= 1;
  if (time > 0) return false;
  setEnabled(false);
  return true;
}

void WeaponPower::playOnce(const platform::AudioClipRef& clip, float volume) {
  if (source && clip) source->playOneShot(clip, volume);
}

platform::SceneObject* WeaponPower::makeEffect(const core::ParticleConteneur* effects, int variant,
                                               platform::SceneObject* parent, platform::Vec2 localPosition,
                                               platform::RigidBody* link, int team) {
  const platform::Template* effect = effects ? effects->at(variant) : nullptr;
  if (!effect) {
    platform::log::warning("weapon power: no effect template for variant ", variant);
    return nullptr;
  }
  platform::SceneObject* made = world().instantiateUnder(*effect, parent, localPosition);
  // An effect without an EFFECT_CLASS is still returned, just not linked.
  if (auto* linkComponent = made->getComponentInChildren<core::EFFECT_CLASS>(true))
    linkComponent->Init(link, playDir.get(), team);
  return made;
}

}  // namespace weapons
