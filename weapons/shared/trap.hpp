#pragma once
// A contact mine: touched by a fighter's part (a body layer) or a weapon part, of any team, it
// sounds, takes its triggered look and explodes in the third physics step after: the mine switches
// itself off and its explosion (detached from it when the mine starts, reused every time) shows at
// the mine's place. Which contacts can happen at all is the layers' business.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class PointEffector;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class Trap : public platform::Component {
 public:
  platform::Sprite* sp = nullptr;                    // the mine's look (template)
  bool Etat = false;                                 // triggered
  int timeDisapear = 0;                              // steps since triggered
  platform::Color ColorGrenade{1.0f, 0.2f, 0.1f, 1.0f};  // the triggered look (template)
  platform::Ref<platform::SceneObject> Explose;      // the explosion (template; detached at the start)
  platform::Ref<platform::AudioSource> source;       // the shared sound source unless set
  platform::AudioClipRef PowerAbility;               // the trigger sound (template)
  platform::Ref<platform::PointEffector> explData;   // the explosion's push (template)
  bool Chang = false;                                // set the explosion's force to magn
  float magn = 0.0f;                                 // that force, newtons

  static constexpr int kFuseSteps = 3;
  static constexpr float kTriggerVolume = 0.2f;

  void onStart() override;
  void onEnabled() override { rearm(); }
  void onDisabled() override { rearm(); }
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void rearm();
  void findSource();
};

}  // namespace weapons
