#pragma once
// The part of the mixer that runs where the sound is made: on SDL's audio thread with a device,
// on the game thread with the silent back end. It owns the sounding voices and mixes them.
//
// Hand-over between the threads, without ever making the audio thread wait:
// - the game thread posts commands into an inbox under a mutex held only for a push_back;
// - each render takes the inbox with try_lock and a swap (if the lock is busy the commands wait
//   for the next buffer, about 20 ms), and publishes the voices that ended the same way;
// - a voice's clip reference goes back to the game thread with its end notice, so no clip memory
//   is ever freed on the audio thread.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace platform {

using VoiceId = uint64_t;  // 0 is no voice
using SourceId = uint32_t;

struct VoiceCommand {
  enum class Type { Play, StopVoice, SetSourceGain, SetMasterGain };
  Type type = Type::Play;
  VoiceId voice = 0;
  SourceId source = 0;
  AudioClipRef clip;         // Play
  float gain = 1.0f;         // Play, SetSourceGain: the source's volume (0 when muted); SetMasterGain
  float scale = 1.0f;        // Play: the one-shot's volume scale
  bool loop = false;         // Play
  float delaySeconds = 0.0f; // Play: silence before it starts, counted in output frames
};

class MixerCore {
 public:
  MixerCore(int outputRate, int maxVoices);
  MixerCore(const MixerCore&) = delete;
  MixerCore& operator=(const MixerCore&) = delete;

  int outputRate() const { return outputRate_; }

  // ---- Game thread
  void post(VoiceCommand command);
  // Appends the voices that ended (or were stopped or not started) since the last call.
  void collectEnded(std::vector<VoiceId>& out);

  // ---- Audio thread: writes `frames` stereo frames (interleaved floats, clamped to -1..1).
  void render(float* stereo, int frames);
  // As render, for an output nobody hears: voices advance and end exactly as render would move
  // them, but no sample is mixed.
  void advanceSilently(int frames);

 private:
  struct Voice {
    VoiceId id = 0;
    SourceId source = 0;
    AudioClipRef clip;
    double position = 0.0;  // in clip frames
    double step = 1.0;      // clip frames per output frame
    int64_t delayFrames = 0;
    float sourceGain = 1.0f;
    float scale = 1.0f;
    bool loop = false;
  };
  struct Ended {
    VoiceId id = 0;
    AudioClipRef clip;  // released on the game thread
  };

  void apply(VoiceCommand& command);
  void endVoice(size_t index);
  // Adds one voice into the buffer; false once it has ended.
  bool mixVoice(Voice& v, float* stereo, int frames);
  static bool advanceVoice(Voice& v, int frames);  // mixVoice's walk without the samples
  void takeCommands();
  void publishEnded();

  const int outputRate_;
  const size_t maxVoices_;

  std::mutex handOver_;                 // guards inbox_ and published_ only
  std::vector<VoiceCommand> inbox_;     // game -> audio
  std::vector<Ended> published_;        // audio -> game

  // Audio-thread state.
  std::vector<VoiceCommand> working_;
  std::vector<Voice> voices_;
  std::vector<Ended> ended_;
  float masterGain_ = 1.0f;

  std::vector<Ended> collected_;        // game thread scratch
};

}  // namespace platform
