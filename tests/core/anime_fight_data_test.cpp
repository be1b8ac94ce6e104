// Level codes: digits, size letters, the decoded fields, and what a level fight writes into the
// store and into fighter 3.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/modes/anime_fight_data.hpp"
#include "core/modes/level_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "tests/support/harness.hpp"

namespace {

using core::animeFightData;

// The second argument is the place value, so a two-digit field is the sum of two calls: "05" gives
// 0 with multiplier 10 plus 5 with multiplier 1. Zero and characters that are no digit both give
// 0, so a stray character adds nothing to its field.
TEST(LevelCodeDigits, OnlyOneToNineCount) {
  const struct {
    char c;
    int multiplier;
    int value;
  } cases[] = {{'0', 10, 0}, {'x', 10, 0}, {' ', 1, 0}, {'1', 10, 10}, {'9', 1, 9}, {'5', 10, 50}, {'a', 1, 0}};
  for (const auto& c : cases) EXPECT_EQ(animeFightData::charToInt(c.c, c.multiplier), c.value) << c.c;
}

// Case matters: 'h' is 1.5 but 'H' is 2.0, and 'n' is 1.0 while 'N' is not in the table. A
// character outside the table gives 0.0, which decode must not take over as a health or size.
TEST(LevelCodeSizeLetters, TableAndCase) {
  const struct {
    char c;
    float value;
  } cases[] = {{'l', 0.5f}, {'g', 0.75f}, {'n', 1.0f}, {'o', 1.25f}, {'h', 1.5f}, {'H', 2.0f},
               {'m', 2.5f}, {'M', 3.0f}, {'N', 0.0f}, {'G', 0.0f}, {'x', 0.0f}, {'1', 0.0f}};
  for (const auto& c : cases) EXPECT_EQ(animeFightData::charToFloat(c.c), c.value) << c.c;
}

// colours | w31 | w32 | w33 | skin | hp | size | type | map
const std::string kCode = std::string("2eeeeeeeeee") + "10" + "01" + "05" + "02" + "o" + "H" + "3" + "24";

// The eleven colour characters fill indices 0 to 10, then come four two-digit fields up to index
// 18, the health letter at 19, the size letter at 20, the type at 21 and the map at 22 and 23.
// Numbers add to what the field held: weapon31 is 1 + 10 = 11 and Map is 1 + 24 = 25.
TEST(LevelCodeDecode, FieldsAddedOrAssigned) {
  animeFightData d;
  d.color3 = "#";  // scene values: the decoded parts are put in front or added
  d.weapon31 = 1;
  d.skin3 = 1;
  d.Map = 1;
  d.level3 = 7;
  ASSERT_TRUE(d.decode(kCode));
  EXPECT_EQ(d.color3, "2eeeeeeeeee#");
  EXPECT_EQ(d.weapon31, 11);
  EXPECT_EQ(d.weapon32, 1);   // "01"
  EXPECT_EQ(d.weapon33, 5);
  EXPECT_EQ(d.skin3, 3);
  EXPECT_EQ(d.hp3, 1.25f);
  EXPECT_EQ(d.size3, 2.0f);
  EXPECT_EQ(d.level3, 3);     // assigned, not added
  EXPECT_EQ(d.Map, 25);
}

TEST(LevelCodeDecode, UnknownHealthOrSizeLetterKeepsFullHealthAndNormalSize) {
  std::string code = kCode;
  // Index 19 holds the health letter and index 20 the size letter. Both replacements are outside
  // the letter table, and the resulting 0.0 must not reach the fighter.
  code[19] = 'z';
  code[20] = '?';
  animeFightData d;
  ASSERT_TRUE(d.decode(code));
  EXPECT_EQ(d.hp3, 1.0f);
  EXPECT_EQ(d.size3, 1.0f);
}

TEST(LevelCodeDecode, ShortCodeChangesNothing) {
  animeFightData d;
  d.Map = 4;
  // A whole code has 24 characters, so this one lacks just the last map digit. The length has to
  // be checked before the first field is written, or the colours would already be changed when
  // decode gives up.
  EXPECT_FALSE(d.decode(kCode.substr(0, 23)));
  EXPECT_EQ(d.Map, 4);
  EXPECT_TRUE(d.color3.empty());
}

class LevelFightSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World& w = h.world();
    gm = w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    fighter = h.spawn(scenes::fighterTemplate(), {3.0f, 1.0f});
    fighter->setActive(false);  // the fight's fighters wait switched off
    hub = fighter->getComponent<core::PlayerDirection>();
    codes.levels = {kCode};
  }
  test_support::Harness h;
  core::GameManager* gm = nullptr;
  platform::SceneObject* fighter = nullptr;
  core::PlayerDirection* hub = nullptr;
  core::LevelData codes;
};

// The component decodes when created; the fields it needs are set first, as the scene sets them.
TEST_F(LevelFightSetUp, WritesStoreAndOpponentWhenModeIsSix) {
  gm->Mode = 6;
  // Both values differ from what the fight expects, so the checks below prove that they are reset
  // and not just left alone.
  gm->damageMult = 3.0f;
  gm->Damage = true;
  const platform::Vec3 footBefore = hub->PiedsR[0]->transform().position();
  platform::SceneObject* o = h.world().createObject("LevelData");
  o->setActive(false);
  auto* d = o->addComponent<animeFightData>();
  d->lvlData = &codes;
  d->charact3 = hub;
  d->depPl3 = {1.0f, 0.5f, 0.0f};
  o->setActive(true);

  EXPECT_EQ(d->Data, kCode);
  EXPECT_EQ(gm->TypePl[2], 3);
  EXPECT_EQ(gm->Outline3, 1);
  // Map started at 0 here, so the code's 24 arrives unchanged, unlike the 25 of the decode test.
  EXPECT_EQ(gm->map, 24);
  EXPECT_EQ(gm->weaponG, 10);
  EXPECT_EQ(gm->AccesorieG, 2);
  EXPECT_EQ(gm->color3, "2eeeeeeeeee");
  EXPECT_EQ(gm->damageMult, 1.0f);
  EXPECT_FALSE(gm->Damage);

  EXPECT_EQ(hub->CharData->Hp, 1.25f);
  EXPECT_EQ(fighter->transform().localScale().x, 2.0f);
  EXPECT_EQ(fighter->transform().localScale().z, 1.0f);
  // Displaced by depPl3, then grown about the first foot, which keeps its place.
  const platform::Vec3 footAfter = hub->PiedsR[0]->transform().position();
  // The foot moves by depPl3 alone although the fighter doubles in size. Growth about any other
  // point would also shift the foot by its distance from that point.
  EXPECT_NEAR(footAfter.x, footBefore.x + 1.0f, 1e-4f);
  EXPECT_NEAR(footAfter.y, footBefore.y + 0.5f, 1e-4f);
}

TEST_F(LevelFightSetUp, OtherModesLeaveEverythingAlone) {
  gm->Mode = 2;
  const int mapBefore = gm->map;
  platform::SceneObject* o = h.world().createObject("LevelData");
  o->setActive(false);
  auto* d = o->addComponent<animeFightData>();
  d->lvlData = &codes;
  d->charact3 = hub;
  o->setActive(true);
  // Data stays empty, so outside mode 6 the code is not even fetched from the level list.
  EXPECT_TRUE(d->Data.empty());
  EXPECT_EQ(gm->map, mapBefore);
  EXPECT_EQ(fighter->transform().localScale().x, 1.0f);
}

}  // namespace
