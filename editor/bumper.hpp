#pragma once
// bumper: a fighter's body that touches the bumper has its main body shot away from the bumper's
// centre at 200 m/s in the next physics step; the bumper then ignores touches for half a second
// while its picture, grown by half, shrinks back.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

namespace core {
class CharHP;
}

namespace editor {

class bumper : public platform::Component {
 public:
  platform::Ref<core::CharHP> perso;            // the fighter hit last
  bool knockback = false;                       // a push is due at the next physics step
  bool cooldown = false;                        // touches are ignored until knockReturn
  platform::Transform* colBody = nullptr;       // main body of the fighter hit last (valid while perso is)
  platform::AudioSource* source = nullptr;      // plays the bump; the shared sound object's when unset
  platform::AudioClipRef bump;                  // the bump sound
  float imageScale = 1.0f;                      // the picture's scale at rest
  float imageScaleVar = 1.0f;                   // the picture's present scale
  platform::Transform* image = nullptr;         // the picture (same template tree)
  bumper* br = nullptr;                         // the component a hit switches on (itself)

  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
  void knockReturn();

 private:
  void findSource();
  void setImageScale(float scale);
};

}  // namespace editor
