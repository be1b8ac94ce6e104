#include "platform/audio/clip_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace platform;

constexpr int kRate = 11025;

int zeroCrossings(const AudioClip& clip, int from, int to) {
  const auto& s = clip.samples();
  int count = 0;
  for (int i = from + 1; i < to; ++i)
    if ((s[static_cast<size_t>(i - 1)] < 0.0f) != (s[static_cast<size_t>(i)] < 0.0f)) ++count;
  return count;
}

// The loudest sample within +-5 ms of a time: the wave's envelope there.
float peakAround(const AudioClip& clip, float seconds) {
  int centre = static_cast<int>(seconds * static_cast<float>(clip.sampleRate()));
  int half = clip.sampleRate() / 200;
  float peak = 0.0f;
  for (int i = std::max(0, centre - half); i < std::min(clip.frames(), centre + half); ++i)
    peak = std::max(peak, std::abs(clip.samples()[static_cast<size_t>(i)]));
  return peak;
}

// The logo blip's curves.
Curve logoVolume() { return Curve({{0.0f, 1.163155f, 0.0f, -1.0f}, {0.3098361f, 0.0f}, {0.5f, 0.003524712f}}); }
Curve logoFrequency() {
  return Curve({{0.000819672f, 0.007666667f}, {0.01065573f, 0.002424242f}, {0.02704918f, 0.007454545f},
                {0.03770492f, 0.002575758f}, {0.052459f, 0.007090909f}, {0.06885245f, 0.002939394f},
                {0.0819672f, 0.006727273f}, {0.1040983f, 0.003181818f}, {0.1188525f, 0.006212121f},
                {0.145082f, 0.004151515f}, {0.1893443f, 0.005636364f}});
}

TEST(ClipGenerator, LogoBlipLastsAsLongAsItsVolumeCurveAndFollowsIt) {
  AudioClipRef clip = generateClip("logo", logoVolume(), logoFrequency(), {0.1f, 0.0f, 0.0f}, kRate);
  EXPECT_EQ(clip->name(), "logo");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleRate(), kRate);
  EXPECT_EQ(clip->frames(), 5513);  // ceil(0.5 s x 11025)
  EXPECT_FLOAT_EQ(clip->samples()[0], 0.0f);  // a sine starts at zero: no click
  float loudest = 0.0f;
  for (float s : clip->samples()) loudest = std::max(loudest, std::abs(s));
  EXPECT_LE(loudest, 1.163155f + 1e-6f);
  EXPECT_GT(peakAround(*clip, 0.01f), 1.0f);     // loud at the start
  EXPECT_LT(peakAround(*clip, 0.3098f), 0.02f);  // silent where the volume curve reaches 0
  // One wave lasts between 0.0024 and 0.0077 s, so 0.19 s hold between 49 and 157 crossings.
  int crossings = zeroCrossings(*clip, 0, static_cast<int>(0.19f * kRate));
  EXPECT_GE(crossings, 49);
  EXPECT_LE(crossings, 157);
}

TEST(ClipGenerator, FrequencyCurveSetsTheLengthOfOneWave) {
  struct Case {
    float waveSeconds;
    int crossings;  // two per wave over 0.4 s
  } cases[] = {{0.01f, 80}, {0.0025f, 320}, {0.007666667f, 104}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waveSeconds);
    AudioClipRef clip = generateClip("tone", Curve::linear(0.0f, 0.5f, 0.4f, 0.5f), Curve::constant(c.waveSeconds), {}, kRate);
    EXPECT_EQ(clip->frames(), 4410);
    EXPECT_NEAR(zeroCrossings(*clip, 0, clip->frames()), c.crossings, 1);
  }
}

TEST(ClipGenerator, PitchGlidesWithTheFrequencyCurve) {
  // Waves shorten linearly from 0.01 s to 0.0025 s over 1 s. Waves in a half are the integral of
  // 1 / length: (1 / 0.0075) ln(0.01 / 0.00625) = 62.7 in the first, ln(0.00625 / 0.0025) / 0.0075
  // = 122.2 in the second.
  AudioClipRef clip = generateClip("glide", Curve::linear(0.0f, 1.0f, 1.0f, 1.0f), Curve::linear(0.0f, 0.01f, 1.0f, 0.0025f), {}, kRate);
  int first = zeroCrossings(*clip, 0, kRate / 2), second = zeroCrossings(*clip, kRate / 2, kRate);
  EXPECT_NEAR(first, 125, 2);
  EXPECT_NEAR(second, 244, 2);
}

TEST(ClipGenerator, EnvelopeFollowsTheVolumeCurve) {
  AudioClipRef clip = generateClip("fade", Curve::linear(0.0f, 1.0f, 0.4f, 0.0f), Curve::constant(0.0025f), {}, kRate);
  for (float t : {0.05f, 0.2f, 0.35f}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(peakAround(*clip, t), 1.0f - t / 0.4f, 0.02f);
  }
}

TEST(ClipGenerator, VibratoWobblesTheAmplitudeFromItsStart) {
  Curve loud = Curve::linear(0.0f, 1.0f, 0.4f, 1.0f);
  AudioClipRef clip = generateClip("wobble", loud, Curve::constant(0.001f), {0.1f, 1.0f, 0.1f}, kRate);
  EXPECT_NEAR(peakAround(*clip, 0.05f), 1.0f, 0.01f);  // before it begins
  EXPECT_LT(peakAround(*clip, 0.15f), 0.05f);          // half a period in: the trough
  EXPECT_NEAR(peakAround(*clip, 0.2f), 1.0f, 0.01f);   // a whole period in: full again
  // No depth (the logo's vibrato) changes nothing.
  AudioClipRef plain = generateClip("plain", loud, Curve::constant(0.001f), {}, kRate);
  AudioClipRef still = generateClip("still", loud, Curve::constant(0.001f), {0.1f, 0.0f, 0.0f}, kRate);
  EXPECT_EQ(plain->samples(), still->samples());
}

TEST(ClipGenerator, EmptyVolumeCurveGivesAnEmptyClip) {
  EXPECT_EQ(generateClip("none", Curve(), Curve::constant(0.01f), {}, kRate)->frames(), 0);
}

}  // namespace
