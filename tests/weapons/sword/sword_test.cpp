// The sword on the real fighter: the start lock, arming past the threshold, firing on a released
// stick (never under a resting finger, never while cooling), the bar, the dash and its trail, and
// two swords on one fighter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/weapon_base/collision_weapon.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/shared/limb_slots.hpp"
#include "weapons/shared/release_rule.hpp"
#include "weapons/sword/sword_cont.hpp"
#include "weapons/sword/sword_dash.hpp"
#include "weapons/sword/sword_template.hpp"
#include "weapons/weapon_table.hpp"

namespace core::testing {
namespace {

using platform::Vec2;
using weapons::SwordCont;
using weapons::SwordDash;

constexpr Vec2 kPushed{1.0f, 0.0f};  // a stick pushed all the way right
constexpr int kCooldown = 60;        // the sword's authored cooldown, steps

// ---- The sword on a fighter.

class SwordOnFighter {
 public:
  explicit SwordOnFighter(int team = 0, int slot = 0) {
    platform::World& w = arena.harness.world();
    w.createObject(std::string(settings::kSoundObject))->addComponent<platform::AudioSource>();
    w.createObject(std::string(settings::kCameraObject))->addComponent<platform::AudioSource>();
    hub = arena.spawnFighter(0.0f, team);
    weapon = w.instantiateUnder(weapons::swordTemplate(), &hub->object());
    sword = weapon->getComponent<SwordCont>();
    dash = weapon->getComponent<SwordDash>();
    hand = hub->mainsR[0];
    handAtEquip = hand->position();
    static_cast<WEAPON_CLASS*>(sword)->InitWeapon(hand, 0, hub, team, slot);
  }

  // One physics step with the stick as the input leaves it: `stick` is the steering vector.
  void step(Vec2 stick, bool finger) {
    hub->direction = stick;
    hub->directionJoy = stick;
    if (stick != Vec2{}) hub->dirPower = stick;
    hub->JoystickTouch = finger;
    arena.harness.steps(1);
  }
  void push(int n) {
    for (int i = 0; i < n; ++i) step(kPushed, true);
  }
  // Pushes until armed (through any lock), then lets go; returns whether it fired.
  bool fireNow() {
    step({}, false);
    return sword->TimeAbilityActive == kCooldown;
  }

  FighterArena arena;
  PlayerDirection* hub = nullptr;
  platform::SceneObject* weapon = nullptr;
  SwordCont* sword = nullptr;
  SwordDash* dash = nullptr;
  platform::RigidBody* hand = nullptr;
  Vec2 handAtEquip;
};

class SwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(SwordTest, InitWeaponHangsItOnTheHandForTheTeam) {
  SwordOnFighter s(2);
  EXPECT_TRUE(s.weapon->activeSelf());
  EXPECT_TRUE(s.hub->main1eq);
  EXPECT_FALSE(s.hub->main2eq);
  EXPECT_EQ(s.sword->numTeam, 2);
  EXPECT_EQ(s.weapon->layer(), layers::kWeapon[2]);
  EXPECT_EQ(s.sword->hj->connectedBody(), s.hand);
  EXPECT_EQ(s.sword->rbAttached.get(), s.hand);
  EXPECT_EQ(s.sword->playDir.get(), s.hub);
  EXPECT_EQ(s.sword->colWeap->teamEffect, 2);
  EXPECT_EQ(s.sword->colWeap->PlayerBout2.get(), s.hub);
  EXPECT_EQ(s.weapon->transform().position().xy(), s.handAtEquip);
  // The grip stays in the hand while the fighter moves about.
  s.push(150);
  const Vec2 pivot = s.weapon->transform().position().xy();
  EXPECT_LT(Vec2::distance(pivot, s.hand->position()), 0.1f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(SwordTest, ATakenHandRemovesTheWeaponAndTheFighterFightsOn) {
  FighterArena arena;
  PlayerDirection* hub = arena.spawnFighter(0.0f);
  hub->main1eq = true;
  platform::SceneObject* weapon = arena.harness.world().instantiateUnder(weapons::swordTemplate(), &hub->object());
  platform::Ref<platform::SceneObject> handle = weapon->ref();
  weapon->getComponent<SwordCont>()->InitWeapon(hub->mainsR[0], 0, hub, 0, 0);
  arena.harness.steps(20);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(hub->main2eq);
}

TEST_F(SwordTest, APushHeldThroughTheStartLockArmsInItsHundredthStepAndTheReleaseFires) {
  SwordOnFighter s;
  s.push(99);
  EXPECT_EQ(s.sword->StartGame, 1);
  EXPECT_FALSE(s.sword->AbilityEnabled);
  s.push(1);
  EXPECT_EQ(s.sword->StartGame, 0);
  EXPECT_TRUE(s.sword->AbilityEnabled);

  EXPECT_TRUE(s.fireNow());
  EXPECT_FALSE(s.sword->AbilityEnabled);
  EXPECT_EQ(s.sword->TimeAbilityActiveMax, kCooldown);
  EXPECT_EQ(s.sword->sp->color, SwordCont::kCooldownTint);
  EXPECT_TRUE(s.dash->enabled());
  EXPECT_EQ(s.dash->PowerHit, kPushed);
}

TEST_F(SwordTest, AFingerRestingOnTheCentredStickHoldsTheShotUntilItLeaves) {
  SwordOnFighter s;
  s.push(120);
  ASSERT_TRUE(s.sword->AbilityEnabled);
  for (int i = 0; i < 10; ++i) s.step({}, true);
  EXPECT_LT(s.sword->TimeAbilityActive, 0);
  EXPECT_FALSE(s.dash->enabled());
  EXPECT_TRUE(s.sword->AbilityEnabled);
  // Near the centre without a finger is not a release either.
  s.step({0.3f, 0.0f}, false);
  EXPECT_FALSE(s.dash->enabled());
  EXPECT_TRUE(s.fireNow());
}

TEST_F(SwordTest, NothingArmsDuringTheCooldownAndAStickHeldThroughItArmsWhenItRunsOut) {
  SwordOnFighter s;
  s.push(100);
  ASSERT_TRUE(s.fireNow());
  // Push and let go inside the cooldown: no second shot.
  s.push(30);
  EXPECT_FALSE(s.sword->AbilityEnabled);
  s.step({}, false);
  EXPECT_EQ(s.sword->TimeAbilityActive, kCooldown - 31);
  EXPECT_FALSE(s.sword->AbilityEnabled);
  // Hold it out to the end of the cooldown.
  s.push(kCooldown - 32);
  EXPECT_EQ(s.sword->TimeAbilityActive, 1);
  EXPECT_FALSE(s.sword->AbilityEnabled);
  s.push(1);
  EXPECT_EQ(s.sword->TimeAbilityActive, 0);
  EXPECT_TRUE(s.sword->AbilityEnabled);
  // The bar is full and shows the ready colour.
  const platform::Sprite& bar = *s.sword->sp;
  EXPECT_FLOAT_EQ(bar.transform().localScale().y, 1.259323f);
  EXPECT_EQ(bar.color, s.sword->weapData->col[0]);
  EXPECT_TRUE(s.fireNow());
}

TEST_F(SwordTest, TheDashCarriesTheBladeAlongTheAimWithItsTrailAndEmptiesTheBar) {
  SwordOnFighter s;
  s.push(100);
  s.step({}, false);
  // Let the fighter settle without a stick, then fire a dash aimed left.
  for (int i = 0; i < 60; ++i) s.step({}, false);
  const int duration = s.sword->weapData->ActiveDuration[0];
  const Vec2 aim{-1.0f, 0.0f};
  s.sword->TimeAbilityActive = -1;
  for (int i = 0; i < 2; ++i) s.step(aim, true);
  ASSERT_TRUE(s.sword->AbilityEnabled);
  const float before = s.weapon->transform().position().x;
  ASSERT_TRUE(s.fireNow());
  platform::SceneObject* flow = s.dash->Flow.get();
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(flow->activeInHierarchy());
  EXPECT_EQ(flow->transform().parent(), &s.weapon->transform());
  s.step({}, false);
  EXPECT_LT(s.sword->sp->transform().localScale().y, 1.259323f) << "the dash empties the bar";
  // The dash lasts its duration; whether its first step falls in the firing step is not fixed.
  int steps = 1;
  while (s.dash->enabled() && steps < duration + 5) {
    s.step({}, false);
    ++steps;
  }
  EXPECT_GE(steps, duration - 1);
  EXPECT_LE(steps, duration);
  EXPECT_FALSE(flow->activeSelf());
  EXPECT_LT(s.weapon->transform().position().x - before, -1.0f) << "the blade thrust left";

  // A second dash reuses the trail.
  s.sword->TimeAbilityActive = -1;
  s.step(aim, true);
  ASSERT_TRUE(s.fireNow());
  EXPECT_EQ(s.dash->Flow.get(), flow);
  EXPECT_TRUE(flow->activeSelf());
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(SwordTest, TwoWeaponsOnOneFighterKeepTheirOwnCounters) {
  SwordOnFighter s;
  platform::SceneObject* second =
      s.arena.harness.world().instantiateUnder(weapons::swordTemplate(), &s.hub->object());
  auto* other = second->getComponent<SwordCont>();
  other->InitWeapon(s.hub->mainsR[1], 0, s.hub, 0, 1);
  EXPECT_TRUE(s.hub->main2eq);
  s.push(100);
  other->TimeAbilityActive = 50;  // the second one is still cooling
  EXPECT_TRUE(s.fireNow());
  EXPECT_EQ(other->TimeAbilityActive, 49);
  EXPECT_FALSE(second->getComponent<SwordDash>()->enabled());
}

}  // namespace
}  // namespace core::testing
