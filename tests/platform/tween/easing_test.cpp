#include "platform/tween/easing.hpp"

#include <gtest/gtest.h>

#include "easing_table.hpp"

namespace {

using platform::Ease;
using platform::ease;

TEST(Easing, EveryCurveMatchesItsClosedFormAndKeepsItsEnds) {
  for (const auto& row : easing_table::kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_FLOAT_EQ(ease(row.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease(row.ease, 1.0f), 1.0f);
    EXPECT_NEAR(ease(row.ease, 0.25f), row.at[0], 2e-6f);
    EXPECT_NEAR(ease(row.ease, 0.5f), row.at[1], 2e-6f);
    EXPECT_NEAR(ease(row.ease, 0.75f), row.at[2], 2e-6f);
  }
}

TEST(Easing, ProgressOutsideTheTweenIsClamped) {
  EXPECT_FLOAT_EQ(ease(Ease::OutBack, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(ease(Ease::InElastic, 1.5f), 1.0f);
}

// The in-out forms must join without a jump at the middle, where the two halves meet (circ is
// steepest there: its gap grows with the square root of the distance).
TEST(Easing, InOutCurvesAreContinuousAtTheMiddle) {
  for (const auto& row : easing_table::kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(ease(row.ease, 0.499999f), ease(row.ease, 0.500001f), 5e-3f);
  }
}

}  // namespace
