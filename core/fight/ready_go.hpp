#pragma once
// ReadyGo: plays the countdown's ready sound once when the fight scene starts.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
}

namespace core {

class ReadyGo : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;  // the shared sound source, found by name when not set
  platform::AudioClipRef ReadyGo1;              // the ready sound

  void onStart() override;
};

}  // namespace core
