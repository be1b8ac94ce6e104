// Status effects on the real fighter: the control stun, the spin stun, the freeze, the paralysis
// and the giant state, each with its timing and its undo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ai/bot_ai.hpp"
#include "core/fighter/congelation.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/tournate_state.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

constexpr int kStepsPerSecond = 50;

struct Fighter {
  explicit Fighter(bool healthBar = false) {
    arena.gameManager->HealthBar = healthBar;
    arena.gameManager->Mode = 2;  // a versus fight: fighters can die
    hub = arena.spawnFighter(0.0f);
    hp = hub->CharData;
    arena.harness.steps(60);  // standing, started
  }
  void steps(int n) { arena.harness.steps(n); }
  FighterArena arena;
  PlayerDirection* hub = nullptr;
  CharHP* hp = nullptr;
};

bool allEnabled(const CharHP& hp, bool on) {
  for (platform::Component* c : hp.scriptRemove)
    if (c && c->enabled() != on) return false;
  return true;
}

// The switch of every control of scriptRemove, in order.
std::vector<bool> switches(const CharHP& hp) {
  std::vector<bool> on;
  for (platform::Component* c : hp.scriptRemove) on.push_back(c && c->enabled());
  return on;
}

// ---- Control stun

TEST(StatusEffectsTest, AControlStunSwitchesTheControlsOffForItsTimeAndBackAsTheyWere) {
  Fighter f;
  const std::vector<bool> before = switches(*f.hp);
  ASSERT_FALSE(f.hub->object().getComponent<BotAi>()->enabled());  // a human's fighter: no pilot
  f.hp->stunAct(1.0f);
  EXPECT_TRUE(f.hp->stun);
  EXPECT_TRUE(allEnabled(*f.hp, false));
  f.steps(kStepsPerSecond - 1);
  EXPECT_TRUE(allEnabled(*f.hp, false));
  f.steps(1);
  EXPECT_FALSE(f.hp->stun);
  EXPECT_EQ(switches(*f.hp), before);
}

TEST(StatusEffectsTest, AStunnedHumanGetsNoComputerPilotAndItsWeaponStaysQuiet) {
  // Regression: the end of a stun switched on every control of the list, among them the computer
  // pilot that a human-steered fighter never had, which then steered and fired for the human.
  Fighter f;
  BotAi* pilot = f.hub->object().getComponent<BotAi>();
  f.hp->stunAct(0.5f);
  f.steps(kStepsPerSecond / 2);
  ASSERT_FALSE(f.hp->stun);
  EXPECT_FALSE(pilot->enabled());
  f.steps(3 * kStepsPerSecond);  // nobody touches the stick
  EXPECT_EQ(f.hub->direction.length(), 0.0f);
  EXPECT_FALSE(f.hub->JoystickTouch);
}

TEST(StatusEffectsTest, ASecondControlStunAddsAnEndAndTheFirstEndFreesTheControls) {
  Fighter f;
  const std::vector<bool> before = switches(*f.hp);
  f.hp->stunAct(1.0f);
  f.steps(10);
  f.hp->stunAct(1.0f);  // ends 0.2 s after the first
  f.steps(kStepsPerSecond - 10);
  EXPECT_EQ(switches(*f.hp), before);
  EXPECT_FALSE(f.hp->stun);
  f.steps(10);  // the second end finds nothing of its own to switch on
  EXPECT_EQ(switches(*f.hp), before);
}

TEST(StatusEffectsTest, AControlStunEndingOnADeadFighterLeavesItsControlsOff) {
  Fighter f;
  f.hp->stunAct(1.0f);
  f.steps(5);
  f.hp->ApplyDamage(20.0f);  // knocked out meanwhile
  ASSERT_TRUE(f.hp->death);
  f.steps(kStepsPerSecond);
  EXPECT_FALSE(f.hp->stun);
  EXPECT_TRUE(allEnabled(*f.hp, false));
}

// ---- What the other effects switch back on: only what they switched off, and nothing on a
// fighter that died while they ran.

TEST(StatusEffectsTest, FreezeAndSpinEndsLeaveALimpFigureLimpAndADeadOneARagdoll) {
  enum class Effect { Freeze, Spin };
  enum class Meanwhile { WentLimpBefore, DiedDuring };
  struct Case {
    Effect effect;
    Meanwhile meanwhile;
  };
  for (Case c : {Case{Effect::Freeze, Meanwhile::WentLimpBefore}, Case{Effect::Freeze, Meanwhile::DiedDuring},
                 Case{Effect::Spin, Meanwhile::WentLimpBefore}, Case{Effect::Spin, Meanwhile::DiedDuring}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.effect)) + "/" + std::to_string(static_cast<int>(c.meanwhile)));
    Fighter f;
    if (c.meanwhile == Meanwhile::WentLimpBefore) f.hub->setStanding(false);
    if (c.effect == Effect::Freeze)
      f.hp->congelat(20);
    else
      f.hp->StunTurnante(0.4f);
    f.steps(5);
    if (c.meanwhile == Meanwhile::DiedDuring) f.hp->ApplyDamage(20.0f);
    f.steps(kStepsPerSecond);
    ASSERT_FALSE(f.hp->congel->enabled());
    ASSERT_FALSE(f.hp->stunTurn->Active);
    // The torso's balance stays off either way: the limp figure switched it off itself, the dead
    // one lost it with its controls. The limp figure's hub (not a dead one's) steers again.
    EXPECT_FALSE(f.hub->corps[0]->enabled());
    if (c.meanwhile == Meanwhile::WentLimpBefore) {
      EXPECT_TRUE(f.hub->GoDown);
      EXPECT_TRUE(f.hub->enabled());
      EXPECT_TRUE(f.hub->corps[1]->enabled());  // the pelvis keeps balancing when limp
      EXPECT_FALSE(f.hub->pieds[0]->enabled());
      EXPECT_FALSE(f.hub->jambes[1]->enabled());
    } else {
      EXPECT_TRUE(allEnabled(*f.hp, false));
    }
  }
}

// ---- Spin stun

TEST(StatusEffectsTest, ASpinStunSpinsTheTorsoWithBalanceOffThenUndoesEverything) {
  Fighter f;
  TournateState* spin = f.hp->stunTurn;
  ASSERT_NE(spin, nullptr);
  EXPECT_FALSE(spin->enabled());
  f.hp->StunTurnante(1.0f);
  EXPECT_TRUE(spin->Active);
  EXPECT_TRUE(spin->enabled());
  EXPECT_EQ(std::fabs(spin->rotSide), TournateState::kSpinTorque);
  EXPECT_EQ(spin->Corps1->linearDrag(), TournateState::kSpinDrag);
  EXPECT_EQ(spin->Corps2->linearDrag(), TournateState::kSpinDrag);
  EXPECT_FALSE(spin->Equil1->enabled());
  EXPECT_FALSE(spin->Equil2->enabled());
  const float startAngle = f.hub->corpsR->rotation();
  f.steps(20);
  // Spun the way rotSide says, by far more than balance would ever allow.
  const float turned = (f.hub->corpsR->rotation() - startAngle) * (spin->rotSide > 0.0f ? 1.0f : -1.0f);
  EXPECT_GT(turned, 180.0f);
  f.steps(kStepsPerSecond - 20);
  EXPECT_FALSE(spin->Active);
  EXPECT_FALSE(spin->enabled());
  EXPECT_EQ(spin->Corps1->linearDrag(), 0.0f);
  EXPECT_EQ(spin->Corps2->linearDrag(), 0.0f);
  EXPECT_TRUE(spin->Equil1->enabled());
  EXPECT_TRUE(spin->Equil2->enabled());
}

TEST(StatusEffectsTest, ASecondSpinStunChangesNothingNotEvenTheEndTime) {
  Fighter f;
  TournateState* spin = f.hp->stunTurn;
  f.hp->StunTurnante(1.0f);
  const float side = spin->rotSide;
  f.steps(25);
  for (int i = 0; i < 8; ++i) {  // whatever side a new draw would pick
    f.hp->StunTurnante(3.0f);
    EXPECT_EQ(spin->rotSide, side);
  }
  f.steps(kStepsPerSecond - 25 - 1);
  EXPECT_TRUE(spin->Active);
  f.steps(1);
  EXPECT_FALSE(spin->Active);  // at the first call's end
  f.steps(3 * kStepsPerSecond);
  EXPECT_FALSE(spin->enabled());
}

// ---- Freeze

float relativeAngle(const CharHP& hp, size_t i) { return hp.allRb[i]->rotation() - hp.allRb[0]->rotation(); }

// Mean drift, degrees, of every body's rotation relative to the first body over `steps` steps.
float poseDrift(Fighter& f, int steps) {
  std::vector<float> pose(f.hp->allRb.size());
  for (size_t i = 0; i < pose.size(); ++i) pose[i] = relativeAngle(*f.hp, i);
  float sum = 0.0f;
  for (int s = 0; s < steps; ++s) {
    f.steps(1);
    for (size_t i = 0; i < pose.size(); ++i) sum += std::fabs(relativeAngle(*f.hp, i) - pose[i]);
  }
  return sum / static_cast<float>(steps * static_cast<int>(pose.size()));
}

TEST(StatusEffectsTest, AFreezeCountsItsStepsWithTheControlsOff) {
  Fighter f;
  congelation* freeze = f.hp->congel;
  ASSERT_NE(freeze, nullptr);
  ASSERT_EQ(freeze->relativeRot.size(), f.hp->allRb.size());
  constexpr int kSteps = 30;
  f.hp->congelat(kSteps);
  EXPECT_TRUE(freeze->enabled());
  EXPECT_FALSE(f.hub->enabled());
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.hub->corps[i]->enabled());
    EXPECT_FALSE(f.hub->pieds[i]->enabled());
    EXPECT_FALSE(f.hub->jambes[i]->enabled());
  }
  for (int step = 1; step < kSteps; ++step) {
    f.steps(1);
    EXPECT_EQ(freeze->TimeCongel, kSteps - step);
    ASSERT_TRUE(freeze->enabled()) << "step " << step;
  }
  f.steps(1);  // the last frozen step
  EXPECT_FALSE(freeze->enabled());
  EXPECT_TRUE(f.hub->enabled());
  EXPECT_TRUE(f.hub->corps[0]->enabled());
  EXPECT_TRUE(f.hub->pieds[1]->enabled());
  EXPECT_TRUE(f.hub->jambes[1]->enabled());
}

TEST(StatusEffectsTest, AFrozenFigureKeepsItsPoseWhereALooseOneFolds) {
  // Shoved while frozen, the figure slides as one piece; with only its controls off (a control
  // stun) the same figure folds up. The turns act through the joints, so the pose is held to a
  // few degrees, not exactly.
  float frozenDrift = 0.0f, looseDrift = 0.0f;
  {
    Fighter frozen;  // one world at a time: the settings store is a single instance
    frozen.hp->congelat(30);
    frozen.hub->corpsR->addImpulse({15.0f, 0.0f});
    const float startX = frozen.hub->corpsR->position().x;
    frozenDrift = poseDrift(frozen, 29);
    EXPECT_GT(frozen.hub->corpsR->position().x - startX, 0.5f);
  }
  {
    Fighter loose;
    loose.hp->stunAct(5.0f);
    looseDrift = poseDrift(loose, 29);
  }
  EXPECT_LT(frozenDrift, 5.0f);
  EXPECT_GT(looseDrift, 3.0f * frozenDrift);
}

TEST(StatusEffectsTest, ANewFreezeRestartsTheCount) {
  Fighter f;
  f.hp->congelat(10);
  f.steps(6);
  f.hp->congelat(10);
  f.steps(9);
  EXPECT_TRUE(f.hp->congel->enabled());
  f.steps(1);
  EXPECT_FALSE(f.hp->congel->enabled());
}

TEST(StatusEffectsTest, AFreezeOfOneStepHoldsOneStep) {
  Fighter f;
  f.hp->congelat(1);
  EXPECT_FALSE(f.hub->enabled());
  f.steps(1);
  EXPECT_FALSE(f.hp->congel->enabled());
  EXPECT_TRUE(f.hub->enabled());
}

// ---- Paralysis

TEST(StatusEffectsTest, AParalysisFreezesRotationsThenClearsEveryConstraint) {
  for (int zeroVelocity : {0, 1}) {
    SCOPED_TRACE(zeroVelocity);
    Fighter f;
    platform::RigidBody* hand = f.hub->mainsR[0];
    hand->setConstraints(platform::Constraints::FreezePosition);  // set for another reason
    f.hub->corpsR->setVelocity({3.0f, 1.0f});
    f.hp->ParalyseReverseTimer(0.5f, zeroVelocity);
    for (platform::RigidBody* b : f.hp->object().getComponentsInChildren<platform::RigidBody>(true))
      EXPECT_TRUE(platform::any(b->constraints() & platform::Constraints::FreezeRotation)) << b->object().name;
    if (zeroVelocity)
      EXPECT_EQ(f.hub->corpsR->velocity().length(), 0.0f);
    else
      EXPECT_FLOAT_EQ(f.hub->corpsR->velocity().x, 3.0f);
    f.steps(kStepsPerSecond / 2 - 1);
    EXPECT_TRUE(platform::any(f.hub->tete->constraints() & platform::Constraints::FreezeRotation));
    f.steps(1);
    for (platform::RigidBody* b : f.hp->object().getComponentsInChildren<platform::RigidBody>(true))
      EXPECT_EQ(b->constraints(), platform::Constraints::None) << b->object().name;
  }
}

// ---- Giant state

TEST(StatusEffectsTest, TwoGiantStatesStackAndEachEndUndoesOne) {
  struct Case {
    bool healthBar;
    float intakeWhileGiant;  // after each Bigger
    float intakeAfterEnd;    // after each BiggerReverse
  };
  for (Case c : {Case{true, 0.8f, 1.0f}, Case{false, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.healthBar);
    Fighter f(c.healthBar);
    // A weapon part among the fighter's bodies keeps its size.
    platform::SceneObject* blade = f.arena.harness.world().createObject("Blade", &f.hp->object());
    blade->tag = std::string(settings::kTagWeaponPart);
    blade->addComponent<platform::RigidBody>();
    blade->addComponent<platform::CircleCollider>()->setRadius(0.1f);
    const float speed = f.hub->speed;
    platform::Transform& torso = f.hub->corpsR->transform();
    platform::Transform& head = f.hub->tete->transform();

    f.hp->Bigger();
    f.hp->Bigger();
    EXPECT_FLOAT_EQ(f.hp->damRedu, c.intakeWhileGiant);
    EXPECT_FLOAT_EQ(f.hub->speed, speed * 0.5625f);
    EXPECT_FLOAT_EQ(torso.localScale().x, 2.25f);
    EXPECT_FLOAT_EQ(head.localScale().y, 2.25f);
    EXPECT_FLOAT_EQ(head.localScale().z, 2.25f);
    EXPECT_FLOAT_EQ(blade->transform().localScale().x, 1.0f);

    f.hp->BiggerReverse();
    EXPECT_FLOAT_EQ(f.hp->damRedu, c.intakeAfterEnd);
    EXPECT_FLOAT_EQ(f.hub->speed, speed * 0.75f);
    EXPECT_FLOAT_EQ(torso.localScale().x, 1.5f);
    f.hp->BiggerReverse();
    EXPECT_FLOAT_EQ(f.hp->damRedu, c.intakeAfterEnd);
    EXPECT_FLOAT_EQ(f.hub->speed, speed);
    EXPECT_NEAR(torso.localScale().x, 1.0f, 1e-6f);
    EXPECT_NEAR(head.localScale().x, 1.0f, 1e-6f);
  }
}

TEST(StatusEffectsTest, AGiantStateWithATimerEndsAfterItsTimeAndTheGiantStillStands) {
  Fighter f(true);
  f.hp->Bigger();
  f.hp->BiggerReverseTimer(5.0f);
  f.steps(5 * kStepsPerSecond - 1);
  EXPECT_FLOAT_EQ(f.hub->corpsR->transform().localScale().x, 1.5f);
  EXPECT_GT(f.hub->tete->position().y, 4.0f);  // a taller figure, still on its feet
  EXPECT_LT(FighterArena::lean(*f.hub), 30.0f);
  f.steps(1);
  EXPECT_NEAR(f.hub->corpsR->transform().localScale().x, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(f.hp->damRedu, 1.0f);
}

}  // namespace
}  // namespace core::testing
