// The claws on the real fighter: both hands claimed, the stick moving hand 2 only on the ground,
// the frenzy's limp arms for its duration, and the two gems' colours.
#include <gtest/gtest.h>

#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/claws/claw_ability.hpp"
#include "weapons/claws/claw_cont.hpp"
#include "weapons/claws/claws_template.hpp"

namespace weapons::testing {
namespace {

// Checks that one weapon serves two hands, and that its power holds the arms limp for exactly its
// duration. Claws builds the fighter and fetches the controller and the power. hand2Reach() plays
// a whole run of its own and returns one number, so the stick's effect is measured by comparing
// two runs that differ in a single setting. That comparison depends on every run starting from the
// same random seed.
class ClawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Claws {
  explicit Claws(int team = 0) : w(clawsTemplate(), team) {
    cont = w.weapon->getComponent<clawCont>();
    frenzy = w.weapon->getComponent<clawAbility>();
  }
  WeaponOnFighter w;
  clawCont* cont = nullptr;
  clawAbility* frenzy = nullptr;
};

TEST_F(ClawsTest, OneClawOnEachHandForTheTeam) {
  // Team 3 instead of the default 0, so a second claw left on the default team or layer would be
  // noticed.
  Claws c(3);
  EXPECT_TRUE(c.w.hub->main1eq && c.w.hub->main2eq);
  EXPECT_EQ(c.cont->hj->connectedBody(), c.w.hub->mainsR[0]);
  EXPECT_EQ(c.cont->hj2->connectedBody(), c.w.hub->mainsR[1]);
  platform::RigidBody* claw2 = c.cont->rbgloves[1];
  EXPECT_EQ(claw2->object().layer(), core::layers::kWeapon[3]);
  EXPECT_EQ(claw2->transform().parent(), c.w.weapon->transform().parent()) << "claw 2 beside claw 1";
  EXPECT_EQ(c.cont->colWeap2->teamEffect, 3);
  EXPECT_EQ(c.cont->colWeap2->PlayerBout2.get(), c.w.hub);
  c.w.push(60, {0.0f, 1.0f});
  EXPECT_LT(Vec2::distance(claw2->position(), c.w.hub->mainsR[1]->position()), 0.15f) << "claw 2 stays on hand 2";
}

// Hand 2's offset from the torso after a held stick, with the claws' handling or without it.
float hand2Reach(bool handling, bool inTheAir, Vec2 stick) {
  // Seeded before the fighter is built, so that runs with and without handling draw the same
  // numbers. The 1e-4 tolerance of the comparison in the air depends on this.
  platform::random().setSeed(7);
  Claws c;
  // Zero speed removes the stick's pull on hand 2 and leaves the rest of the claws as they are,
  // which makes this run the baseline.
  if (!handling) c.cont->speedMain = 0.0f;
  if (inTheAir) {
    // Removing the ground is not enough: the last touch still counts until ColTime has run down to
    // 0, so the stick is tried only after that.
    c.w.arena.harness.world().destroy(c.w.arena.harness.world().find("Ground"));
    while (c.w.hub->ColTime > 0) c.w.release();
  } else {
    for (int i = 0; i < 120; ++i) c.w.release();
  }
  for (int i = 0; i < 15; ++i) c.w.step(stick, true);
  const Vec2 d = c.w.hub->mainsR[1]->position() - c.w.hub->corpsR->position();
  // Projects the offset onto the stick, so a positive result means reach towards it. The diagonal
  // (0.7, -0.7) has a length of about 0.99, so the result stays close to a plain distance.
  return d.x * stick.x + d.y * stick.y;
}

TEST_F(ClawsTest, TheStickMovesHandTwoOnlyWhileTheFeetHaveTouchedTheGround) {
  for (const Vec2 stick : {Vec2{1.0f, 0.0f}, Vec2{-1.0f, 0.0f}, Vec2{0.7f, -0.7f}}) {
    SCOPED_TRACE(::testing::Message() << "stick " << stick.x << ", " << stick.y);
    EXPECT_GT(hand2Reach(true, false, stick), hand2Reach(false, false, stick) + 0.3f) << "on the ground";
    EXPECT_NEAR(hand2Reach(true, true, stick), hand2Reach(false, true, stick), 1e-4f) << "in the air";
  }
}

TEST_F(ClawsTest, TheFrenzyKeepsTheArmsLimpForItsDurationAndTheGemsShowTheCooldown) {
  Claws c;
  const platform::Color start = c.cont->sps[0]->color;
  c.w.push(100);
  EXPECT_EQ(c.cont->sps[0]->color, start) << "no colour at the start";
  c.w.release();
  ASSERT_TRUE(c.frenzy->enabled());
  for (platform::Sprite* s : c.cont->sps) EXPECT_EQ(s->color, clawCont::kCooldownTint);
  const int duration = c.cont->weapData->duration(0);
  int limp = 0;
  // The step that ends the power is counted too, which is why the total equals the duration
  // exactly. The limit of 500 turns a frenzy that never ends into a failed comparison, not a hang.
  while (c.frenzy->enabled() && limp < 500) {
    c.w.release();
    EXPECT_GT(c.w.hub->stunBras, 0.0f);
    ++limp;
  }
  EXPECT_EQ(limp, duration);
  // The stun wears off by the fighter's own rules once the frenzy ends.
  for (int i = 0; i < 40; ++i) c.w.release();
  EXPECT_LT(c.w.hub->stunBras, 1.0f);
  while (c.cont->TimeAbilityActive > 0) c.w.release();
  for (platform::Sprite* s : c.cont->sps) {
    EXPECT_EQ(s->color, c.cont->weapData->col[0]);
    EXPECT_TRUE(s->enabled());
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
