/*
 * Looks up the fight's shared objects in a world: the sound sources by fixed object name, the
 * fighter list by component type, the settings store by name and then by type. Nothing is cached,
 * so each call searches the world again.
 */
#include "core/fight/fight_lookup.hpp"

#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
platform::AudioSource* sourceOn(const platform::World& world, std::string_view objectName) {
  platform::SceneObject* o = world.find(objectName);
  return o ? o->getComponent<platform::AudioSource>() : nullptr;
}
}  // namespace

GameManager* findGameManager(const platform::World& world) {
  if (platform::SceneObject* o = world.find(settings::kGameManagerObject))
    if (auto* gm = o->getComponent<GameManager>()) return gm;
  // Reached when the named object is missing or carries no GameManager.
  return world.findObjectOfType<GameManager>();
}

platform::AudioSource* findSharedSoundSource(const platform::World& world) {
  return sourceOn(world, settings::kSoundObject);
}

platform::AudioSource* findCameraSoundSource(const platform::World& world) {
  return sourceOn(world, settings::kCameraObject);
}

StickmanManag* findStickmanManag(const platform::World& world) { return world.findObjectOfType<StickmanManag>(); }

}  // namespace core
