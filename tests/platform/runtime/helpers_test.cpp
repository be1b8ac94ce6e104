// The random generator's ranges and replay, keyframe curves, and log lines with a number.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/curve.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/random.hpp"

namespace platform {
namespace {

// Exercises small runtime helpers one at a time: seeded random ranges, keyframe curves, angle
// wrapping and the text of log lines. The tests compare results with figures worked by hand or
// with std::to_string. The log test alone replaces state that outlives it, the log sink, so it has
// to reset the sink before the list its lambda captured goes out of scope.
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
  // A key holds a time, a value and two tangents. With flat tangents the segment is 3t^2 - 2t^3,
  // so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
  Curve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);    // smoothstep midpoint
  EXPECT_NEAR(flat.evaluate(0.25f), 0.15625f, 1e-6f);
  // The key is placed by its time, between 0 and 1, hence index 1.
  int idx = flat.addKey({0.5f, 2.0f, 0.0f, 0.0f});
  EXPECT_EQ(idx, 1);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 2.0f);
  flat.removeKey(1);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Curve::constant(3.0f).evaluate(10.0f), 3.0f);
}

TEST(MathTest, AngleHelpers) {
  EXPECT_FLOAT_EQ(wrapAngle(190.0f), -170.0f);
  // The range leaves out -180 and includes 180, so a half turn has one spelling.
  EXPECT_FLOAT_EQ(wrapAngle(-180.0f), 180.0f);
  EXPECT_FLOAT_EQ(wrapAngle360(-90.0f), 270.0f);
  EXPECT_NEAR(Vec2::signedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
}

TEST(LogTest, ALineWithANumberReadsAsTheTextFollowedByTheNumbersStandardSpelling) {
  std::vector<std::pair<log::Level, std::string>> lines;
  log::setSink([&](log::Level level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
  const std::string longText(400, 'x');  // longer than the line buffer
  log::info("power ", 2);
  log::warning("spin ", 1.5f);
  // LLONG_MIN has no positive counterpart in long long, so formatting by negating first would
  // overflow here.
  log::error("", LLONG_MIN);
  log::info("gain ", -0.000001);
  log::info(longText, 7u);
  log::setSink(nullptr);
  const std::vector<std::pair<log::Level, std::string>> expected = {
      {log::Level::Info, "power 2"},
      {log::Level::Warning, "spin " + std::to_string(1.5f)},
      {log::Level::Error, std::to_string(LLONG_MIN)},
      {log::Level::Info, "gain " + std::to_string(-0.000001)},
      {log::Level::Info, longText + "7"},
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace platform
