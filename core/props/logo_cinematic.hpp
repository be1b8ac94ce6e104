#pragma once
// LogoCinematic: the logo intro. When it starts, the sliding part comes in from 15 m to the left
// (0.4 s, linear), then turns the last 30 degrees into place (0.4 s, ease-in, after 0.4 s), and
// the falling part drops 5.1 m into place (0.6 s, ease-in, after 0.6 s). Each tween ends with the
// logo blip, a clip made from two curves by the sound generator, played on the sound source of
// the intro's own object.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class LogoCinematic : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> lean;   // the falling part of the logo
  platform::Ref<platform::SceneObject> tween;  // the sliding and turning part

  static constexpr float kSlideDistance = 15.0f;  // metres, from the left
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kTurn = 30.0f;           // degrees
  static constexpr float kTurnTime = 0.4f;
  static constexpr float kTurnDelay = 0.4f;
  static constexpr float kFallHeight = 5.1f;      // metres
  static constexpr float kFallTime = 0.6f;
  static constexpr float kFallDelay = 0.6f;
  static constexpr int kBlipSampleRate = 11025;   // Hz
  // When the last tween ends (and the intro may give way), seconds after start.
  static constexpr float kLength = kFallDelay + kFallTime;

  void onStart() override;
  // Plays the blip once, at once.
  void PlayLogoSound();
  // The blip's clip (the same curves every time).
  static platform::AudioClipRef makeLogoBlip();
};

}  // namespace core
