/*
 * Looks up the shared source once at creation, then plays the clip at each enabling; without a
 * source or clip it stays silent.
 */
#include "core/weapon_base/sound_proj.hpp"

#include "core/fight/fight_lookup.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void soundProj::onCreated() {
  if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
}

void soundProj::onEnabled() {
  if (source && explose) source->playOneShot(explose, vol);
}

}  // namespace core
