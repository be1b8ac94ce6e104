/*
 * Finds the shared sound source once, at creation, so that each enabling only has to play explose
 * at vol; if either is missing nothing sounds.
 */
#include "core/sound_proj.hpp"

#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void soundProj::onCreated() {
  if (auto* holder = world().find(settings::kSoundObject))
    if (auto* s = holder->getComponent<platform::AudioSource>()) source = s->ref<platform::AudioSource>();
}

void soundProj::onEnabled() {
  if (source && explose) source->playOneShot(explose, vol);
}

}  // namespace core
