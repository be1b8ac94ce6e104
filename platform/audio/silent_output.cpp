// The silent back end: moves the voices on as real time passes, so they end after their clip's
// length exactly as they would on a device, and replays are exact; nothing is mixed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_output.hpp"
#include "platform/audio/mixer_core.hpp"

namespace platform {
namespace {

class SilentOutput : public AudioOutput {
 public:
  explicit SilentOutput(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 1) {}

  int sampleRate() const override { return rate_; }
  bool silent() const override { return true; }
  void start(MixerCore& core) override { core_ = &core; }

  void advance(float seconds) override {
    if (!core_ || !(seconds > 0.0f)) return;
    // Whole frames only; the fraction carries into the next call so no time is lost.
    owed_ += static_cast<double>(seconds) * rate_;
    auto frames = static_cast<long long>(std::floor(owed_));
    owed_ -= static_cast<double>(frames);
    while (frames > 0) {
      int n = static_cast<int>(std::min<long long>(frames, kChunk));
      core_->advanceSilently(n);
      frames -= n;
    }
  }

 private:
  static constexpr int kChunk = 1024;
  int rate_;
  MixerCore* core_ = nullptr;
  double owed_ = 0.0;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSilentOutput(int sampleRate) { return std::make_unique<SilentOutput>(sampleRate); }

}  // namespace platform
