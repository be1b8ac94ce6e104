#pragma once
// Keyframe curves: keys with in and out tangents, evaluated as cubic Hermite segments. Keys can be
// edited at run time (the sound generator and the intro do).
#include <vector>

namespace platform {

struct CurveKey {
  float time = 0.0f;        // seconds (or any x unit)
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static Curve linear(float t0, float v0, float t1, float v1);
  // A constant value.
  static Curve constant(float value);

  float evaluate(float time) const;  // clamps outside the first and last key
  int addKey(CurveKey key);          // keeps keys sorted; returns the new key's index
  void moveKey(int index, CurveKey key);
  void removeKey(int index);
  const std::vector<CurveKey>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace platform
