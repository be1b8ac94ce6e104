// The release rule every controller fires by, on its own: what arms, what fires, what waits.
#include <gtest/gtest.h>

#include "weapons/shared/release_rule.hpp"

namespace weapons {
namespace {

// Feeds single steps to releaseStep and checks both its answer and the armed flag it updates.
// Arming and firing take separate steps: a push sets the flag, and a later step with the stick at
// zero fires and clears it.
struct ReleaseCase {
  const char* name;
  float stickSqr;
  int cooldown;
  int startLock;
  bool touching;
  bool armedBefore;
  bool fires;
  bool armedAfter;
};

// The stick value is a squared length, so the threshold of 0.2 is a push of about 0.45. Both
// counters count as run out at zero or below, hence -5 and -3 still arm. A resting finger holds
// back the shot but not the arming.
TEST(ReleaseRuleTest, ArmsOnAPushWhileReadyAndFiresOnlyOnAnExactlyZeroStickWithoutFinger) {
  const ReleaseCase cases[] = {
      {"push while ready arms", 1.0f, 0, 0, true, false, false, true},
      {"push at the threshold arms", 0.2f, -5, -3, false, false, false, true},
      {"push just below the threshold does not", 0.19f, 0, 0, false, false, false, false},
      {"push while cooling does not arm", 1.0f, 1, 0, false, false, false, false},
      {"push during the start lock does not arm", 1.0f, 0, 1, false, false, false, false},
      {"released and armed fires", 0.0f, 0, 0, false, true, true, false},
      {"released with a finger resting keeps waiting", 0.0f, 0, 0, true, true, false, true},
      {"near the centre neither fires nor disarms", 0.01f, 0, 0, false, true, false, true},
      {"released while cooling keeps the arm", 0.0f, 3, 0, false, true, false, true},
      {"released without a push does nothing", 0.0f, 0, 0, false, false, false, false},
  };
  for (const ReleaseCase& c : cases) {
    bool armed = c.armedBefore;
    EXPECT_EQ(releaseStep(c.stickSqr, c.cooldown, c.startLock, c.touching, armed), c.fires) << c.name;
    EXPECT_EQ(armed, c.armedAfter) << c.name;
  }
}

}  // namespace
}  // namespace weapons
