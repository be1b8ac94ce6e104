#pragma once
// A ring of projectiles fired outwards in one burst. The first time it is switched on it builds the
// ring (kRingBuildDelay later): item 0 of `proj`, the template's own projectile, moves to the top
// of the scene and the other items become copies of it, each linked to this object's owner. Every
// time it is switched on it fires kBurstDelay later: each item in turn leaves from this object's
// pose with an impulse along its own up axis, and this object turns by 360 / n whole degrees
// between items (so 7 items are 51 degrees apart and the ring ends 3 degrees short of a full
// turn). After the last item it switches itself off, which sounds the burst.
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class RigidBody;
}  // namespace platform

namespace core {
class Effect;
}

namespace weapons {

class projAutour : public platform::Component {
 public:
  std::vector<platform::Ref<platform::RigidBody>> proj;  // the ring; item 0 is the template's projectile
  platform::Ref<platform::AudioSource> source;           // the shared sound source unless set
  platform::AudioClipRef explose;                        // played when it switches off (template)
  core::Effect* eff = nullptr;                           // the sibling link, found when created
  bool FirstTime = false;                                // the ring has been scheduled to be built

  static constexpr float kRingBuildDelay = 0.02f;  // seconds after the first switch-on
  static constexpr float kBurstDelay = 0.8f;       // seconds after each switch-on
  static constexpr float kLaunchImpulse = 400.0f;  // newton-seconds along the item's up axis

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

  void BuildRing();
  void Burst();
};

}  // namespace weapons
