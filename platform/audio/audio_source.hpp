#pragma once
// A sound source: a component that plays clips through the world's AudioMixer. One clip at a time
// with play/stop (the music, a scheduled start), and any number of overlapping one-shots (effects:
// each playOneShot sounds to its end whatever else the source plays).
//
// Volume and mute act at once on everything the source is playing, one-shots included; a muted
// source keeps playing silently. Switching the source off (or destroying it, or a scene load that
// takes its object) stops its sound; a switched-off source plays nothing. Without a mixer in the
// world every call is harmless and nothing plays.
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_settings.hpp"
#include "platform/audio/mixer_core.hpp"
#include "platform/runtime/component.hpp"

namespace platform {

class AudioMixer;

class AudioSource : public Component {
 public:
  // Room for as many one-shots as the mixer sounds at once: playing never allocates.
  AudioSource() { oneShots_.reserve(static_cast<size_t>(audio_settings::kDefaultMaxVoices)); }
  // ---- Settings
  const AudioClipRef& clip() const { return clip_; }
  void setClip(AudioClipRef clip) { clip_ = std::move(clip); }  // the next play() uses it
  float volume() const { return volume_; }
  void setVolume(float volume);                                 // 0..1, clamped
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }                     // applies at the next play()

  // ---- The source's own clip
  void play();                         // (re)starts the clip from its beginning
  void playDelayed(float seconds);     // the same after `seconds` of real time
  void stop();                         // stops the clip and every one-shot
  bool isPlaying() const;              // the clip (not a one-shot) is sounding or waiting to

  // ---- Effects
  void playOneShot(AudioClipRef clip, float volumeScale = 1.0f);
  bool isPlayingOneShot() const;       // some one-shot of this source is still sounding

  void onDisabled() override;

 private:
  AudioMixer* mixer() const;
  float gain() const { return mute_ ? 0.0f : volume_; }

  AudioClipRef clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  mutable AudioMixer* mixer_ = nullptr;
  SourceId id_ = 0;
  VoiceId main_ = 0;
  mutable std::vector<VoiceId> oneShots_;
};

}  // namespace platform
