#include "platform/audio/clip_generator.hpp"

#include <cmath>
#include <vector>

namespace platform {

AudioClipRef generateClip(std::string name, const Curve& volume, const Curve& frequency, Vec3 vibrato,
                          int sampleRate) {
  if (sampleRate <= 0 || volume.length() == 0)
    return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate > 0 ? sampleRate : 1, std::vector<float>{});
  const double rate = sampleRate;
  const double length = std::max(0.0f, volume.keys().back().time);
  // Rounded up; the small allowance keeps a key time such as 0.4f (a hair above 0.4) from
  // adding a frame.
  const auto frames = static_cast<size_t>(std::max(0.0, std::ceil(length * rate - 1e-3)));
  const double shortestWave = 2.0 / rate;
  const bool wobbles = vibrato.x > 0.0f && vibrato.y != 0.0f;

  std::vector<float> samples(frames);
  double phase = 0.0;  // in waves
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double amplitude = volume.evaluate(static_cast<float>(t));
    if (wobbles && t >= vibrato.z) {
      double w = 0.5 - 0.5 * std::cos(2.0 * kPi * (t - vibrato.z) / vibrato.x);
      amplitude *= 1.0 - vibrato.y * w;
    }
    samples[i] = static_cast<float>(amplitude * std::sin(2.0 * kPi * phase));
    double wave = std::max<double>(frequency.evaluate(static_cast<float>(t)), shortestWave);
    phase += 1.0 / (rate * wave);
    phase -= std::floor(phase);  // keeps the sine's argument small and exact
  }
  return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace platform
