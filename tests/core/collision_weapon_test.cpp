// The weapon hit component: the arithmetic of a hit (strength by speed, clip choice, team remap of
// masks and layers) as tables, then hits in headless scenes with real bodies.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/hit_rules.hpp"
#include "core/layers.hpp"
#include "platform/runtime/random.hpp"

namespace core {
namespace {

using layers::bit;

// ---- Hit strength: s and e against c = |velocity|^2, worked by hand.
struct StrengthCase {
  float c;  // squared speed
  float s;  // hit strength
  float e;  // knock-back strength (s capped at 200)
};

TEST(HitStrength, FollowsTheThreePiecesAndTheCap) {
  const std::vector<StrengthCase> cases = {
      {0.0f, 0.0f, 0.0f},          // resting weapon: 3 c
      {10.0f, 30.0f, 30.0f},       // 0.5 c + 41 = 46 < 49, so 3 c
      {15.9f, 47.7f, 47.7f},       // just below the jump
      {16.0f, 49.0f, 49.0f},       // 0.5 c + 41 = 49 is not below 49
      {100.0f, 91.0f, 91.0f},
      {238.0f, 160.0f, 160.0f},    // 160 is not above 160
      {239.0f, 151.7f, 151.7f},    // 160.5 > 160: 0.3 c + 80, a drop
      {400.0f, 200.0f, 200.0f},    // the cap is reached
      {1000.0f, 380.0f, 200.0f},   // s goes on, e stays capped
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "c = " << t.c);
    EXPECT_FLOAT_EQ(hitStrength(t.c), t.s);
    EXPECT_FLOAT_EQ(knockBackStrength(t.c), t.e);
  }
}

// ---- Clip choice: r in [0, n), then an index in [0, r).
TEST(ClipChoice, NeverPicksTheLastClipAndFavoursLowIndices) {
  platform::Random rng(1234);
  EXPECT_EQ(pickClipIndex(0, rng), -1);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(pickClipIndex(1, rng), 0);
  for (int i = 0; i < 500; ++i) EXPECT_EQ(pickClipIndex(2, rng), 0);  // index 1 never plays

  std::array<int, 4> counts{};
  for (int i = 0; i < 4000; ++i) {
    const int index = pickClipIndex(4, rng);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++counts[static_cast<size_t>(index)];
  }
  EXPECT_EQ(counts[3], 0);
  // P(0) = 1/4 + 1/4 + 1/4 * 1/2 + 1/4 * 1/3 (r = 0, 1, 2, 3) = 17/24; P(1) = 5/24; P(2) = 2/24.
  EXPECT_GT(counts[0], counts[1]);
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], 0);
}

// ---- Team remap of collider masks.
struct MaskCase {
  const char* what;
  uint32_t authored;
  int team;
  uint32_t expected;
};

TEST(TeamMask, RemapsEnemyAndOwnTeamMasksAndLeavesTheRest) {
  const uint32_t ground = bit(layers::kGround);  // a bit outside the quadruple, never touched
  const uint32_t b0 = bit(8), b1 = bit(11), b2 = bit(22), b3 = bit(23);
  const uint32_t enemiesOf0 = b1 | b2 | b3 | ground;
  const uint32_t team0 = b0 | ground;
  const std::vector<MaskCase> cases = {
      {"enemies, team 0 unchanged", enemiesOf0, 0, enemiesOf0},
      {"enemies, team 1", enemiesOf0, 1, b0 | b2 | b3 | ground},
      {"enemies, team 2", enemiesOf0, 2, b0 | b1 | b3 | ground},
      {"enemies, team 3", enemiesOf0, 3, b0 | b1 | b2 | ground},
      {"enemies, team outside 0-3 reaches all four", enemiesOf0, 7, b0 | b1 | b2 | b3 | ground},
      {"team 1 alone counts as enemies of 0", b1, 2, b0 | b1 | b3},
      {"own team, team 0 unchanged", team0, 0, team0},
      {"own team, team 1", team0, 1, b1 | ground},
      {"own team, team 2", team0, 2, b2 | ground},
      {"own team, team 3", team0, 3, b3 | ground},
      {"own team, team outside 0-3 reaches none", team0 | b2, -1, ground},
      {"both team-0 and team-1 bits: unchanged", b0 | b1 | ground, 2, b0 | b1 | ground},
      {"neither bit: unchanged", b2 | b3 | ground, 1, b2 | b3 | ground},
      {"empty mask: unchanged", 0u, 3, 0u},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(remapTeamMask(t.authored, layers::kBody, t.team), t.expected);
  }
}

TEST(TeamMask, RemappingARemappedMaskAppliesTheRuleAgain) {
  const uint32_t enemiesOf0 = bit(11) | bit(22) | bit(23);
  const uint32_t once = remapTeamMask(enemiesOf0, layers::kBody, 1);  // 8, 22, 23
  EXPECT_EQ(once, bit(8) | bit(22) | bit(23));
  // Now it holds team 0's bit without team 1's: read as "team 0 itself", so only team 1 remains.
  EXPECT_EQ(remapTeamMask(once, layers::kBody, 1), bit(11));
}

TEST(TeamMask, AllKindsRemapsBodyWeaponAndPoweredQuadruplesIndependently) {
  // A blast authored for team 0: hits enemy bodies (11, 22, 23), its own team's weapons (9) and
  // both team-0 and team-1 powered layers (18, 19: left alone), plus ground (10).
  const uint32_t authored = bit(11) | bit(22) | bit(23) | bit(9) | bit(18) | bit(19) | bit(10);
  EXPECT_EQ(remapTeamMaskAllKinds(authored, 0), authored);
  EXPECT_EQ(remapTeamMaskAllKinds(authored, 2),
            bit(8) | bit(11) | bit(23) | bit(24) | bit(18) | bit(19) | bit(10));
}

// ---- Team layers of team-0 parts, and the wall-collision step's weapon-to-powered table.
TEST(TeamLayers, Team0LayersFollowTheTeamAndOthersStay) {
  struct Case {
    int layer, team, expected;
  };
  const std::vector<Case> cases = {
      {8, 0, 8},   {8, 1, 11},  {8, 2, 22},  {8, 3, 23},    // body
      {9, 0, 9},   {9, 1, 12},  {9, 2, 24},  {9, 3, 25},    // weapon
      {18, 0, 18}, {18, 1, 19}, {18, 2, 26}, {18, 3, 27},   // powered
      {11, 2, 11}, {10, 1, 10}, {20, 3, 20}, {0, 1, 0},     // not team-0 layers
      {8, 4, 8},   {9, -1, 9},                              // team outside 0-3
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "layer " << t.layer << " team " << t.team);
    EXPECT_EQ(teamLayerOf(t.layer, t.team), t.expected);
  }
  const std::vector<std::array<int, 2>> powered = {
      {9, 18}, {12, 19}, {24, 26}, {25, 27}, {20, 20}, {18, 18}, {8, 8}, {0, 0}};
  for (const auto& [from, to] : powered) EXPECT_EQ(poweredLayerOfWeaponLayer(from), to) << from;
}

TEST(BurstColour, ByTeamAndNoneOutside) {
  EXPECT_EQ(burstColorOfTeam(0), (platform::Color{0, 1, 1, 1}));
  EXPECT_EQ(burstColorOfTeam(1), (platform::Color{1, 1, 0, 1}));
  EXPECT_EQ(burstColorOfTeam(2), (platform::Color{0, 1, 0, 1}));
  EXPECT_EQ(burstColorOfTeam(3), (platform::Color{1, 0, 1, 1}));
  EXPECT_FALSE(burstColorOfTeam(4).has_value());
}

}  // namespace
}  // namespace core
