/*
 * Looks up the stored music volume once at start, then raises the fade position by frame time
 * until it reaches 1, scaling the volume with it.
 */
#include "menus/sound.hpp"

#include <algorithm>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

namespace {

// The store's object and the store on it.
platform::Ref<core::GameManager> findStore(platform::World& world, platform::Ref<platform::SceneObject>& manager) {
  manager = nullptr;
  platform::SceneObject* o = world.find(core::settings::kGameManagerObject);
  if (!o) return nullptr;
  manager = o->ref();
  auto* gm = o->getComponent<core::GameManager>();
  return gm ? gm->ref<core::GameManager>() : nullptr;
}

}  // namespace

void Sound::onStart() {
  gameManager = findStore(world(), Manager);
  if (gameManager) MaxVol = gameManager->VolumeMusic;
}

void Sound::onFrame() {
  // While Music is off t stands still, so the fade later resumes where it stopped.
  if (!Music || t >= 1.0f) return;
  if (source) source->setVolume(volume);
  t += world().deltaTime() * settings::kMusicFadeRate;
  // With MaxVol 0.5 and t 0.4 this gives 0.2; the clamp matters when the last step carries t past
  // 1.
  volume = std::clamp(MaxVol * t, 0.0f, 1.0f);
}

}  // namespace menus
