#pragma once
// Plays a projectile's or effect's sound each time it is switched on (pools switch them on at
// every use), on the shared sound source.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
}

namespace core {

class soundProj : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;  // the shared sound source, found when created
  platform::AudioClipRef explose;               // played once per switch-on
  float vol = 1.0f;                             // its volume, 0 to 1

  void onCreated() override;
  void onEnabled() override;
};

}  // namespace core
