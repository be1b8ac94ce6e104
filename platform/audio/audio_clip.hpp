#pragma once
// A sound clip: PCM samples (floats, -1..1) in one or two channels at a sample rate. Clips are
// shared, never changed once made: sources and the mixer's audio thread hold them by shared_ptr.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // `samples` are interleaved (left, right, left, ...) for two channels. An invalid channel count
  // or rate gives an empty clip (logged); a partial last frame is dropped.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }       // 1 mono, 2 stereo
  int sampleRate() const { return sampleRate_; }   // frames per second
  int frames() const { return frames_; }           // samples per channel
  float length() const;                            // seconds
  const std::vector<float>& samples() const { return samples_; }  // interleaved

 private:
  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 1;
  int frames_ = 0;
  std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
