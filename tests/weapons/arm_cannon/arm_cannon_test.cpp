// The arm cannon on the real fighter: the drawn power's colour, the auto-fire that ignores the
// cooldown, the green bolt (flash, against the aim, taken back in flight without being stopped)
// and the red laser's charge and its shot in step 39 (a 38-step power never fires).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/arm_cannon/arm_cannon_cont.hpp"
#include "weapons/arm_cannon/arm_cannon_green.hpp"
#include "weapons/arm_cannon/arm_cannon_red_laser.hpp"
#include "weapons/arm_cannon/arm_cannon_template.hpp"

namespace weapons::testing {
namespace {

class ArmCannonTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

constexpr int kGreen = 0, kLaser = 1;

struct Cannon {
  Cannon() : w(armCannonTemplate()) {
    cont = w.weapon->getComponent<ArmCannonCont>();
    green = w.weapon->getComponent<ArmCannonGreen>();
    laser = w.weapon->getComponent<ArmCannonRedLaser>();
  }
  void fire(int power, Vec2 aim = {-1.0f, 0.0f}) {
    w.push(100, aim);
    cont->AbilityActive = power;
    w.release();
  }
  WeaponOnFighter w;
  ArmCannonCont* cont = nullptr;
  ArmCannonGreen* green = nullptr;
  ArmCannonRedLaser* laser = nullptr;
};

TEST_F(ArmCannonTest, TheCannonShowsTheDrawnPowerAndAutoFiresWhileCooling) {
  Cannon g;
  g.w.release();
  EXPECT_EQ(g.cont->sp->color, g.cont->colSch->Colors[static_cast<size_t>(g.cont->AbilityActive)]);
  auto* autoFire = dynamic_cast<WeaponPower*>(g.cont->ConstantShot_);
  ASSERT_NE(autoFire, nullptr);
  std::vector<int> shots;
  for (int step = 2; step <= 140; ++step) {
    const int before = autoFire->activations();
    g.w.push(1);
    if (autoFire->activations() > before) shots.push_back(step);
  }
  // Locked until StartGame reaches 0 in step 100; TimeShoot has long passed 15, then every 15.
  EXPECT_EQ(shots, (std::vector<int>{100, 115, 130}));
  g.cont->AbilityActive = kGreen;
  g.w.release();
  EXPECT_EQ(g.cont->sp->color, ArmCannonCont::kCooldownTint);
  const int before = autoFire->activations();
  g.w.push(30);
  EXPECT_EQ(autoFire->activations(), before + 2) << "cooling does not stop the auto-fire";
}

TEST_F(ArmCannonTest, TheGreenBoltLeavesAgainstTheAimWithItsFlashAndIsTakenBackInFlight) {
  Cannon g;
  g.fire(kGreen, {-1.0f, 0.0f});
  ASSERT_EQ(g.green->activations(), 1);
  platform::RigidBody* bolt = g.green->bullets.get();
  ASSERT_NE(bolt, nullptr);
  EXPECT_TRUE(bolt->object().activeSelf());
  EXPECT_TRUE(g.green->effectShot->activeSelf());
  const float speed = g.green->SpeedBullet / bolt->mass();
  EXPECT_NEAR(bolt->velocity().x, speed, 0.05f * speed);
  g.w.push(10, {-1.0f, 0.0f});  // the bolt is metres away by now
  ASSERT_GT((bolt->position() - g.green->SpawnPoint->position().xy()).length(), 4.0f);
  g.cont->TimeAbilityActive = 0;
  g.w.push(2, {-1.0f, 0.0f});
  g.cont->AbilityActive = kGreen;
  const Vec2 flying = bolt->velocity();
  g.w.release();
  EXPECT_EQ(g.green->activations(), 2);
  EXPECT_NEAR(bolt->velocity().x, flying.x + speed, 0.1f * speed) << "not stopped: the impulse adds";
  EXPECT_LT((bolt->position() - g.green->SpawnPoint->position().xy()).length(), 2.0f) << "back at the muzzle";
}

struct LaserCase {
  const char* name;
  int duration;
  int shotStep;  // the step of the power in which the beam leaves; 0: never
};

class ArmCannonLaser : public ::testing::TestWithParam<LaserCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(ArmCannonLaser, TheChargedLaserFiresInItsThirtyNinthStep) {
  const LaserCase& c = GetParam();
  Cannon g;
  g.fire(kLaser, {-1.0f, 0.0f});
  ASSERT_EQ(g.laser->activations(), 1);
  g.laser->time = g.laser->timeMax = c.duration;  // the power's own length, as its data would give it
  ASSERT_TRUE(g.laser->LaserPrep->activeSelf()) << "the charge shows";
  ASSERT_FALSE(g.laser->LaserEffect->activeSelf());
  int firedAt = 0;
  for (int step = 1; step <= c.duration + 5 && firedAt == 0; ++step) {
    g.w.release();
    if (g.laser->Laser->object().activeSelf()) firedAt = step;
  }
  EXPECT_EQ(firedAt, c.shotStep) << c.name;
  if (c.shotStep == 0) return;
  EXPECT_GT(g.laser->Laser->velocity().x, 20.0f) << "against the aim";
  EXPECT_TRUE(g.laser->LaserEffect->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, ArmCannonLaser,
                         ::testing::Values(LaserCase{"Long", 60, 39}, LaserCase{"Exactly39", 39, 39},
                                           LaserCase{"TooShort", 38, 0}),
                         [](const ::testing::TestParamInfo<LaserCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace weapons::testing
