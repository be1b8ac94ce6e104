/*
 * Takes the shared sound source when none is set, then plays the clip once; a missing source or
 * clip leaves the start silent.
 */
#include "core/fight/ready_go.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void ReadyGo::onStart() {
  if (!source)
    if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
  if (source && ReadyGo1) source->playOneShot(ReadyGo1, settings::kPanelSoundVolume);
}

}  // namespace core
