#pragma once
// A growing mountain: each step its scale is (taille / rationTaille, taille, taille), then taille
// += Maxtaille - taille / rationGrossi, so the height rises fast at first and settles at
// Maxtaille x rationGrossi. Switched off, it drops back to nothing; switched on, it sounds.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
}

namespace weapons {

class Montagne : public platform::Component {
 public:
  float taille = 0.0f;        // current height, scale units
  float Maxtaille = 0.0f;     // growth term (template)
  bool HasSound = false;
  platform::Ref<platform::AudioSource> source;  // the shared sound source
  platform::AudioClipRef PowerAbility;          // played when switched on (template)
  float rationTaille = 1.0f;  // height-to-width ratio (template)
  float rationGrossi = 1.0f;  // damping of the growth (template)

  void onStart() override;
  void onEnabled() override;
  void onStep() override;
  void onDisabled() override;
};

}  // namespace weapons
