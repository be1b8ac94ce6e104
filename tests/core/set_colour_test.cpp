// Fighter colours on the real fighter template: the colour-code alphabet, individual codes against
// team colours by mode and shared teams, joints after their parts, and codes or team numbers that
// reach past the tables.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/fighter/colour_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fighter/set_colour.hpp"
#include "platform/render/sprite.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core {
namespace {

namespace cs = colour_settings;
using platform::Color;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::string describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

TEST(ColourCodeTest, TwentyTwoSymbolsEachTheirOwnColourAndNothingElse) {
  const std::string symbols = "0123456789abcdefABCDEF";
  std::set<std::tuple<float, float, float>> seen;
  for (char c : symbols) {
    std::optional<Color> colour = codeColour(c);
    ASSERT_TRUE(colour) << c;
    EXPECT_EQ(colour->a, 1.0f) << c;
    seen.insert({colour->r, colour->g, colour->b});
  }
  EXPECT_EQ(seen.size(), symbols.size()) << "lower- and upper-case letters differ";

  const std::pair<char, Color> spots[] = {{'0', {0.4528f, 0.1728f, 0.0f, 1.0f}}, {'2', kRed},
                                          {'d', {1.0f, 0.514151f, 1.0f, 1.0f}},  {'D', {1.0f, 0.6557f, 0.45754f, 1.0f}},
                                          {'e', kWhite},                         {'F', {0.0f, 0.0f, 0.0f, 1.0f}}};
  for (auto [c, expected] : spots) EXPECT_TRUE(same(*codeColour(c), expected)) << c;

  for (char c : std::string("gGzZ -_\t#\x7f")) EXPECT_FALSE(codeColour(c)) << int(c);
  EXPECT_FALSE(codeColour('\0'));
}

// Four real fighters (slots 1 to 4) and the colouring component, started after the set-up.
class SetColourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int slot = 0; slot < 4; ++slot) fighters[slot] = arena.spawnFighter(-6.0f + 4.0f * slot, slot);
    authored = part(0, 1)->color;
  }

  // Builds the colouring component for the current store values and runs its start.
  SetColour& colour() {
    auto* c = arena.harness.world().createObject("SetColour")->addComponent<SetColour>();
    for (int slot = 0; slot < 4; ++slot) c->setFighter(slot, fighters[slot]->object());
    arena.harness.steps(1);
    return *c;
  }
  void setSlots(int mode, std::array<int, 4> types, std::array<int, 4> teams) {
    GameManager& gm = *arena.gameManager;
    gm.Mode = mode;
    gm.TypePl = types;
    gm.TeamPl = teams;
    for (int slot = 0; slot < 4; ++slot) gm.colorOf(slot) = codes[slot];
  }
  platform::Sprite* part(int slot, int k) const { return fighterPartSprites(fighters[slot]->object())[k].get(); }
  platform::Sprite* joint(int slot, int k) const { return fighterJointSprites(fighters[slot]->object())[k].get(); }
  // Every part of the slot has this colour (from part `from` on).
  void expectParts(int slot, Color expected, int from = 0, int to = cs::kPartCount) const {
    for (int k = from; k < to; ++k)
      EXPECT_TRUE(same(part(slot, k)->color, expected))
          << "slot " << slot + 1 << " part " << k << " is " << describe(part(slot, k)->color);
  }
  void expectJointsFollowParts(int slot) const {
    for (int k = 0; k < cs::kJointCount; ++k)
      EXPECT_TRUE(same(joint(slot, k)->color, part(slot, cs::kJointSource[k])->color))
          << "slot " << slot + 1 << " joint " << k;
  }

  testing::FighterArena arena;
  std::array<PlayerDirection*, 4> fighters{};
  std::array<std::string, 4> codes = {"2eeeeeeeeee", "77777777777", "aaaaaaaaaaa", "BBBBBBBBBBB"};
  Color authored;
};

TEST_F(SetColourTest, FighterCarriesElevenPartsAndElevenJointsByName) {
  for (int slot = 0; slot < 4; ++slot) {
    SpriteList parts = fighterPartSprites(fighters[slot]->object());
    SpriteList joints = fighterJointSprites(fighters[slot]->object());
    ASSERT_EQ(parts.size(), 11u);
    ASSERT_EQ(joints.size(), 11u);
    for (int k = 0; k < 11; ++k) {
      EXPECT_TRUE(parts[k]) << k;
      EXPECT_TRUE(joints[k]) << k;
    }
  }
  EXPECT_EQ(part(0, 0)->object().name, "Tete") << "the head's own disc, not its face";
}

TEST_F(SetColourTest, IndividualCodeColoursEachPartOrLeavesIt) {
  codes[0] = "2eeeeeeeeee";
  codes[1] = "2egee e?eee";  // a letter g, a space and a '?' leave their parts as authored
  setSlots(1, {0, 1, -1, -1}, {0, 1, 2, 3});
  SetColour& c = colour();
  EXPECT_FALSE(c.teamGame);
  expectParts(0, kRed, 0, 1);
  expectParts(0, kWhite, 1);
  for (int k = 0; k < cs::kPartCount; ++k) {
    const char symbol = codes[1][static_cast<std::size_t>(k)];
    const Color expected = symbol == '2' ? kRed : symbol == 'e' ? kWhite : authored;
    EXPECT_TRUE(same(part(1, k)->color, expected)) << "part " << k << " code '" << symbol << "'";
  }
  for (int slot = 0; slot < 4; ++slot) expectJointsFollowParts(slot);
  // Joints 6 and 10 both follow the torso; the head (part 0) gives no joint its colour.
  EXPECT_TRUE(same(joint(0, 6)->color, kWhite));
}

TEST_F(SetColourTest, TeamColoursByModeAndSharedPresentTeams) {
  struct Case {
    const char* what;
    int mode;
    std::array<int, 4> types;
    std::array<int, 4> teams;
    bool teamGame;
    bool teamColours;
  };
  const Case cases[] = {
      {"mode 3, slots 1 to 3 on teams 0, 0, 1", 3, {0, 1, 2, -1}, {0, 0, 1, 3}, true, true},
      {"same teams, slot 2 absent", 3, {0, -1, 2, -1}, {0, 0, 1, 3}, false, false},
      {"shared team only between absent slots", 2, {0, 1, -1, -1}, {0, 1, 3, 3}, false, false},
      {"versus, every team its own", 4, {0, 1, 2, 3}, {0, 1, 2, 3}, false, false},
      {"survival with a shared team", 5, {0, 1, 1, -1}, {0, 1, 1, 3}, true, false},
      {"level fight with a shared team", 6, {0, 0, 1, -1}, {0, 0, 1, 3}, true, false},
      {"mode 0", 0, {0, 1, -1, -1}, {0, 1, 2, 3}, false, true},
      {"editor test (mode -1)", -1, {0, -1, -1, -1}, {0, 1, 2, 3}, false, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    // Parts back to a known colour, so that what this case colours shows.
    for (int slot = 0; slot < 4; ++slot)
      for (const auto& s : fighterPartSprites(fighters[slot]->object())) s->color = authored;
    setSlots(tc.mode, tc.types, tc.teams);
    SetColour& c = colour();
    EXPECT_EQ(c.teamGame, tc.teamGame);
    EXPECT_EQ(c.player3Team, tc.teams[2]) << "teams copied from TeamPl";
    for (int slot = 0; slot < 4; ++slot) {
      if (tc.teamColours) {
        expectParts(slot, cs::kTeamColors[tc.teams[slot]]);  // absent slots too
      } else {
        expectParts(slot, *codeColour(codes[slot][1]), 1);
      }
      expectJointsFollowParts(slot);
    }
    arena.harness.world().destroy(&c.object());
  }
}

TEST_F(SetColourTest, CodeLengthDecidesHowManyPartsAndNeverReachesPastTheList) {
  codes[0] = "222";                     // three parts, the rest as authored
  codes[1] = std::string(40, 'e');      // longer than the fighter: the eleven parts, nothing more
  codes[2] = "";                        // nothing coloured
  codes[3] = "eee";                     // team colours also follow the code's length
  setSlots(0, {0, 1, 2, 3}, {0, 1, 2, 3});
  colour();
  expectParts(0, cs::kTeamColors[0], 0, 3);
  expectParts(0, authored, 3);
  expectParts(1, cs::kTeamColors[1]);
  expectParts(2, authored);
  expectParts(3, cs::kTeamColors[3], 0, 3);
  expectParts(3, authored, 3);

  // Individual codes likewise.
  setSlots(1, {0, 1, 2, 3}, {0, 1, 2, 3});
  for (int slot = 0; slot < 4; ++slot)
    for (const auto& s : fighterPartSprites(fighters[slot]->object())) s->color = authored;
  colour();
  expectParts(0, kRed, 0, 3);
  expectParts(0, authored, 3);
  expectParts(1, kWhite);
}

TEST_F(SetColourTest, TeamWithoutAColourLeavesTheFighterAsAuthored) {
  // The menu writes TeamPl directly; a team number outside the colour table must not index it.
  setSlots(0, {0, 1, -1, -1}, {7, -1, 2, 3});
  SetColour& c = colour();
  expectParts(0, authored);
  expectParts(1, authored);
  expectParts(2, cs::kTeamColors[2]);
  expectJointsFollowParts(0);

  // A scene with a shorter colour table.
  arena.harness.world().destroy(&c.object());
  for (const auto& s : fighterPartSprites(fighters[3]->object())) s->color = authored;
  auto* shortTable = arena.harness.world().createObject("SetColour")->addComponent<SetColour>();
  shortTable->TeamColor.resize(2);
  for (int slot = 0; slot < 4; ++slot) shortTable->setFighter(slot, fighters[slot]->object());
  setSlots(0, {0, 1, -1, -1}, {0, 1, 2, 3});
  arena.harness.steps(1);
  expectParts(1, cs::kTeamColors[1]);
  expectParts(3, authored);
}

TEST_F(SetColourTest, MissingSpritesAndEmptyListsAreSkipped) {
  setSlots(1, {0, 1, 2, 3}, {0, 1, 2, 3});
  auto* c = arena.harness.world().createObject("SetColour")->addComponent<SetColour>();
  c->setFighter(0, fighters[0]->object());
  c->player1[4] = nullptr;  // a part left unset in the scene
  c->player1Art.resize(3);  // fewer joints than the table
  c->setFighter(9, fighters[1]->object());  // no such slot: ignored
  arena.harness.steps(1);
  expectParts(0, kRed, 0, 1);
  EXPECT_TRUE(same(part(0, 4)->color, authored));
  EXPECT_TRUE(same(joint(0, 0)->color, kWhite));
  EXPECT_TRUE(same(joint(0, 5)->color, authored)) << "joints past the list stay as authored";
  expectParts(1, authored);
}

TEST_F(SetColourTest, ApplyFighterColoursColoursOneFighter) {
  applyFighterColours(*fighters[0], "2eeeeeeeeee");
  expectParts(0, kRed, 0, 1);
  expectParts(0, kWhite, 1);
  expectJointsFollowParts(0);

  applyFighterColours(*fighters[1], "eeeeeeeeeee", 2, cs::kTeamColors);
  expectParts(1, cs::kTeamColors[2]);
  expectJointsFollowParts(1);

  applyFighterColours(*fighters[2], "eeeeeeeeeee", 4, cs::kTeamColors);  // no fifth team
  expectParts(2, authored);
}

}  // namespace
}  // namespace core
