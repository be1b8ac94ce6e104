// The scythe on the real fighter: no handling force (a held stick moves it only through the arm),
// the facing by the stick's horizontal sense (a vertical stick keeps it), the blade's ready colour
// and cooldown tint, and the reap's sense by the aim.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fight/layers.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/scythe/scythe_cont.hpp"
#include "weapons/scythe/scythe_reap.hpp"
#include "weapons/scythe/scythe_template.hpp"

namespace weapons::testing {
namespace {

class ScytheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Scythe {
  explicit Scythe(int team = 0) : w(scytheTemplate(), team) {
    cont = w.weapon->getComponent<ScytheCont>();
    reap = w.weapon->getComponent<ScytheReap>();
  }
  WeaponOnFighter w;
  ScytheCont* cont = nullptr;
  ScytheReap* reap = nullptr;
};

TEST_F(ScytheTest, TheBladeTakesTheTeamLayerAndTheReadyColourFromTheStart) {
  Scythe s(1);
  ASSERT_NE(s.cont, nullptr);
  EXPECT_EQ(s.w.weapon->layer(), core::layers::kWeapon[1]);
  EXPECT_EQ(s.cont->sp->object().layer(), core::layers::kWeapon[1]) << "the blade carries the edge's collider";
  s.w.step({}, false);
  EXPECT_EQ(s.cont->StartGame, 99);
  EXPECT_EQ(s.cont->sp->color, s.cont->weapData->col[0]);
  s.w.push(100);
  s.w.release();
  ASSERT_TRUE(s.reap->enabled());
  EXPECT_EQ(s.cont->sp->color, ScytheCont::kCooldownTint);
  // The step in which the cooldown reaches 0 gives the blade its ready colour back.
  for (int i = 0; i < s.cont->weapData->cooldown(0) - 1; ++i) s.w.release();
  EXPECT_EQ(s.cont->TimeAbilityActive, 1);
  EXPECT_EQ(s.cont->sp->color, ScytheCont::kCooldownTint);
  s.w.release();
  EXPECT_EQ(s.cont->sp->color, s.cont->weapData->col[0]);
}

// The facing after each stick, in turn: (stick x, stick y) -> left?
TEST_F(ScytheTest, TheStickHorizontalSenseMirrorsTheBladeAndAVerticalStickKeepsTheFacing) {
  Scythe s;
  const float bladeX = s.cont->posSp, snathX = s.cont->posspIndic, anchorX = s.cont->posXHj;
  ASSERT_GT(bladeX, 0.0f) << "the blade starts on the right of the snath";
  struct Case {
    Vec2 stick;
    bool left;
  };
  const Case cases[] = {
      {{1.0f, 0.0f}, false}, {{-0.4f, 0.5f}, true}, {{0.0f, 1.0f}, true},  {{0.0f, -1.0f}, true},
      {{0.2f, -0.9f}, false}, {{0.0f, 1.0f}, false}, {{-1.0f, 0.0f}, true}, {{0.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    s.w.step(c.stick, true);
    const float sign = c.left ? -1.0f : 1.0f;
    SCOPED_TRACE(::testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
    EXPECT_EQ(s.cont->facingLeft(), c.left);
    EXPECT_FLOAT_EQ(s.cont->sp->transform().localPosition().x, sign * bladeX);
    EXPECT_FLOAT_EQ(s.cont->spManche->transform().localPosition().x, sign * snathX);
    EXPECT_FLOAT_EQ(s.cont->hj->anchor().x, sign * anchorX);
    EXPECT_EQ(s.cont->sp->flipY, !c.left);
    EXPECT_EQ(s.cont->spManche->flipX, c.left);
  }
  // Facing left, the blade's edge lies left of the hand in the world.
  s.w.step({-1.0f, 0.0f}, false);
  for (int i = 0; i < 30; ++i) s.w.step({}, false);
  const Vec2 blade = s.cont->sp->transform().position().xy();
  const Vec2 hand = s.w.hub->mainsR[0]->position();
  const float up = s.w.weapon->transform().rotation();
  EXPECT_LT(std::cos(up * platform::kDegToRad) * (blade.x - hand.x) +
                std::sin(up * platform::kDegToRad) * (blade.y - hand.y),
            0.0f);
}

TEST_F(ScytheTest, AHeldStickMovesTheScytheOnlyThroughTheArm) {
  Scythe s;
  EXPECT_EQ(s.cont->Rb, nullptr);
  s.w.push(80, {1.0f, 0.0f});
  // The grip stays in the hand: nothing pushes the scythe away from it.
  const Vec2 grip = s.w.weapon->transform().position().xy();
  EXPECT_LT(Vec2::distance(grip, s.w.hub->mainsR[0]->position()), 0.1f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

// The reap's sense by the aim: (aim) -> sign of the scythe's spin while it lasts.
TEST_F(ScytheTest, TheReapSpinsTheScytheForwardsAlongTheAimForItsDuration) {
  struct Case {
    Vec2 aim;
    float sense;  // +1 counter-clockwise
  };
  const Case cases[] = {{{1.0f, 0.0f}, -1.0f}, {{-1.0f, 0.0f}, 1.0f}, {{-0.3f, 0.95f}, 1.0f}, {{0.0f, -1.0f}, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "aim " << c.aim.x << ", " << c.aim.y);
    Scythe s;
    s.w.push(100, c.aim);
    s.w.release();
    ASSERT_TRUE(s.reap->enabled());
    EXPECT_EQ(s.reap->PowerHit, c.aim);
    auto* body = s.w.weapon->getComponent<platform::RigidBody>();
    const float start = body->rotation();
    int steps = 0;
    while (s.reap->enabled() && steps < 100) {
      s.w.release();
      ++steps;
    }
    EXPECT_EQ(steps, s.cont->weapData->duration(0)) << "it spins from the step after the release";
    const float turned = (body->rotation() - start) * c.sense;
    EXPECT_GT(turned, 150.0f) << "a sweep, not a twitch";
  }
}

}  // namespace
}  // namespace weapons::testing
