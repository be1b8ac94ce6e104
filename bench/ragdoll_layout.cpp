/*
 * Holds the constant table that both benchmark scenes walk from first row to last, making one body
 * per row.
 */
#include "bench/ragdoll_layout.hpp"

namespace bench {

const std::array<PartLayout, kPartCount>& ragdollLayout() {
  // A parent must stand in an earlier row, because the builders look it up among the bodies made
  // so far: hand1 names row 3, lowerArm1, which names row 2, upperArm1, which names row 0, the
  // torso.
  static const std::array<PartLayout, kPartCount> parts = {{
      {"torso", 0.0f, 1.35f, 0.30f, 0.70f, -1, 0.0f, 0.0f, 0.0f, 0.0f},
      {"head", 0.0f, 1.85f, 0.15f, 0.0f, 0, 0.0f, 1.70f, -25.0f, 25.0f},
      {"upperArm1", -0.23f, 1.45f, 0.12f, 0.50f, 0, -0.23f, 1.68f, -90.0f, 90.0f},
      {"lowerArm1", -0.23f, 1.00f, 0.10f, 0.40f, 2, -0.23f, 1.20f, -90.0f, 0.0f},
      {"hand1", -0.23f, 0.75f, 0.07f, 0.0f, 3, -0.23f, 0.80f, -30.0f, 30.0f},
      {"upperArm2", 0.23f, 1.45f, 0.12f, 0.50f, 0, 0.23f, 1.68f, -90.0f, 90.0f},
      {"lowerArm2", 0.23f, 1.00f, 0.10f, 0.40f, 5, 0.23f, 1.20f, 0.0f, 90.0f},
      {"hand2", 0.23f, 0.75f, 0.07f, 0.0f, 6, 0.23f, 0.80f, -30.0f, 30.0f},
      {"thigh1", -0.08f, 0.75f, 0.14f, 0.50f, 0, -0.08f, 1.00f, -50.0f, 50.0f},
      {"shin1", -0.08f, 0.25f, 0.12f, 0.50f, 8, -0.08f, 0.50f, 0.0f, 90.0f},
      {"thigh2", 0.08f, 0.75f, 0.14f, 0.50f, 0, 0.08f, 1.00f, -50.0f, 50.0f},
      {"shin2", 0.08f, 0.25f, 0.12f, 0.50f, 10, 0.08f, 0.50f, 0.0f, 90.0f},
  }};
  return parts;
}

}  // namespace bench
