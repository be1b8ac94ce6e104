/*
 * Game-side half of the mixer: it turns calls into commands posted to the core and keeps its own
 * list of live voices, so questions about playback are answered from that list. Voices enter the
 * list when started and leave when stopped or when the core reports them ended.
 */
#include "platform/audio/audio_mixer.hpp"

#include <algorithm>

#include "platform/runtime/math.hpp"

namespace platform {

AudioMixer::AudioMixer(AudioMixerDef def) {
  if (def.useDevice) output_ = openDeviceOutput(def.sampleRate, def.bufferFrames);
  if (!output_) output_ = makeSilentOutput(def.sampleRate);
  // Uses the output's rate, not the requested one, since a device may open at another.
  core_ = std::make_unique<MixerCore>(output_->sampleRate(), def.maxVoices);
  live_.reserve(static_cast<size_t>(std::max(def.maxVoices, 1)) * 2);
  ended_.reserve(live_.capacity());
  // Comes last because a device's audio thread may start calling into the core at once.
  output_->start(*core_);
}

// The output goes first: closing the device waits for the audio thread to leave the core.
AudioMixer::~AudioMixer() { output_.reset(); }

void AudioMixer::sendMasterGain() {
  VoiceCommand c;
  c.type = VoiceCommand::Type::SetMasterGain;
  // Muting sends 0 but leaves listenerVolume_ alone, so unmuting restores the volume, including
  // one set while muted.
  c.gain = globalMute_ ? 0.0f : listenerVolume_;
  core_->post(std::move(c));
}

void AudioMixer::setGlobalMute(bool muted) {
  globalMute_ = muted;
  sendMasterGain();
}

void AudioMixer::setListenerVolume(float volume) {
  listenerVolume_ = clampf(volume, 0.0f, 1.0f);
  sendMasterGain();
}

VoiceId AudioMixer::startVoice(SourceId source, AudioClipRef clip, float sourceGain, float scale, bool loop,
                               float delaySeconds) {
  // Id 0 means no voice; stopVoice() and isVoicePlaying() accept it and do nothing or answer
  // false.
  if (!clip || clip->frames() == 0) return 0;
  VoiceCommand c;
  c.type = VoiceCommand::Type::Play;
  c.voice = nextVoice_++;
  c.source = source;
  c.clip = std::move(clip);
  c.gain = sourceGain;
  c.scale = scale;
  c.loop = loop;
  c.delaySeconds = delaySeconds;
  VoiceId id = c.voice;
  live_.push_back(id);
  core_->post(std::move(c));
  return id;
}

void AudioMixer::stopVoice(VoiceId voice) {
  if (voice == 0) return;
  // Forgotten before the core handles the command, so isVoicePlaying() is false right after this
  // call. A later end report for the same id finds nothing to erase.
  std::erase(live_, voice);
  VoiceCommand c;
  c.type = VoiceCommand::Type::StopVoice;
  c.voice = voice;
  core_->post(std::move(c));
}

void AudioMixer::setSourceGain(SourceId source, float gain) {
  VoiceCommand c;
  c.type = VoiceCommand::Type::SetSourceGain;
  c.source = source;
  c.gain = gain;
  core_->post(std::move(c));
}

void AudioMixer::collectEnded() {
  core_->collectEnded(ended_);
  for (VoiceId id : ended_) std::erase(live_, id);
  ended_.clear();
}

bool AudioMixer::isVoicePlaying(VoiceId voice) {
  if (voice == 0) return false;
  collectEnded();
  return std::find(live_.begin(), live_.end(), voice) != live_.end();
}

int AudioMixer::playingVoiceCount() {
  collectEnded();
  return static_cast<int>(live_.size());
}

void AudioMixer::beginFrame(float unscaledSeconds) {
  // Advancing first lets voices that end in the silent mix be collected in this same frame.
  output_->advance(unscaledSeconds);
  collectEnded();
}

}  // namespace platform
