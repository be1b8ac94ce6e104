#pragma once
// A paralysing charge: a fighter's part (any body layer) entering it paralyses that fighter for
// TimeParalyse seconds with its bodies stopped, shows the linked effect when effetLier, and sounds;
// then it ignores everything for kLock seconds.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace weapons {

class disemblr : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ParentStick;  // the fighter touched
  platform::SceneObject* EffetLier = nullptr;        // a linked effect (template)
  bool effetLier = false;                            // show it
  platform::Ref<platform::AudioSource> source;       // the shared sound source unless set
  platform::AudioClipRef PowerAbility;               // (template)
  bool Eletric = false;                              // locked
  float TimeParalyse = 1.5f;                         // seconds

  static constexpr float kLock = 0.5f;  // seconds

  void onStart() override { findSource(); }
  void onEnabled() override { findSource(); }
  void onTriggerBegin(platform::Collider& other) override;
  void ElectricChange() { Eletric = false; }

 private:
  void findSource();
};

}  // namespace weapons
