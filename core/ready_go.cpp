/*
 * Plays ReadyGo1 once at start, through a source that is already set or else the one on the
 * kSoundObject object; without a source or clip it stays silent.
 */
#include "core/ready_go.hpp"

#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void ReadyGo::onStart() {
  if (!source)
    if (platform::SceneObject* holder = world().find(settings::kSoundObject))
      if (auto* s = holder->getComponent<platform::AudioSource>()) source = s->ref<platform::AudioSource>();
  if (source && ReadyGo1) source->playOneShot(ReadyGo1, settings::kPanelSoundVolume);
}

}  // namespace core
