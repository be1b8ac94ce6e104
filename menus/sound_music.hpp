#pragma once
// SoundMusic: takes note of the stored music volume when it starts, on the menu music's object.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {
class GameManager;
}

namespace menus {

class SoundMusic : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;  // the music source (scene value)
  platform::Ref<platform::SceneObject> Manager; // the store's object, found at start
  float VolumexD = 0.0f;        // the stored music volume, taken at start; nothing reads it
  float VolumeIncrease = 0.0f;  // scene value, unused
  float t = 0.0f;               // scene value, unused
  bool Music = false;           // scene value, unused

  void onStart() override;

 private:
  platform::Ref<core::GameManager> gameManager;
};

}  // namespace menus
