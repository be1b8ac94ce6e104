/*
 * Plays one main clip and a list of one-shots as mixer voices that share a single source id, so
 * one gain change reaches them all. The id is taken at the first play, and the voice ids are kept
 * to stop or query them later.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/audio_mixer.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

AudioMixer* AudioSource::mixer() const {
  // Cached once found; while there is none, each call looks again, so a mixer added later is
  // picked up.
  if (!mixer_) mixer_ = world().system<AudioMixer>();
  return mixer_;
}

void AudioSource::setVolume(float volume) {
  volume_ = clampf(volume, 0.0f, 1.0f);
  // Before the first play there is no source to update; the stored volume goes out with the voice
  // when it starts.
  if (id_ != 0 && mixer()) mixer()->setSourceGain(id_, gain());
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (id_ != 0 && mixer()) mixer()->setSourceGain(id_, gain());
}

void AudioSource::play() { playDelayed(0.0f); }

void AudioSource::playDelayed(float seconds) {
  AudioMixer* m = mixer();
  if (!m || !isActiveAndEnabled()) return;
  if (id_ == 0) id_ = m->newSourceId();
  m->stopVoice(main_);
  // With no clip set this returns 0, so the old sound has stopped and isPlaying() is false.
  main_ = m->startVoice(id_, clip_, gain(), 1.0f, loop_, seconds);
}

void AudioSource::stop() {
  AudioMixer* m = mixer();
  if (!m || id_ == 0) return;
  m->stopVoice(main_);  // forgotten at once, so isPlaying turns false in this call
  for (VoiceId v : oneShots_) m->stopVoice(v);
  main_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioMixer* m = mixer();
  return m && m->isVoicePlaying(main_);
}

void AudioSource::playOneShot(AudioClipRef clip, float volumeScale) {
  AudioMixer* m = mixer();
  if (!m || !isActiveAndEnabled()) return;
  if (id_ == 0) id_ = m->newSourceId();
  // Drop the one-shots that have ended, so the list stays as short as what is sounding.
  std::erase_if(oneShots_, [m](VoiceId v) { return !m->isVoicePlaying(v); });
  // The scale travels apart from the source gain, so later volume changes keep it: volume 0.5 with
  // scale 0.8 sounds at 0.4. Negative scales become 0.
  VoiceId v = m->startVoice(id_, std::move(clip), gain(), std::max(volumeScale, 0.0f), false, 0.0f);
  if (v) oneShots_.push_back(v);
}

bool AudioSource::isPlayingOneShot() const {
  AudioMixer* m = mixer();
  if (!m) return false;
  std::erase_if(oneShots_, [m](VoiceId v) { return !m->isVoicePlaying(v); });
  return !oneShots_.empty();
}

void AudioSource::onDisabled() { stop(); }

}  // namespace platform
