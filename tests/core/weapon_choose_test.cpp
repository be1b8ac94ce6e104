// The slot set-up: absent slots go, present ones get their team, type, weapon and steering;
// random weapons come only from unlocked templates; the level fight's extra weapons; the labels.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ai/bot_ai.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/fighter/human.hpp"
#include "core/fight/layers.hpp"
#include "core/modes/anime_fight_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/fight/weapon_choose.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/save_game_store.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "tests/support/harness.hpp"

namespace {

using platform::SceneObject;

// A weapon controller that records how it was equipped.
struct Equipped {
  int templateIndex;
  const platform::RigidBody* limb;
  int variant;
  const core::PlayerDirection* owner;
  int team;
  int slot;
};
// The list is static and outlives each test, so SetUp() must clear it before the next one counts
// its records.
std::vector<Equipped>& equipped() {
  static std::vector<Equipped> list;
  return list;
}

// Takes the place of a real weapon: it does nothing but note the arguments that weaponChoose
// passes in, so the tests can tell which template went to which limb and owner.
class RecordingWeapon : public core::WEAPON_CLASS {
 public:
  int templateIndex = -1;
  void activePower(int, int) override {}
  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team, int slot) override {
    equipped().push_back({templateIndex, limb, variant, owner, team, slot});
  }
};

// Makes templates on demand and keeps them for the whole program, so each name is registered once.
// A first call with 2 makes numbers 0, 1 and 2, and a later call with 1 just returns one of them.
// The builder captures i by value, which gives every weapon its own number. The index must not be
// negative.
const platform::Template* weaponTemplate(int index) {
  static std::vector<const platform::Template*> made;
  while (static_cast<int>(made.size()) <= index) {
    const int i = static_cast<int>(made.size());
    made.push_back(platform::TemplateRegistry::global().add("TestWeapon" + std::to_string(i), [i](SceneObject& root) {
      root.addComponent<RecordingWeapon>()->templateIndex = i;
    }));
  }
  return made[static_cast<std::size_t>(index)];
}

class SlotSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    equipped().clear();
    platform::World& w = h.world();
    gm = w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    w.createObject("Fight")->addComponent<core::StickmanManag>();
    sticks = w.createObject("JoystickCanvas");
    SceneObject* o = w.createObject("WeaponChoose");
    o->setActive(false);  // starts once the test has set the store
    choose = o->addComponent<core::weaponChoose>();
    for (int i = 0; i < 6; ++i) choose->weapon.push_back(weaponTemplate(i));
    choose->JoystickCanvas = sticks;
    for (std::size_t i = 0; i < 4; ++i) {
      SceneObject* f = h.spawn(scenes::fighterTemplate(), {-9.0f + 6.0f * static_cast<float>(i), 0.0f});
      auto* human = f->addComponent<core::humCont>();
      auto* bot = f->addComponent<core::BotAi>();
      // Both kinds of steering, the label and the fighter start switched off, so whatever a test
      // finds on was switched on by weaponChoose.
      human->setEnabled(false);
      bot->setEnabled(false);
      SceneObject* label = w.createObject("Score");
      auto* text = label->addComponent<platform::TextMesh>();
      label->setActive(false);
      f->setActive(false);
      fighters[i] = f;
      choose->player[i] = f->ref();
      choose->playDir[i] = f->getComponent<core::PlayerDirection>();
      choose->PlayersChar[i] = f->getComponent<core::CharHP>();
      choose->humanCont[i] = human;
      choose->BotCont[i] = bot;
      choose->score[i] = text;
    }
    gm->Mode = 4;
    // Type 0 is a human, -1 an absent slot, and 1 to 3 a computer player whose level is the type
    // less one. The teams below differ from the slot numbers for slots 0 to 2, so a mix-up of slot
    // and team shows.
    gm->TypePl = {0, 1, -1, 3};
    gm->TeamPl = {2, 0, 1, 3};
    // weaponB, weaponR, weaponG and weaponP belong to slots 0 to 3. They count from 1: weaponP = 6
    // picks template 5, the last of the six.
    gm->weaponB = 3;
    gm->weaponR = 1;
    gm->weaponG = 2;
    gm->weaponP = 6;
  }
  // Changes to gm or choose must be made before this call, since the slots are set up as the
  // object starts.
  void start() {
    choose->object().setActive(true);
    h.steps(1);
  }
  // Finds the first record for the slot's fighter, or null if it got no weapon. A fighter with two
  // weapons needs the whole list, as in the level fight test.
  const Equipped* weaponOf(int slot) const {
    for (const Equipped& e : equipped())
      if (e.owner == choose->playDir[static_cast<std::size_t>(slot)]) return &e;
    return nullptr;
  }

  test_support::Harness h;
  core::GameManager* gm = nullptr;
  core::weaponChoose* choose = nullptr;
  SceneObject* sticks = nullptr;
  std::array<SceneObject*, 4> fighters{};
};

TEST_F(SlotSetUp, AbsentSlotsGoPresentSlotsGetTeamTypeWeaponAndSteering) {
  core::PlayerDirection* hubs[4] = {choose->playDir[0], choose->playDir[1], choose->playDir[2], choose->playDir[3]};
  platform::Ref<SceneObject> absent = fighters[2]->ref();  // freed at the end of the frame: hold a handle
  start();
  EXPECT_FALSE(absent);
  for (int slot : {0, 1, 3}) {
    const std::size_t i = static_cast<std::size_t>(slot);
    EXPECT_TRUE(fighters[i]->activeSelf()) << slot;
    EXPECT_EQ(hubs[i]->Team, gm->TeamPl[i]) << slot;
    EXPECT_EQ(hubs[i]->Type, gm->TypePl[i]) << slot;
    // The layer follows the team, not the slot: slot 0 is in team 2 and so gets kBody[2].
    EXPECT_EQ(hubs[i]->corpsR->object().layer(), core::layers::kBody[static_cast<std::size_t>(gm->TeamPl[i])]);
    const Equipped* e = weaponOf(slot);
    ASSERT_NE(e, nullptr) << slot;
    EXPECT_EQ(e->limb, hubs[i]->mainsR[0]);
    EXPECT_EQ(e->team, gm->TeamPl[i]);
    EXPECT_EQ(e->slot, 0);
    EXPECT_EQ(e->variant, 0);
  }
  EXPECT_EQ(weaponOf(0)->templateIndex, 2);  // weapon number 3 is template 2
  EXPECT_EQ(weaponOf(1)->templateIndex, 0);
  EXPECT_EQ(weaponOf(3)->templateIndex, 5);
  EXPECT_EQ(equipped().size(), 3u);

  EXPECT_TRUE(choose->humanCont[0]->enabled());
  EXPECT_FALSE(choose->BotCont[0]->enabled());
  EXPECT_FALSE(choose->humanCont[1]->enabled());
  EXPECT_TRUE(choose->BotCont[1]->enabled());
  EXPECT_EQ(choose->BotCont[1]->level, 0);
  EXPECT_EQ(choose->BotCont[3]->level, 2);
  // Only the human's fighter carries the marker the survival hunters look for.
  EXPECT_NE(fighters[0]->getComponent<core::Human>(), nullptr);
  EXPECT_EQ(fighters[1]->getComponent<core::Human>(), nullptr);
  EXPECT_EQ(fighters[3]->getComponent<core::Human>(), nullptr);
  EXPECT_EQ(choose->numPlayer, 1);
  EXPECT_TRUE(sticks->activeSelf());
  EXPECT_EQ(choose->Choose2, -1);
}

TEST_F(SlotSetUp, ComputerAgainstComputerHidesTheSticks) {
  gm->TypePl = {2, 3, -1, -1};
  start();
  EXPECT_EQ(choose->numPlayer, 0);
  // The sticks are of use only to a human, and numPlayer is 0 here.
  EXPECT_FALSE(sticks->activeSelf());
  EXPECT_FALSE(choose->humanCont[0]->enabled());
  EXPECT_EQ(choose->BotCont[0]->level, 1);
}

TEST_F(SlotSetUp, VersusModesShowVictoryCountsInTeamColours) {
  gm->VictoryPl = {4, 0, 0, 7};
  start();
  platform::TextMesh* label = choose->score[0];
  EXPECT_TRUE(label->object().activeSelf());
  EXPECT_EQ(label->text, "4");
  EXPECT_EQ(choose->score[3]->text, "7");
  EXPECT_EQ(label->color, (platform::Color{0.3f, 1.0f, 0.3f, 1.0f}));  // team 2
  const platform::Vec3 head = choose->playDir[0]->tete->transform().position();
  EXPECT_NEAR(label->transform().position().y, head.y + 2.0f, 0.05f);
}

TEST_F(SlotSetUp, SurvivalShowsNoLabelsButStillSwitchesFightersOn) {
  gm->Mode = 5;
  gm->TypePl = {0, 1, -1, -1};
  start();
  EXPECT_FALSE(choose->score[0]->object().activeSelf());
  EXPECT_TRUE(fighters[0]->activeSelf());
  EXPECT_TRUE(choose->humanCont[0]->enabled());
  EXPECT_TRUE(choose->BotCont[1]->enabled());
}

TEST_F(SlotSetUp, LevelFightOpponentGetsItsFootWeaponAndNoSecondHandWeapon) {
  gm->Mode = 6;
  gm->TypePl = {0, -1, 3, -1};
  SceneObject* o = h.world().createObject("LevelData");
  o->setActive(false);  // never decodes: the test sets the decoded fields
  auto* level = o->addComponent<core::animeFightData>();
  // Here 0 means no weapon, unlike weaponB, where 0 asks for a random one. The 5 below counts from
  // 1 and gives template 4, on the foot.
  level->weapon32 = 0;
  level->weapon33 = 5;
  choose->levelFightData = level;
  core::PlayerDirection* opponent = choose->playDir[2];
  start();
  std::vector<const Equipped*> mine;
  for (const Equipped& e : equipped())
    if (e.owner == opponent) mine.push_back(&e);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0]->templateIndex, 1);  // weaponG 2, first hand
  EXPECT_EQ(mine[1]->templateIndex, 4);
  EXPECT_EQ(mine[1]->limb, opponent->PiedsR[0]);
  EXPECT_EQ(mine[1]->slot, 2);
  EXPECT_FALSE(choose->score[2]->object().activeSelf());  // no labels in level fights
}

TEST_F(SlotSetUp, SameRandomWeaponForEverySlot) {
  gm->RandomSameWeapon = true;
  // A 0 asks for a random weapon. The other slots still name 1, 2 and 6, which would give
  // templates 0, 1 and 5, so equal indices show that the shared pick overrides them.
  gm->weaponB = 0;
  gm->TypePl = {1, 1, 1, 1};
  start();
  ASSERT_EQ(equipped().size(), 4u);
  for (const Equipped& e : equipped()) EXPECT_EQ(e.templateIndex, equipped()[0].templateIndex);
}

// weapSel on its own: the unlock flags as stored, templates that are missing, an empty list.
TEST_F(SlotSetUp, RandomPicksOnlyUnlockedWeaponsThatHaveATemplate) {
  choose->weapon[1] = nullptr;  // unlocked but not built
  // Unlocked are 1, 2, 4, 6, 7 and 8. Number 1 has no template and 6 to 8 lie past the six entries
  // of the list, which leaves 2 and 4.
  std::vector<bool> flags = {false, true, true, false, true, false, true, true, true};  // longer than the list
  core::GameManager::saveGame().saveBoolArray(core::settings::kKeyWeaponUnlocks, flags);
  choose->InitWeapon();
  EXPECT_EQ(choose->weaponAvailable, (std::vector<int>{2, 4}));
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // Both 0 and -1 ask for a random pick. The 400 draws make it practically certain that both
    // candidates turn up.
    seen.insert(choose->weapSel(0));
    seen.insert(choose->weapSel(-1));
  }
  EXPECT_EQ(seen, (std::set<int>{2, 4}));
  EXPECT_EQ(choose->weapSel(3), 2);

  // A list shorter than the templates leaves the rest locked. Only index 1 is unlocked, and it has
  // no template, so nothing can be picked and weapSel(0) returns -1.
  core::GameManager::saveGame().saveBoolArray(core::settings::kKeyWeaponUnlocks, {false, true});
  choose->InitWeapon();
  EXPECT_TRUE(choose->weaponAvailable.empty());
  EXPECT_EQ(choose->weapSel(0), -1);
}

TEST_F(SlotSetUp, DefaultUnlocksReachUnlockedWeapon) {
  // This test saves no flags, so they are made from unlockedWeapon, which is the last unlocked
  // index and not a count: 2 unlocks three weapons.
  choose->unlockedWeapon = 2;
  choose->InitWeapon();
  EXPECT_EQ(choose->weaponLocks, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(choose->weaponAvailable, (std::vector<int>{0, 1, 2}));
}

}  // namespace
