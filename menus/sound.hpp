#pragma once
// Sound: fades a music source in from silence to the stored music volume over about 1.1 s, once.
// Each frame it applies the volume computed in the frame before, so the last volume given is one
// step below the stored one; after that it leaves the source alone and a slider change stays.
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

class Sound : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;  // the music source it fades
  platform::Ref<platform::SceneObject> Manager; // the store's object, found at start
  float t = 0.0f;        // fade position, 0 to 1
  bool Music = false;    // the fade runs only while set
  float volume = 0.0f;   // applied at the next frame
  float MaxVol = 0.0f;   // the stored music volume, taken at start

  void onStart() override;
  void onFrame() override;

 private:
  platform::Ref<core::GameManager> gameManager;
};

}  // namespace menus
