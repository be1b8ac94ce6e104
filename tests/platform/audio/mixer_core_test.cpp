#include "platform/audio/mixer_core.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// The device case: one thread mixes buffer after buffer while the game thread starts and stops
// voices. Every voice must be reported ended exactly once and every clip handed back.
TEST(MixerCore, HandOverBetweenGameAndAudioThreadsLosesNothing) {
  MixerCore core(44100, 16);
  auto clip = std::make_shared<const AudioClip>("blip", 1, 11025, std::vector<float>(64, 0.1f));
  std::atomic<bool> running{true};
  std::thread audio([&] {
    std::vector<float> buffer(2 * 256);
    while (running.load()) core.render(buffer.data(), 256);
  });

  constexpr VoiceId kVoices = 2000;
  std::vector<VoiceId> ended;
  for (VoiceId id = 1; id <= kVoices; ++id) {
    VoiceCommand play;
    play.voice = id;
    play.source = 1;
    play.clip = clip;
    play.loop = id % 7 == 0;  // loops end only when stopped
    core.post(play);
    if (id % 7 == 0 || id % 5 == 0) {
      VoiceCommand stop;
      stop.type = VoiceCommand::Type::StopVoice;
      stop.voice = id;
      core.post(stop);
    }
    if (id % 50 == 0) {
      core.collectEnded(ended);
      std::this_thread::yield();
    }
  }
  for (int tries = 0; tries < 20000 && ended.size() < kVoices; ++tries) {
    std::this_thread::yield();
    core.collectEnded(ended);
  }
  running = false;
  audio.join();
  core.collectEnded(ended);

  std::sort(ended.begin(), ended.end());
  ASSERT_EQ(ended.size(), kVoices);
  for (VoiceId id = 1; id <= kVoices; ++id) EXPECT_EQ(ended[id - 1], id);
  EXPECT_EQ(clip.use_count(), 1);  // no voice kept a reference
}

// The silent back end only moves voices on: every voice must end on the very buffer it ends on
// when mixed, whatever its clip rate (the step through the clip), length or start delay.
TEST(MixerCore, SilentAdvanceEndsEveryVoiceOnTheBufferMixingEndsIt) {
  struct Voice {
    int clipRate;
    int clipFrames;
    float delaySeconds;
  };
  const std::vector<Voice> voices = {{44100, 300, 0.0f},  {11025, 64, 0.0f}, {22050, 1, 0.0f},
                                     {48000, 999, 0.01f}, {8000, 333, 0.002f}, {44100, 37, 0.0f}};
  auto endBuffers = [&](bool silent) {
    MixerCore core(44100, 16);
    for (size_t i = 0; i < voices.size(); ++i) {
      VoiceCommand play;
      play.voice = i + 1;
      play.clip = std::make_shared<const AudioClip>("v", 1, voices[i].clipRate,
                                                    std::vector<float>(static_cast<size_t>(voices[i].clipFrames), 0.5f));
      play.delaySeconds = voices[i].delaySeconds;
      core.post(play);
    }
    std::vector<int> endedAt(voices.size(), -1);
    std::vector<float> buffer(2 * 37);
    std::vector<VoiceId> ended;
    for (int b = 0; b < 100; ++b) {
      if (silent)
        core.advanceSilently(37);
      else
        core.render(buffer.data(), 37);
      ended.clear();
      core.collectEnded(ended);
      for (VoiceId id : ended) endedAt[id - 1] = b;
    }
    return endedAt;
  };
  const std::vector<int> mixed = endBuffers(false);
  EXPECT_EQ(std::count(mixed.begin(), mixed.end(), -1), 0);  // every voice ends inside the run
  EXPECT_EQ(endBuffers(true), mixed);
}

}  // namespace
