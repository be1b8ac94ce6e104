// The jump and the energy shield on the real fighter: a jump fires after exactly its charge time
// (a jump time that is not a whole number of steps fires at the rounded step), charging rules,
// and the shield's charge, growth, lifetime, weakening and hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fighter/bouclier_ability.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_ability.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

constexpr platform::Vec2 kUp{0.0f, 1.0f};
constexpr platform::Vec2 kDown{0.0f, -1.0f};
constexpr platform::Vec2 kMiddle{};

struct Fighter {
  explicit Fighter(float jumpTime = 30.0f, bool energyShield = true, platform::Vec2 at = {0.0f, 0.05f}) {
    arena.gameManager->jumpTime = jumpTime;  // copied when the ability starts
    arena.gameManager->EnergyShield = energyShield;
    platform::SceneObject* root = arena.harness.spawn(scenes::fighterTemplate(), at);
    root->getComponent<CharHP>()->InitPlayer(0, 0);
    hub = root->getComponent<PlayerDirection>();
    ability = root->getComponent<PlayerAbility>();
  }
  void settle() { arena.harness.steps(200); }  // standing, past the first 150 steps
  // One step with the stick held at `stick` (a unit vector or zero, as the input writes it).
  void step(platform::Vec2 stick) {
    hub->direction = stick;
    hub->directionJoy = stick;
    arena.harness.steps(1);
  }
  bool shieldUp() const { return ability->Shield->activeSelf(); }
  FighterArena arena;
  PlayerDirection* hub = nullptr;
  PlayerAbility* ability = nullptr;
};

// Holds the stick up from a fresh ground contact; returns the step (1-based) in which the jump
// fired, or 0 if none did within `limit` steps.
int stepsToJump(Fighter& f, int limit = 120) {
  f.hub->ColTime = 100;
  for (int i = 1; i <= limit; ++i) {
    f.step(kUp);
    if (f.ability->delay) return i;
  }
  return 0;
}

TEST(PlayerAbilityTest, TheJumpFiresAfterExactlyItsChargeTime) {
  struct Case {
    float jumpTime;
    int firesAt;
  };
  // Whole jump times fire at that step; the menu's slider can store others (v x 50 + 5), which
  // fire at the nearest whole step instead of never.
  for (Case c : {Case{30.0f, 30}, Case{5.0f, 5}, Case{20.4f, 20}, Case{20.6f, 21}, Case{30.5f, 31},
                 Case{37.5000038f, 38}}) {
    SCOPED_TRACE(c.jumpTime);
    Fighter f(c.jumpTime);
    f.settle();
    ASSERT_EQ(f.ability->JUMP_TIME, c.jumpTime);
    EXPECT_EQ(f.ability->JUMP_FORCE, 175.0f);
    const float torsoVy = f.hub->corpsR->velocity().y;
    EXPECT_EQ(stepsToJump(f), c.firesAt);
    EXPECT_EQ(f.ability->jumpTime, 0.0f);
    EXPECT_FALSE(f.ability->stop);
    EXPECT_GT(f.hub->corpsR->velocity().y - torsoVy, 20.0f);  // 175 / 2.4 kg at once, spread by the joints
    EXPECT_EQ(f.ability->skillBar->localScale().x, 0.0f);    // the bar is reset
  }
}

TEST(PlayerAbilityTest, TheBarShowsTwiceTheChargeAndTheMiddleBandDropsIt) {
  Fighter f(30.0f);
  f.settle();
  f.hub->ColTime = 100;
  for (int i = 0; i < 6; ++i) f.step(kUp);
  EXPECT_EQ(f.ability->jumpTime, 6.0f);
  EXPECT_FLOAT_EQ(f.ability->skillBar->localScale().x, 6.0f / 30.0f * 2.0f);
  EXPECT_FLOAT_EQ(f.ability->skillBar->localScale().y, PlayerAbility::kBarHeight);
  EXPECT_FLOAT_EQ(f.ability->skillInt->color.a, 0.4f);
  f.step({0.0f, 0.5f});  // inside the middle band
  EXPECT_EQ(f.ability->jumpTime, 0.0f);
  EXPECT_EQ(f.ability->skillBar->localScale().x, 0.0f);
  EXPECT_EQ(f.ability->skillInt->color.a, 0.0f);
  EXPECT_EQ(stepsToJump(f), 30);  // a fresh charge from nothing
}

TEST(PlayerAbilityTest, InItsFirst150StepsAFighterCanChargeAJumpInTheAir) {
  Fighter f(30.0f, true, {0.0f, 40.0f});  // dropped from high: no ground contact for long
  int firedAt = 0;
  for (int i = 1; i <= 40 && !firedAt; ++i) {
    f.step(kUp);
    if (f.ability->delay) firedAt = i;
  }
  EXPECT_EQ(f.hub->ColTime, 0);  // it never touched ground
  EXPECT_EQ(firedAt, 30);
}

TEST(PlayerAbilityTest, AfterItsFirst150StepsAChargeMustBeginNearTheGround) {
  Fighter f(30.0f);
  f.settle();
  for (int i = 0; i < 40; ++i) {
    f.hub->ColTime = 30;  // the last ground contact 70 steps ago: not within 100 - 30
    f.step(kUp);
  }
  EXPECT_EQ(f.ability->jumpTime, 0.0f);
  EXPECT_FALSE(f.ability->delay);
}

TEST(PlayerAbilityTest, AfterAJumpChargingWaitsForTheGroundAgain) {
  Fighter f(30.0f);
  f.settle();
  ASSERT_EQ(stepsToJump(f), 30);
  // Still held up in the air: no charge.
  for (int i = 0; i < 20; ++i) {
    f.step(kUp);
    EXPECT_EQ(f.ability->jumpTime, 0.0f);
    EXPECT_FALSE(f.ability->stop);
  }
  // Let go until a foot lands (the ground timer restarts), then hold up again.
  int waited = 0;
  while (f.hub->ColTime < 90 && waited++ < 400) f.step(kMiddle);
  ASSERT_LT(waited, 400);
  for (int i = 0; i < 5; ++i) f.step(kMiddle);
  EXPECT_TRUE(f.ability->stop);
  int charged = 0;
  while (!f.ability->delay && charged < 100) {
    f.step(kUp);
    ++charged;
  }
  EXPECT_EQ(charged, 30);
}

// ---- Energy shield

// Holds the stick down from a fresh ground contact until a shield rises; returns the steps taken.
int stepsToShield(Fighter& f, int limit = 100) {
  f.hub->ColTime = 100;
  for (int i = 1; i <= limit; ++i) {
    const float charge = f.ability->shieldTime;
    f.step(kDown);
    if (charge > 0.0f && f.ability->shieldTime == 0.0f) return f.shieldUp() ? i : 0;
  }
  return 0;
}

// Steps after the one that raised it until the shield goes, stick in the middle. The lifetime
// count reaches timeToDesactive in the step it goes; it counts the raising step too when its
// hook comes after the raise in that step (every shield but a fighter's first), so the shield
// goes timeToDesactive or timeToDesactive - 1 steps after the raising step.
struct Lifetime {
  int steps = 0;      // steps after the raising one
  int lastCount = 0;  // the lifetime count on the last step it was up
};
Lifetime shieldLifetime(Fighter& f) {
  Lifetime l;
  while (f.shieldUp() && l.steps < 400) {
    l.lastCount = f.ability->des->time;
    f.step(kMiddle);
    ++l.steps;
  }
  return l;
}

TEST(PlayerAbilityTest, AShieldChargesIn45StepsAndRisesAtTheTorso) {
  Fighter f;
  f.settle();
  ASSERT_FALSE(f.shieldUp());
  EXPECT_EQ(stepsToShield(f), 45);
  const platform::Vec2 torso = f.hub->RelativeCorpsPoint->position();
  const platform::Vec2 shield = f.ability->Shield->transform().position().xy();
  EXPECT_LT((shield - torso).length(), 0.5f);  // placed at the torso at the end of last step
  EXPECT_EQ(f.ability->shieldTime, 0.0f);
  EXPECT_EQ(f.ability->des->timeToDesactive, 100);  // 140 / 1.4
  EXPECT_FLOAT_EQ(f.ability->bouclier->sizeMax, 6.0f / 1.4f);
  EXPECT_EQ(f.ability->Shield->layer(), layers::kWeapon[0]);
}

TEST(PlayerAbilityTest, AShieldGrowsToItsMaximumLastsItsLifetimeAndTakesTheTeamColour) {
  Fighter f;
  f.arena.spawnFighter(10.0f, 1);  // someone to be shielded from
  f.ability->Shield->transform().setLocalScale({0.3f, 0.3f, 0.3f});
  f.settle();
  ASSERT_EQ(stepsToShield(f), 45);
  BouclierAbility& growth = *f.ability->bouclier;
  const float grow = growth.growFactor;
  ASSERT_GT(grow, 0.0f);
  float expected = growth.size;
  int steps = 1;
  while (f.shieldUp()) {
    f.step(kMiddle);
    if (!f.shieldUp()) break;
    ++steps;
    if (expected < growth.sizeMax) expected += grow;
    ASSERT_FLOAT_EQ(growth.size, expected) << "step " << steps;
    EXPECT_FLOAT_EQ(f.ability->Shield->transform().localScale().x, expected);
    EXPECT_EQ(growth.reachMaxSize, growth.size > growth.sizeMax / 1.2f) << "step " << steps;
  }
  EXPECT_EQ(steps, 100);  // a fighter's first shield: its lifetime count starts the step after
  EXPECT_GE(expected, growth.sizeMax);
  EXPECT_LT(expected, growth.sizeMax + grow);
  const platform::Color blue = f.ability->Shield->getComponent<platform::Sprite>()->color;
  EXPECT_GT(blue.b, blue.r);
  EXPECT_LT(blue.a, 1.0f);  // see-through
}

TEST(PlayerAbilityTest, QuickRepeatedShieldsWeakenAnd100StepsAwayRestoreThem) {
  Fighter f;
  f.settle();
  ASSERT_EQ(stepsToShield(f), 45);
  for (int i = 0; i < 5; ++i) f.step(kMiddle);
  EXPECT_EQ(stepsToShield(f), 45);  // 50 steps after the first, while it is still up
  EXPECT_EQ(f.ability->des->timeToDesactive, 71);  // 100 / 1.4, cut
  EXPECT_NEAR(f.ability->bouclier->sizeMax, 3.06f, 0.005f);
  for (int i = 0; i < 30; ++i) f.step(kMiddle);
  EXPECT_NEAR(f.ability->bouclier->size, 3.06f, f.ability->bouclier->growFactor);  // grown to it
  Lifetime second = shieldLifetime(f);
  EXPECT_EQ(second.lastCount, 70);  // gone when the count reaches 71
  EXPECT_EQ(second.steps + 30, 70);
  // Away for 100 steps: the next one is a rested one again.
  for (int i = 0; i < 100; ++i) f.step(kMiddle);
  EXPECT_EQ(f.ability->des->timeToDesactive, 140);
  EXPECT_EQ(f.ability->bouclier->sizeMax, 6.0f);
  ASSERT_EQ(stepsToShield(f), 45);
  EXPECT_EQ(f.ability->des->timeToDesactive, 100);
  Lifetime third = shieldLifetime(f);
  EXPECT_EQ(third.lastCount, 99);
  EXPECT_EQ(third.steps, 99);
}

TEST(PlayerAbilityTest, TheShieldChargePausesAwayFromTheGroundAndResetsOnlyInTheMiddle) {
  Fighter f;
  f.settle();
  f.hub->ColTime = 100;
  for (int i = 0; i < 20; ++i) f.step(kDown);
  EXPECT_EQ(f.ability->shieldTime, 20.0f);
  for (int i = 0; i < 10; ++i) {
    f.hub->ColTime = 40;  // 60 steps since the ground: outside the window
    f.step(kDown);
  }
  EXPECT_EQ(f.ability->shieldTime, 20.0f);
  f.step(kMiddle);
  EXPECT_EQ(f.ability->shieldTime, 0.0f);
}

TEST(PlayerAbilityTest, WithoutTheShieldRuleHoldingDownRaisesNoShield) {
  Fighter f(30.0f, false);
  f.settle();
  f.hub->ColTime = 100;
  for (int i = 0; i < 100; ++i) f.step(kDown);
  EXPECT_FALSE(f.shieldUp());
  EXPECT_EQ(f.ability->shieldTime, 0.0f);
  EXPECT_TRUE(f.hub->GoDown);  // it went limp instead
}

// A weapon part of the other team thrown at the shield's edge.
platform::SceneObject* throwBlade(Fighter& f, platform::Vec2 from, platform::Vec2 velocity) {
  platform::World& w = f.arena.harness.world();
  platform::SceneObject* blade = w.createObject("Blade");
  blade->tag = std::string(settings::kTagWeaponPart);
  blade->setLayer(layers::kWeapon[1]);
  blade->transform().setPosition({from.x, from.y, 0.0f});
  auto* body = blade->addComponent<platform::RigidBody>();
  body->setGravityScale(0.0f);
  blade->addComponent<platform::CircleCollider>()->setRadius(0.2f);
  body->setVelocity(velocity);
  return blade;
}

TEST(PlayerAbilityTest, WeaponHitsShrinkTheShieldOnlyOnceItHasGrown) {
  struct Case {
    int stepsBeforeHit;  // after the shield rose
    bool shrinks;
  };
  for (Case c : {Case{3, false}, Case{40, true}}) {
    SCOPED_TRACE(c.stepsBeforeHit);
    Fighter f;
    f.settle();
    ASSERT_EQ(stepsToShield(f), 45);
    for (int i = 0; i < c.stepsBeforeHit; ++i) f.step(kMiddle);
    BouclierAbility& growth = *f.ability->bouclier;
    const platform::Vec2 centre = f.ability->Shield->transform().position().xy();
    const float radius = growth.size * 0.5f;
    throwBlade(f, centre + platform::Vec2{radius + 0.3f, 0.0f}, {-20.0f, 0.0f});
    const float before = growth.size;
    for (int i = 0; i < 3; ++i) f.step(kMiddle);
    if (c.shrinks) {
      EXPECT_TRUE(growth.attackedShield);
      EXPECT_FLOAT_EQ(growth.size, before - 1.0f);
      f.step(kMiddle);
      EXPECT_FLOAT_EQ(growth.size, before - 1.0f);  // no more growth
    } else {
      EXPECT_FALSE(growth.attackedShield);
      EXPECT_GT(growth.size, before);  // still growing
    }
  }
}

}  // namespace
}  // namespace core::testing
