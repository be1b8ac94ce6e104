#pragma once
// An electric blade. A fighter's part (any team's body layer, with a CharHP above it) entering it
// takes DAMAGE x the part's factor x damageMult, is paralysed for kParalyse seconds (bodies not
// stopped) and sparks (`elec`, detached at the start); the blade then ignores everything for
// kBodyLock seconds. An enemy's weapon part entering it has its velocity reversed and locks the
// blade for kWeaponLock seconds. One entry does at most one of the two.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {
class GameManager;
}

namespace weapons {

class elecBlade : public platform::Component {
 public:
  bool active = false;                          // locked after a hit
  float DAMAGE = 0.0f;                          // fraction of full health (template)
  platform::Ref<core::GameManager> GameManag;   // the settings store
  bool Sound = false;                           // look the shared sound source up
  platform::Ref<platform::AudioSource> source;  // (template when Sound is off)
  platform::AudioClipRef ColSound1;             // (template)
  platform::Ref<platform::SceneObject> elec;    // the spark effect (template; detached at the start)
  bool getData = false;                         // GameManag found

  static constexpr float kParalyse = 0.6f;     // seconds
  static constexpr float kBodyLock = 0.5f;     // seconds
  static constexpr float kWeaponLock = 0.1f;   // seconds
  static constexpr float kSoundVolume = 0.6f;

  void onStart() override;
  void onEnabled() override;
  void onTriggerBegin(platform::Collider& other) override;
  void Rearm() { active = false; }

 private:
  void findSource();
};

}  // namespace weapons
