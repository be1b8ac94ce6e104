// The random generator's ranges and replay, and keyframe curves.
#include <gtest/gtest.h>

#include "platform/runtime/curve.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/random.hpp"

namespace platform {
namespace {

TEST(RandomTest, IntegerRangeIsHalfOpenFloatRangeIsClosedAndSeedsReplay) {
  Random r(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    sawLow |= v == 2;
    sawHigh |= v == 4;
    float f = r.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 3), 5);
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(CurveTest, HermiteSegmentsHitKeysUseTangentsAndClampOutside) {
  Curve line = Curve::linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_FLOAT_EQ(line.evaluate(1.0f), 2.0f);
  EXPECT_FLOAT_EQ(line.evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.evaluate(3.0f), 4.0f);
  Curve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);    // smoothstep midpoint
  EXPECT_NEAR(flat.evaluate(0.25f), 0.15625f, 1e-6f);
  int idx = flat.addKey({0.5f, 2.0f, 0.0f, 0.0f});
  EXPECT_EQ(idx, 1);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 2.0f);
  flat.removeKey(1);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Curve::constant(3.0f).evaluate(10.0f), 3.0f);
}

TEST(MathTest, AngleHelpers) {
  EXPECT_FLOAT_EQ(wrapAngle(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(wrapAngle(-180.0f), 180.0f);
  EXPECT_FLOAT_EQ(wrapAngle360(-90.0f), 270.0f);
  EXPECT_NEAR(Vec2::signedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
}

}  // namespace
}  // namespace platform
