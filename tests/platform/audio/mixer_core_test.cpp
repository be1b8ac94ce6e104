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

}  // namespace
