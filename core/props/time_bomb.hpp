#pragma once
// TimeBomb: counts whole seconds down on its label and then goes off: the blast comes on and its
// sound plays (unless the shelter object's sprite is shown), the bomb stops where it is, its
// label goes blank and its own sprite goes. A tick every second from 0.1 s after it starts; the
// tick that finds the count at 0 sets it off, so a count of 25 goes off 25.1 s after the start.
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {

class TimeBomb : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Explosion;  // the blast, switched on when the bomb goes off
  platform::Ref<platform::SceneObject> TimeBombe;  // the countdown label (has a world text)
  int timeToActivate = 0;                          // seconds left
  platform::Ref<platform::RigidBody> rb;           // its own rigid body
  platform::Ref<platform::AudioSource> source;     // the shared sound source
  platform::AudioClipRef PowerAbility;             // the blast sound
  bool explosion = false;                          // has gone off

  static constexpr int kFuseMin = 25;   // seconds, drawn from 25 ...
  static constexpr int kFuseMax = 29;   // ... to 29 when it starts
  static constexpr float kFirstTick = 0.1f;
  static constexpr float kTickPeriod = 1.0f;

  void onStart() override;
  // One tick of the countdown (run by the repeating delayed call).
  void TimeActivate();

 private:
  void showLabel(const std::string& text);
  bool shelterShown() const;
};

}  // namespace core
