#pragma once
// A sticky charge: on touching a fighter's part that has a body it sticks to it with its joint and
// lights its fuse (a DestroyInTime that switches the charge off after its steps). Each time it is
// switched off (by the fuse or by its power) it sounds, comes loose and leaves its explosion
// (detached when created, reused) where it was.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class HingeJoint;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class DestroyInTime;
}

namespace weapons {

class plasma : public platform::Component {
 public:
  bool Connect = false;                             // stuck to a body
  platform::HingeJoint* Joint = nullptr;            // the sticking joint (template)
  platform::Ref<platform::SceneObject> explosion;   // (template; detached when created)
  platform::Ref<platform::AudioSource> source;      // the shared sound source unless set
  platform::AudioClipRef SoundEnd;                  // (template)
  platform::RigidBody* rb = nullptr;                // own body (template)
  core::DestroyInTime* dit = nullptr;               // the fuse (template)

  static constexpr float kStuckDrag = 0.1f;
  static constexpr float kEndVolume = 0.3f;

  void onCreated() override;
  void onStart() override;
  void onDisabled() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
