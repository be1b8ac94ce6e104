#pragma once
// Where the mixed sound goes. Two back ends share this interface: the sound device (SDL's audio
// thread pulls buffers from the mixer) and the silent one (tests, CI, machines without sound),
// which mixes on the game thread as the frames pass so that play positions and endings stay true.
#include <memory>

namespace platform {

class MixerCore;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int sampleRate() const = 0;   // output frames per second
  virtual bool silent() const = 0;
  // Starts pulling from `core`, which outlives the output.
  virtual void start(MixerCore& core) = 0;
  // The game's real time moved on by `seconds` (the silent back end mixes that much).
  virtual void advance(float /*seconds*/) {}
};

// The silent back end at the given rate.
std::unique_ptr<AudioOutput> makeSilentOutput(int sampleRate);
// The sound device, or null when there is none or the driver is the dummy one (logged).
std::unique_ptr<AudioOutput> openDeviceOutput(int sampleRate, int bufferFrames);

}  // namespace platform
