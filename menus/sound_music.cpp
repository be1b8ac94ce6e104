/*
 * Copies the store's music volume into VolumexD at start; when the object or its store component
 * is not found, the scene's value stays.
 */
#include "menus/sound_music.hpp"

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

void SoundMusic::onStart() {
  gameManager = nullptr;
  Manager = nullptr;
  if (platform::SceneObject* o = world().find(core::settings::kGameManagerObject)) {
    Manager = o->ref();
    if (auto* gm = o->getComponent<core::GameManager>()) gameManager = gm->ref<core::GameManager>();
  }
  if (gameManager) VolumexD = gameManager->VolumeMusic;
}

}  // namespace menus
