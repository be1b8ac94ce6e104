// The bot brain: its weights table and the action a draw picks, the weapon profile it takes from
// the weapon-number table, the survival hunt (an empty list of humans, three humans), the release
// of the stick and the avoiding state.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ai/ai_direction.hpp"
#include "core/ai/ai_manaj.hpp"
#include "core/fighter/human.hpp"
#include "core/fight/weapon_choose.hpp"
#include "platform/runtime/random.hpp"
#include "tests/core/weapon_test_scene.hpp"
#include "weapons/shared/ai_weapon_profile.hpp"

namespace core::testing_scene {
namespace {

using platform::SceneObject;

TEST(BotBrainWeightsTest, FollowTheLevelTheShieldRuleAndNearness) {
  struct Case {
    int level;
    bool shield;
    bool isNear;
    bool survival;
    AiWeights expected;
  };
  const Case cases[] = {
      {0, false, false, false, {20, 30, 20, 20}},
      {10, true, true, false, {80, 0, 20, 0}},
      {5, true, false, false, {55, 25, 5, 15}},
      {5, true, true, false, {55, 25, 10, 10}},
      {5, false, true, false, {50, 15, 15, 10}},
      {5, false, false, false, {50, 15, 10, 15}},
      {3, false, false, true, {38, 21, 0, 0}},   // survival: no push-down, no jump
      {5, true, true, true, {55, 25, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " shield " << c.shield << " near " << c.isNear);
    EXPECT_EQ(AiDirection::Weights(c.level, c.shield, c.isNear, c.survival), c.expected);
  }
  for (int level = 0; level <= 10; ++level)
    for (bool shield : {false, true})
      for (bool isNear : {false, true}) {
        const AiWeights w = AiDirection::Weights(level, shield, isNear, false);
        EXPECT_GE(w.R_Cherche, 0);
        EXPECT_GE(w.R_Random, 0);
        EXPECT_GE(w.R_Shield, 0);
        EXPECT_GE(w.R_Jump, 0);
      }
}

TEST(BotBrainWeightsTest, ADrawEqualToARunningSumStillTakesThatAction) {
  const AiWeights far0 = AiDirection::Weights(0, false, false, false);  // 20, 30, 20, 20: r 0 to 89
  EXPECT_EQ(AiDirection::ActionFor(0, far0), AiAction::Chase);
  EXPECT_EQ(AiDirection::ActionFor(20, far0), AiAction::Chase);
  EXPECT_EQ(AiDirection::ActionFor(21, far0), AiAction::Wander);
  EXPECT_EQ(AiDirection::ActionFor(50, far0), AiAction::Wander);
  EXPECT_EQ(AiDirection::ActionFor(51, far0), AiAction::PushDown);
  EXPECT_EQ(AiDirection::ActionFor(70, far0), AiAction::PushDown);
  EXPECT_EQ(AiDirection::ActionFor(71, far0), AiAction::Jump);
  EXPECT_EQ(AiDirection::ActionFor(89, far0), AiAction::Jump);

  const AiWeights near10 = AiDirection::Weights(10, true, true, false);  // 80, 0, 20, 0
  EXPECT_EQ(AiDirection::ActionFor(80, near10), AiAction::Chase);
  EXPECT_EQ(AiDirection::ActionFor(81, near10), AiAction::PushDown);
  EXPECT_EQ(AiDirection::ActionFor(99, near10), AiAction::PushDown);
}

class BotBrainTest : public WeaponSceneTest {
 protected:
  // A brain steering a stand-in fighter of team 1 at the origin.
  AiDirection* makeBrain(bool onePlayer) {
    steered = makeFighter(1);
    steered.hub->AI = onePlayer;
    auto* brain = steered.root->addComponent<AiDirection>();
    brain->Playdir = steered.hub->ref<PlayerDirection>();
    brain->profileOf = &weapons::aiWeaponProfile;
    return brain;
  }
  SceneObject* makeHuman(Vec2 at) {
    auto* o = world().createObject("HumanFighter");
    o->transform().setPosition({at.x, at.y, 0.0f});
    o->addComponent<Human>();
    return o;
  }
  Fighter steered;
};

TEST_F(BotBrainTest, WeaponProfileFollowsTheTableByTheRedSlotsWeapon) {
  const std::vector<int> range = {4, 8, 15, 16, 20, 21, 23, 25, 26, 28, 30, 32, 34, 35, 36, 38, 39, 40};
  const std::vector<int> rangeEscape = {3, 5, 7, 9, 12, 29, 31};
  const std::vector<int> close = {2, 10, 17, 18, 22, 24, 27, 33};
  const std::vector<int> closeEscape = {1, 6, 11, 13, 14, 19, 37};
  auto in = [](const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
  for (int n = -1; n <= 47; ++n) {
    SCOPED_TRACE(n);
    AiDirection* brain = makeBrain(true);
    store->weaponR = n;
    brain->InitAi();
    brain->WeaponType();
    const bool isRange = in(range, n) || in(rangeEscape, n);
    const bool isClose = in(close, n) || in(closeEscape, n);
    const bool isEscape = in(rangeEscape, n) || in(closeEscape, n);
    EXPECT_EQ(brain->Range, isRange);
    EXPECT_EQ(brain->Close, isClose);
    EXPECT_EQ(brain->Escape, isEscape);
    EXPECT_FALSE(brain->AI_SurvivalMode);
    world().destroy(steered.root);
  }
}

TEST_F(BotBrainTest, ARandomRedWeaponTakesTheSetUpsDrawAndFlagsAreNeverCleared) {
  auto* setUp = world().createObject("Setup")->addComponent<weaponChoose>();
  setUp->setEnabled(false);  // only its draw is read here
  AiDirection* brain = makeBrain(true);
  brain->InitAi();
  store->weaponR = 0;
  setUp->Choose2 = 4;  // weapon 5: range and escape
  brain->WeaponType();
  EXPECT_TRUE(brain->Range);
  EXPECT_TRUE(brain->Escape);
  EXPECT_FALSE(brain->Close);

  store->weaponR = 2;  // a close weapon adds Close and keeps the rest
  brain->WeaponType();
  EXPECT_TRUE(brain->Range && brain->Escape && brain->Close);
  store->weaponR = 41;  // no profile clears nothing
  brain->WeaponType();
  EXPECT_TRUE(brain->Range && brain->Escape && brain->Close);
}

TEST_F(BotBrainTest, SurvivalTakesEveryHumanAndKeepsTheProfileEmpty) {
  store->Survival = true;
  store->weaponR = 4;
  makeHuman({5.0f, 0.0f});
  makeHuman({-5.0f, 0.0f});
  AiDirection* brain = makeBrain(true);
  brain->InitAi();
  brain->WeaponType();
  EXPECT_TRUE(brain->AI_SurvivalMode);
  EXPECT_EQ(brain->Level, AiDirection::kSurvivalLevel);
  EXPECT_EQ(brain->OtherStickman.size(), 2u);
  EXPECT_FALSE(brain->Range || brain->Close || brain->Escape);

  // Even right after a chase, an empty profile never lets the stick go.
  for (int i = 0; i < 50; ++i) {
    brain->IsFollowing = true;
    steered.hub->direction = {1.0f, 0.0f};
    brain->WeaponAbility();
    EXPECT_EQ(steered.hub->direction, (Vec2{1.0f, 0.0f}));
  }
}

TEST_F(BotBrainTest, SurvivalWithoutAnyHumanDecidesWithoutSteeringAtNothing) {
  AiDirection* brain = makeBrain(false);  // not a one-player fighter: survival hunting
  brain->InitAi();
  ASSERT_TRUE(brain->OtherStickman.empty());
  platform::random().setSeed(7);
  int chases = 0;
  for (int i = 0; i < 100; ++i) {
    steered.hub->direction = {0.25f, 0.25f};
    brain->ChooseAction();
    if (brain->IsFollowing) {
      ++chases;
      EXPECT_EQ(steered.hub->direction, (Vec2{0.25f, 0.25f}));
    }
  }
  EXPECT_GT(chases, 0);

  // A human that was listed and is gone since is skipped the same way.
  SceneObject* human = makeHuman({3.0f, 0.0f});
  brain->InitAi();
  world().destroy(human);
  for (int i = 0; i < 50; ++i) brain->ChooseAction();
}

TEST_F(BotBrainTest, WithThreeHumansTheChaseTakesTheFirstOrTheSecondNeverTheThird) {
  makeHuman({10.0f, 0.0f});   // to the right
  makeHuman({0.0f, 10.0f});   // above
  makeHuman({-10.0f, 0.0f});  // to the left: never chased
  AiDirection* brain = makeBrain(false);
  brain->InitAi();
  ASSERT_EQ(brain->OtherStickman.size(), 3u);
  platform::random().setSeed(11);
  int first = 0, second = 0;
  for (int i = 0; i < 600; ++i) {
    brain->ChooseAction();
    if (!brain->IsFollowing) continue;
    const Vec2 d = steered.hub->direction;
    if (d == Vec2{1.0f, 0.0f}) ++first;
    else if (d == Vec2{0.0f, 1.0f}) ++second;
    else ADD_FAILURE() << "chased " << d.x << ", " << d.y;
  }
  // The draw is uniform over the three: one in three picks the first.
  EXPECT_GT(first, 60);
  EXPECT_GT(second, first);
}

TEST_F(BotBrainTest, AChaseReleasesTheStickByTheProfileThenRestoresTheChase) {
  struct Case {
    const char* name;
    int weapon;
    int level;
    bool targetNear;
    bool releases;
  };
  const Case cases[] = {
      {"range, level 10", 4, 10, false, true},
      {"range, level 0", 4, 0, false, false},
      {"close and near", 2, 10, true, true},
      {"close and far", 2, 10, false, false},
      {"no profile", 41, 10, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AiDirection* brain = makeBrain(true);
    SceneObject* target = world().createObject("PlayerOne");
    target->transform().setPosition({c.targetNear ? 5.0f : 40.0f, 0.0f, 0.0f});
    brain->PlayerOne = target->ref();
    store->weaponR = c.weapon;
    brain->InitAi();
    brain->WeaponType();
    brain->Level = c.level;
    brain->setEnabled(false);  // its own decisions would overwrite the steering checked below
    store->EnergyShield = true;
    // Level 10, shield rule on: near 80/0/20/0, far 80/0/10/10; draw until a chase.
    do {
      brain->ChooseAction();
    } while (!brain->IsFollowing);
    EXPECT_EQ(brain->near, c.targetNear);
    const Vec2 chase = steered.hub->direction;
    EXPECT_NEAR(chase.length(), 1.0f, 1e-5f);
    EXPECT_GT(chase.x, 0.99f);  // towards the target, the jitter is at most 30 / 290 per axis
    EXPECT_EQ(brain->DirPlayer, chase);

    brain->WeaponAbility();
    if (c.releases) {
      EXPECT_EQ(steered.hub->direction, (Vec2{0.0f, 0.0f}));
      EXPECT_FALSE(brain->IsFollowing);
      steps(5);  // 0.1 s later the chase comes back
      EXPECT_EQ(steered.hub->direction, chase);
    } else {
      EXPECT_EQ(steered.hub->direction, chase);
    }
    world().destroy(steered.root);
    world().destroy(target);
    steps(1);
  }
}

TEST_F(BotBrainTest, ASceneCanPushTheBrainIntoAvoidingOnlyOnceLaunched) {
  AiDirection* brain = makeBrain(true);
  brain->setEnabled(false);  // no decisions of its own here
  auto* manager = world().createObject("AiManager")->addComponent<AiManaj>();
  manager->playerJaune = brain->ref<AiDirection>();
  steps(1);
  manager->OnAvoidDanger({-1.0f, 0.0f});
  EXPECT_FALSE(brain->IsAvoiding);
  EXPECT_EQ(steered.hub->direction, (Vec2{0.0f, 0.0f}));

  steps(25);  // 0.5 s after it started
  ASSERT_TRUE(manager->launch);
  brain->IsFollowing = true;
  manager->OnAvoidDanger({-1.0f, 0.0f});
  EXPECT_TRUE(brain->IsAvoiding);
  EXPECT_FALSE(brain->IsFollowing);  // no Escape profile
  EXPECT_EQ(steered.hub->direction, (Vec2{-1.0f, 0.0f}));
  steps(59);
  EXPECT_TRUE(brain->IsAvoiding);
  steps(2);  // 1.2 s
  EXPECT_FALSE(brain->IsAvoiding);
}

}  // namespace
}  // namespace core::testing_scene
