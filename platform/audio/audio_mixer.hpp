#pragma once
// The sound service: mixes every sound source's clips onto the sound device, or silently when
// there is none (SDL_AUDIODRIVER=dummy, no device, or asked for), and holds the controls that act
// on all sound at once: the global mute (ads switch it on while they show) and the listener volume.
//
// Sound runs on real time: a time scale of 0 does not pause it (the game mutes its sources when
// it pauses). Sources talk to the mixer through voice commands; see mixer_core.hpp for the threads.
#include <memory>
#include <vector>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/audio_settings.hpp"
#include "platform/audio/mixer_core.hpp"
#include "platform/runtime/system.hpp"

namespace platform {

struct AudioMixerDef {
  bool useDevice = true;                                   // false: always the silent back end
  int sampleRate = audio_settings::kDefaultSampleRate;     // asked of the device; the silent rate
  int bufferFrames = audio_settings::kDefaultBufferFrames; // device buffer length in frames
  int maxVoices = audio_settings::kDefaultMaxVoices;       // clips sounding at once
};

class AudioMixer : public System {
 public:
  explicit AudioMixer(AudioMixerDef def = {});
  ~AudioMixer() override;

  bool silent() const { return output_->silent(); }  // true on the silent back end
  int sampleRate() const { return core_->outputRate(); }

  // ---- All sound at once
  void setGlobalMute(bool muted);          // silences everything; play positions run on
  bool globalMute() const { return globalMute_; }
  void setListenerVolume(float volume);    // 0..1, multiplies every source
  float listenerVolume() const { return listenerVolume_; }

  // ---- For sound sources
  SourceId newSourceId() { return nextSource_++; }
  // Starts a clip for a source at the source's gain (volume, 0 when muted) times `scale`.
  VoiceId startVoice(SourceId source, AudioClipRef clip, float sourceGain, float scale, bool loop,
                     float delaySeconds);
  void stopVoice(VoiceId voice);
  void setSourceGain(SourceId source, float gain);
  bool isVoicePlaying(VoiceId voice);     // started, not yet ended or stopped
  int playingVoiceCount();

  // What the device pulls: `frames` stereo frames, interleaved. The silent back end calls it as
  // frames pass; tests may call it directly to listen to the mix.
  void render(float* stereo, int frames) { core_->render(stereo, frames); }

  // System: the silent back end mixes the frame's real length; ended voices are collected.
  void beginFrame(float unscaledSeconds) override;

 private:
  void collectEnded();
  void sendMasterGain();

  std::unique_ptr<MixerCore> core_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<VoiceId> live_;   // voices the game believes are sounding
  std::vector<VoiceId> ended_;  // scratch for collectEnded
  VoiceId nextVoice_ = 1;
  SourceId nextSource_ = 1;
  bool globalMute_ = false;
  float listenerVolume_ = 1.0f;
};

}  // namespace platform
