// The boots on the real fighter: worn on both feet whatever the slot, on the powered layer, the
// legs fast and the boot feet lifting the head; the limp dash (the owner's feet, balance and legs
// off, the push for duration - 141 steps), each boot's one blast and the footing given back, and a
// dash that strikes nothing giving it back at its end.
#include <gtest/gtest.h>

#include "core/fight/layers.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/boots/boots_col.hpp"
#include "weapons/boots/boots_cont.hpp"
#include "weapons/boots/boots_dash.hpp"
#include "weapons/boots/boots_template.hpp"

namespace weapons::testing {
namespace {

class BootsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Boots {
  explicit Boots(int team = 0, int slot = 0) : w(bootsTemplate(), team, slot) {
    cont = w.weapon->getComponentInChildren<BootsCont>(true);
    dash = w.weapon->getComponentInChildren<BootsDash>(true);
    if (cont) {
      boot2 = &cont->rbBoots[1]->object();
      col1 = w.weapon->getComponent<BootsCol>();
      col2 = boot2->getComponent<BootsCol>();
    }
    w.push(5);
  }
  // True when the owner's feet, balance and legs all run: standing.
  bool standing() const {
    bool all = true;
    for (auto* p : w.hub->pieds) all = all && p->enabled();
    for (auto* c : w.hub->corps) all = all && c->enabled();
    for (auto* j : w.hub->jambes) all = all && j->enabled();
    return all;
  }
  bool limp() const {
    bool none = true;
    for (auto* p : w.hub->pieds) none = none && !p->enabled();
    for (auto* c : w.hub->corps) none = none && !c->enabled();
    for (auto* j : w.hub->jambes) none = none && !j->enabled();
    return none;
  }
  platform::SceneObject* blast() const { return dash->ExplosionBoots.get(); }
  void strike(BootsCol* col) { col->onContactBegin(platform::Contact{}); }
  WeaponOnFighter w;
  BootsCont* cont = nullptr;
  BootsDash* dash = nullptr;
  platform::SceneObject* boot2 = nullptr;
  BootsCol* col1 = nullptr;
  BootsCol* col2 = nullptr;
};

class BootsSlots : public BootsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BootsSlots, TheBootsTakeBothFeetWhateverTheSlotAndStandOnThePoweredLayer) {
  Boots b(2, GetParam());
  ASSERT_NE(b.cont, nullptr);
  EXPECT_TRUE(b.w.hub->pied1eq);
  EXPECT_TRUE(b.w.hub->pied2eq);
  EXPECT_FALSE(b.w.hub->main1eq);
  EXPECT_EQ(b.cont->hjBoots[0]->connectedBody(), b.w.hub->PiedsR[0]);
  EXPECT_EQ(b.cont->hjBoots[1]->connectedBody(), b.w.hub->PiedsR[1]);
  EXPECT_EQ(b.w.weapon->layer(), core::layers::kPowered[2]);
  EXPECT_EQ(b.boot2->layer(), core::layers::kPowered[2]);
  EXPECT_EQ(&b.boot2->transform().parent()->object(), &b.w.hub->object());
  for (auto* leg : b.w.hub->jambes) EXPECT_EQ(leg->revSpeed, BootsCont::kLegSpeed);
  for (auto* foot : b.cont->bootPied) {
    EXPECT_EQ(foot->rg, b.w.hub->tete);
    EXPECT_EQ(foot->DirectionJoueur, b.w.hub);
  }
  // Each boot stays on its shin.
  b.w.push(100);
  EXPECT_LT(Vec2::distance(b.cont->rbBoots[0]->position(), b.w.hub->PiedsR[0]->position()), 0.1f);
  EXPECT_LT(Vec2::distance(b.cont->rbBoots[1]->position(), b.w.hub->PiedsR[1]->position()), 0.1f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, BootsSlots, ::testing::Values(0, 3, 5));

TEST_F(BootsTest, BootsOnATakenFootAreRemovedWithBothBoots) {
  core::testing::FighterArena arena;
  core::PlayerDirection* hub = arena.spawnFighter(0.0f);
  hub->pied1eq = true;
  platform::SceneObject* weapon = arena.harness.world().instantiateUnder(bootsTemplate(), &hub->object());
  auto* cont = weapon->getComponent<BootsCont>();
  const platform::Ref<platform::SceneObject> boot1 = weapon->ref();
  const platform::Ref<platform::SceneObject> boot2 = cont->rbBoots[1]->object().ref();
  cont->InitWeapon(hub->PiedsR[0], 0, hub, 0, 2);
  arena.harness.steps(5);
  EXPECT_FALSE(boot1);
  EXPECT_FALSE(boot2);
  EXPECT_FALSE(hub->pied2eq);
}

struct DashCase {
  int duration;
  bool pushes;  // more than 141 steps: the first duration - 141 push
};

class BootsDashes : public BootsTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(BootsDashes, TheDashLeavesTheOwnerLimpAndPushesOnlyPastStep141) {
  const DashCase c = GetParam();
  Boots b;
  b.w.hub->dirPower = {1.0f, 0.0f};
  b.col1->bootsAttack = b.col2->bootsAttack = nullptr;  // nothing struck in this test
  const float x = b.cont->rbBoots[0]->position().x;
  b.dash->activated(c.duration, b.w.hub, 0, 0);
  b.cont->setAttack(false);  // as the controller does after starting the dash
  EXPECT_TRUE(b.limp());
  EXPECT_TRUE(b.dash->GoOn1 && b.dash->GoOn2);
  for (int i = 0; i < 19; ++i) b.w.step({}, false);
  const float moved = b.cont->rbBoots[0]->position().x - x;
  if (c.pushes)
    EXPECT_GT(moved, 1.0f);
  else
    EXPECT_LT(moved, 0.5f);
  EXPECT_TRUE(b.limp());
}

INSTANTIATE_TEST_SUITE_P(Durations, BootsDashes,
                         ::testing::Values(DashCase{160, true}, DashCase{141, false}, DashCase{60, false}));

TEST_F(BootsTest, ADashThatStrikesNothingGivesTheOwnerHisFootingBackAtItsEnd) {
  Boots b;
  b.col1->bootsAttack = b.col2->bootsAttack = nullptr;
  b.dash->activated(40, b.w.hub, 0, 0);
  b.cont->setAttack(false);
  for (int i = 0; i < 39; ++i) b.w.step({}, false);
  EXPECT_TRUE(b.limp());
  b.w.step({}, false);
  EXPECT_FALSE(b.dash->enabled());
  EXPECT_TRUE(b.standing());
  EXPECT_FALSE(b.dash->GoOn1 || b.dash->GoOn2);
}

TEST_F(BootsTest, EachBootGivesOneBlastAtItselfAndTheFooting) {
  Boots b;
  b.cont->activePower(0, 0);
  ASSERT_NE(b.blast(), nullptr);
  EXPECT_FALSE(b.blast()->activeSelf());
  b.strike(b.col2);  // boot 2 first
  EXPECT_TRUE(b.blast()->activeSelf());
  EXPECT_EQ(b.blast()->transform().position().xy(), b.boot2->transform().position().xy());
  EXPECT_TRUE(b.standing());
  EXPECT_FALSE(b.dash->GoOn2);
  EXPECT_TRUE(b.dash->GoOn1);
  // Boot 2 again: spent. Boot 1 while the blast still shows: its flag is spent without a blast.
  b.strike(b.col2);
  b.strike(b.col1);
  EXPECT_FALSE(b.dash->GoOn1);
  EXPECT_EQ(b.blast()->transform().position().xy(), b.boot2->transform().position().xy());
  // Once it has gone out, nothing in this dash sets it off again.
  for (int i = 0; i < 30; ++i) b.w.step({}, false);
  EXPECT_FALSE(b.blast()->activeSelf());
  b.strike(b.col1);
  EXPECT_FALSE(b.blast()->activeSelf());
  // The next dash switches the owner off again and re-arms both boots.
  b.cont->activePower(0, 0);
  EXPECT_TRUE(b.limp());
  b.strike(b.col1);
  EXPECT_TRUE(b.blast()->activeSelf());
  EXPECT_EQ(b.blast()->transform().position().xy(), b.w.weapon->transform().position().xy());
}

TEST_F(BootsTest, AReleasedDashFliesTheFighterIntoTheGroundAndItStandsAgain) {
  Boots b;
  b.w.push(100, {1.0f, -1.0f});
  b.w.release();
  ASSERT_TRUE(b.dash->enabled());
  EXPECT_TRUE(b.limp());
  bool stood = false;
  for (int i = 0; i < 160 && !stood; ++i) {
    b.w.step({}, false);
    stood = b.standing();
  }
  EXPECT_TRUE(stood);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
