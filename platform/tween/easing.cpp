// The usual closed forms. Back overshoots by the classic 1.70158 (about 10 %); elastic rings with
// a period of a third of the tween (a quarter and a half of that for the in-out form); bounce is
// four parabolic hops of falling height. Each in-out form runs the in curve over the first half
// and the out curve over the second.
#include "platform/tween/easing.hpp"

#include <cmath>

#include "platform/runtime/math.hpp"

namespace platform {
namespace {

constexpr float kBack = 1.70158f;
// About 2.595. A whole back curve with this constant would overshoot by about 20 %; each half of
// the in-out form is scaled by one half, which brings it back to about 10 %.
constexpr float kBackInOut = kBack * 1.525f;
// An angular factor, not a duration: multiplied by 10t it completes a turn each time t grows by
// 0.3. The in-out factor is multiplied by 20t and completes one every 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Polynomial families: in = t^n, out = 1 - (1 - t)^n.
float inPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float outPow(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
float inOutPow(float t, int n) {
  // The factor 2^(n-1) makes the first half end at 0.5, where the second starts. For n = 3, t =
  // 0.25 gives 4 * 0.015625 = 0.0625.
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * inPow(t, n)
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

}  // namespace

float ease(Ease curve, float t) {
  // Keeps the square roots of the circular curves off negative arguments, and pins late or early
  // times to the end values.
  t = clampf(t, 0.0f, 1.0f);
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InQuint: return inPow(t, 5);
    case Ease::OutQuint: return outPow(t, 5);
    case Ease::InOutQuint: return inOutPow(t, 5);
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    // The formula alone gives 2^-10, about 0.001, at t = 0, so the exact start is returned
    // separately.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    // Dips below 0 on the way (about -0.088 at t = 0.5), so callers must accept results outside
    // 0..1.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) return (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f;
      float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1 on a peak.
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      // At t = 0.5 the phase is -1.125 * 2pi / 4.5 = -pi/2, so both halves give 0.5 and join
      // without a jump.
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) / 2.0f
                 : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) / 2.0f + 1.0f;
    // The out curve mirrored in both time and value.
    case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // A curve value that matches no case acts as linear on the clamped t.
  return t;
}

}  // namespace platform
