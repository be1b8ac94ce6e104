/*
 * Mixes clips into a stereo float buffer and passes commands in and end notices out between two
 * threads. A posted command waits in the inbox until a render or silent advance swaps it into the
 * working list and applies it, before any voice moves. Voices then walk through their clips, and
 * finished, stopped or refused ones gather in a list owned by the audio side. That list is
 * published at the end of the call for the game thread to collect. The mutex covers just the inbox
 * and the published list, so voices and master gain are touched from the audio side alone.
 */
#include "platform/audio/mixer_core.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// Both values are raised to at least 1, because the rate is a divisor when a voice's step is
// worked out.
MixerCore::MixerCore(int outputRate, int maxVoices)
    : outputRate_(outputRate > 0 ? outputRate : 1), maxVoices_(static_cast<size_t>(std::max(maxVoices, 1))) {
  // Room enough that the audio thread never grows a vector in normal play.
  inbox_.reserve(256);
  working_.reserve(256);
  voices_.reserve(maxVoices_);
  ended_.reserve(maxVoices_ * 4);
  published_.reserve(maxVoices_ * 4);
  collected_.reserve(maxVoices_ * 4);
}

void MixerCore::post(VoiceCommand command) {
  std::lock_guard<std::mutex> lock(handOver_);
  inbox_.push_back(std::move(command));
}

void MixerCore::collectEnded(std::vector<VoiceId>& out) {
  {
    std::lock_guard<std::mutex> lock(handOver_);
    // The scratch list was left empty by the previous call, so the swap hands the audio side an
    // empty list and the lock is not held while ids are copied or clips released.
    std::swap(published_, collected_);
  }
  for (const Ended& e : collected_) out.push_back(e.id);
  collected_.clear();  // the clip references go here, on the game thread
}

void MixerCore::endVoice(size_t index) {
  ended_.push_back({voices_[index].id, std::move(voices_[index].clip)});
  // The last voice fills the gap, so removal moves one voice at most but does not keep the order.
  // Loops that go on after ending a voice must therefore run from the back.
  voices_[index] = std::move(voices_.back());
  voices_.pop_back();
}

void MixerCore::apply(VoiceCommand& c) {
  switch (c.type) {
    case VoiceCommand::Type::Play: {
      if (!c.clip || c.clip->frames() == 0 || voices_.size() >= maxVoices_) {
        ended_.push_back({c.voice, std::move(c.clip)});  // never sounds: tell the game at once
        return;
      }
      Voice v;
      v.id = c.voice;
      v.source = c.source;
      // A 22050 Hz clip on a 44100 Hz output gets step 0.5, so each clip frame spans two output
      // frames.
      v.step = static_cast<double>(c.clip->sampleRate()) / static_cast<double>(outputRate_);
      v.delayFrames = static_cast<int64_t>(std::llround(std::max(0.0f, c.delaySeconds) * static_cast<double>(outputRate_)));
      v.sourceGain = c.gain;
      v.scale = c.scale;
      v.loop = c.loop;
      v.clip = std::move(c.clip);
      voices_.push_back(std::move(v));
      return;
    }
    case VoiceCommand::Type::StopVoice:
      for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == c.voice) { endVoice(i); return; }
      return;
    case VoiceCommand::Type::SetSourceGain:
      // Reaches just the voices already sounding; a later Play brings its own gain.
      for (Voice& v : voices_)
        if (v.source == c.source) v.sourceGain = c.gain;
      return;
    case VoiceCommand::Type::SetMasterGain: masterGain_ = c.gain; return;
  }
}

// Linear interpolation between neighbouring clip frames; a looping clip wraps to its start, a
// one-time clip holds its last frame for the final fraction.
bool MixerCore::mixVoice(Voice& v, float* stereo, int frames) {
  const AudioClip& clip = *v.clip;
  const float* s = clip.samples().data();
  const int n = clip.frames();
  const bool stereoClip = clip.channels() == 2;
  const float gain = v.sourceGain * v.scale * masterGain_;
  for (int i = 0; i < frames; ++i) {
    if (v.delayFrames > 0) {
      --v.delayFrames;
      continue;
    }
    int a = static_cast<int>(v.position);
    int b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
    float f = static_cast<float>(v.position - a);
    float left, right;
    if (stereoClip) {
      left = s[2 * a] + (s[2 * b] - s[2 * a]) * f;
      right = s[2 * a + 1] + (s[2 * b + 1] - s[2 * a + 1]) * f;
    } else {
      left = right = s[a] + (s[b] - s[a]) * f;
    }
    stereo[2 * i] += left * gain;
    stereo[2 * i + 1] += right * gain;
    v.position += v.step;
    // The fmod keeps the overshoot, so a loop does not drift: with 100 frames, position 100.5
    // becomes 0.5. It also copes with a step longer than the whole clip.
    if (v.position >= n) {
      if (!v.loop) return false;
      v.position = std::fmod(v.position, static_cast<double>(n));
    }
  }
  return true;
}

bool MixerCore::advanceVoice(Voice& v, int frames) {
  const int n = v.clip->frames();
  for (int i = 0; i < frames; ++i) {
    if (v.delayFrames > 0) {
      --v.delayFrames;
      continue;
    }
    // The same steps as mixVoice, so a voice ends on the same frame whether heard or not.
    v.position += v.step;
    if (v.position >= n) {
      if (!v.loop) return false;
      v.position = std::fmod(v.position, static_cast<double>(n));
    }
  }
  return true;
}

void MixerCore::takeCommands() {
  // When the lock is busy the working list is still empty from the last call, so the loop below
  // does nothing and the inbox keeps its order.
  if (handOver_.try_lock()) {
    std::swap(inbox_, working_);
    handOver_.unlock();
  }
  for (VoiceCommand& c : working_) apply(c);
  working_.clear();
}

void MixerCore::publishEnded() {
  if (!ended_.empty() && handOver_.try_lock()) {
    // Notices the game has not collected yet must survive, so new ones are appended to them. If
    // the lock is busy, they stay in ended_ for the next call.
    if (published_.empty()) {
      std::swap(published_, ended_);
    } else {
      for (Ended& e : ended_) published_.push_back(std::move(e));
      ended_.clear();
    }
    handOver_.unlock();
  }
}

void MixerCore::render(float* stereo, int frames) {
  if (frames <= 0) return;
  takeCommands();
  std::fill(stereo, stereo + 2 * static_cast<size_t>(frames), 0.0f);
  // Running backwards means the voice that endVoice moves into slot i has already been mixed in
  // this call, so none is skipped or mixed twice.
  for (size_t i = voices_.size(); i-- > 0;)
    if (!mixVoice(voices_[i], stereo, frames)) endVoice(i);
  for (int i = 0; i < 2 * frames; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  publishEnded();
}

void MixerCore::advanceSilently(int frames) {
  if (frames <= 0) return;
  takeCommands();
  for (size_t i = voices_.size(); i-- > 0;)
    if (!advanceVoice(voices_[i], frames)) endVoice(i);
  publishEnded();
}

}  // namespace platform
