/*
 * Checks the format of a clip once, at construction, and trims its samples to whole frames.
 */
#include "platform/audio/audio_clip.hpp"

#include "platform/audio/audio_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)) {
  // Returning here keeps the defaults of 0 frames at rate 1, so length() gives 0 and does not
  // divide by zero.
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    log::error(std::string(audio_settings::kBadClip) + name_);
    return;
  }
  channels_ = channels;
  sampleRate_ = sampleRate;
  // Seven stereo samples make 3 frames, and the resize keeps 6 samples.
  frames_ = static_cast<int>(samples.size() / static_cast<size_t>(channels));
  samples.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels));
  samples_ = std::move(samples);
}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

}  // namespace platform
