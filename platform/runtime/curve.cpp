/*
 * Keeps keys in ascending time order and blends between the two that surround the asked time. The
 * constructor sorts once and later edits insert in place, because the binary search in evaluate
 * relies on that order.
 */
#include "platform/runtime/curve.hpp"

#include <algorithm>

namespace platform {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::constant(float value) { return Curve({{0.0f, value, 0.0f, 0.0f}}); }

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time; dt scales them to the segment's 0..1 range.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int Curve::addKey(CurveKey key) {
  // A key goes after existing ones with the same time.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  int index = static_cast<int>(it - keys_.begin());
  keys_.insert(it, key);
  return index;
}

void Curve::moveKey(int index, CurveKey key) {
  if (index < 0 || index >= length()) return;
  // The moved key may end up at another index, which is not reported.
  keys_.erase(keys_.begin() + index);
  addKey(key);
}

void Curve::removeKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

}  // namespace platform
