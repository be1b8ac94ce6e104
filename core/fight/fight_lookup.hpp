#pragma once
// Finding the fight's shared objects: the settings store, the shared sound source, the camera's
// sound source, the list of living fighters. Each returns null when the scene has none.
namespace platform {
class World;
class AudioSource;
}  // namespace platform

namespace core {

class GameManager;
class StickmanManag;

GameManager* findGameManager(const platform::World& world);
platform::AudioSource* findSharedSoundSource(const platform::World& world);
platform::AudioSource* findCameraSoundSource(const platform::World& world);
StickmanManag* findStickmanManag(const platform::World& world);

}  // namespace core
