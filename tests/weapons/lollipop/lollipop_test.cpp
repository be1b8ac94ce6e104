// The lollipop on the real fighter: the dash (launch, drive, stunned arm, its end at step 40), the
// grab spin (carried enemy, weak hits and lower intake for the owner, both given back, also when
// the power is cut short) and the recoil on a weapon with its blast; the sprites' colours; the hit
// piece's knock of a weapon by its mass.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/lollipop/lollipop_cont.hpp"
#include "weapons/lollipop/lollipop_grab.hpp"
#include "weapons/lollipop/lollipop_hit.hpp"
#include "weapons/lollipop/lollipop_template.hpp"
#include "weapons/sword/sword_template.hpp"

namespace weapons::testing {
namespace {

class LollipopTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Lollipop {
  Lollipop() : w(lollipopTemplate()) {
    cont = w.weapon->getComponent<LollipopCont>();
    dash = w.weapon->getComponent<LollipopGrab>();
    hit = cont->colWeap;
  }
  void fire(Vec2 aim = kPushed) {
    w.push(100, aim);
    w.release();
  }
  // A contact of the lollipop with `other`, as the physics hands it over.
  void touch(platform::Collider& other) {
    platform::Contact c;
    c.other = &other;
    dash->onContactBegin(c);
  }
  core::CharHP* owner() const { return w.hub->CharData; }
  WeaponOnFighter w;
  LollipopCont* cont = nullptr;
  LollipopGrab* dash = nullptr;
  core::CollisionWeapon* hit = nullptr;
};

platform::Collider* bodyPart(core::PlayerDirection& fighter) {
  for (platform::Collider* c : fighter.object().getComponentsInChildren<platform::Collider>(true))
    if (core::layers::isBodyLayer(c->object().layer()) && !c->isTrigger()) return c;
  return nullptr;
}

TEST_F(LollipopTest, TheDashThrowsTheFighterStunsTheArmAndEndsAtStep40) {
  // The same release without the power shows what the launch adds to the torso.
  Lollipop still;
  still.cont->DashAttack = nullptr;
  still.w.push(100, {1.0f, 0.0f});
  still.w.release();
  Lollipop g;
  g.dash->TimeDash = 0;  // no drive: the launch alone shows
  g.w.push(100, {1.0f, 0.0f});
  g.w.release();
  ASSERT_EQ(g.dash->activations(), 1);
  EXPECT_NEAR(g.w.hub->corpsR->velocity().x - still.w.hub->corpsR->velocity().x, 2.0f, 0.3f)
      << "every body +2 x aim";
  EXPECT_TRUE(g.dash->Dash);
  EXPECT_EQ(g.dash->effectPunch->activeSelf(), true);
  for (int i = 0; i < 39; ++i) g.w.release();
  EXPECT_EQ(g.dash->PowerAb, 39);
  EXPECT_TRUE(g.dash->Dash);
  EXPECT_FLOAT_EQ(g.w.hub->stunBras, LollipopGrab::kDashStun);
  g.w.release();
  EXPECT_EQ(g.dash->PowerAb, 40);
  EXPECT_FALSE(g.dash->Dash) << "a dash that touched nothing ends at step 40";
  EXPECT_FALSE(g.dash->effectPunch->activeSelf());
  EXPECT_FLOAT_EQ(g.hit->DAMAGE, g.dash->baseDam) << "no grab, no change";
}

struct GrabCase {
  const char* name;
  Vec2 aim;
  float intakeBefore;  // the owner's damRedu when the grab starts
  float intakeDuring;
  float intakeAfter;
};

class LollipopGrabSpin : public ::testing::TestWithParam<GrabCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(LollipopGrabSpin, AGrabCarriesTheEnemyAndGivesDamageAndIntakeBackAfter90Steps) {
  const GrabCase& c = GetParam();
  Lollipop g;
  // Behind the owner, out of the dash's way: only the contact handed over below grabs him.
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(c.aim.x > 0.0f ? -6.0f : 6.0f, 1);
  g.fire(c.aim);
  g.w.push(3, c.aim);
  g.owner()->damRedu = c.intakeBefore;
  const float base = g.hit->DAMAGE;
  g.touch(*bodyPart(*enemy));
  EXPECT_TRUE(g.dash->Attack);
  EXPECT_TRUE(g.dash->grab);
  EXPECT_EQ(g.dash->grabStick.get(), enemy->CharData);
  EXPECT_FLOAT_EQ(g.hit->DAMAGE, LollipopGrab::kGrabDamage);
  EXPECT_FLOAT_EQ(g.owner()->damRedu, c.intakeDuring);
  g.touch(*bodyPart(*enemy));
  EXPECT_EQ(g.dash->RotateTime, 90) << "no second grab while spinning";
  for (int i = 0; i < 20; ++i) g.w.release();
  EXPECT_LT((enemy->CharData->corps->position() - g.cont->Rb->position()).length(), 2.5f) << "carried on the lollipop, 6 m from where he stood";
  for (int i = 0; i < 69; ++i) g.w.release();
  EXPECT_EQ(g.dash->RotateTime, 1);
  EXPECT_TRUE(g.dash->Attack);
  g.w.release();
  EXPECT_FALSE(g.dash->Attack);
  EXPECT_FLOAT_EQ(g.hit->DAMAGE, base);
  EXPECT_FLOAT_EQ(g.owner()->damRedu, c.intakeAfter);
}

// The intake factor is 0.85 during a spin and exactly 1 after, unless it was 0.1 or less.
INSTANTIATE_TEST_SUITE_P(Cases, LollipopGrabSpin,
                         ::testing::Values(GrabCase{"Right", {1.0f, 0.0f}, 1.0f, 0.85f, 1.0f},
                                           GrabCase{"Left", {-1.0f, 0.0f}, 1.0f, 0.85f, 1.0f},
                                           GrabCase{"GiantBefore", {1.0f, 0.2f}, 0.8f, 0.85f, 1.0f},
                                           GrabCase{"NoHealthBars", {1.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
                                           GrabCase{"AtTheFloor", {0.0f, 1.0f}, 0.1f, 0.1f, 0.1f}),
                         [](const ::testing::TestParamInfo<GrabCase>& p) { return std::string(p.param.name); });

TEST_F(LollipopTest, AGrabCutShortByThePowersEndGivesDamageAndIntakeBack) {
  Lollipop g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(-6.0f, 1);  // out of the dash's way
  g.fire();
  g.owner()->damRedu = 1.0f;  // as in a fight with health bars
  const float base = g.hit->DAMAGE;
  g.touch(*bodyPart(*enemy));
  ASSERT_FLOAT_EQ(g.owner()->damRedu, LollipopGrab::kGrabIntake);
  g.dash->time = 3;  // the power runs out in the middle of the spin
  for (int i = 0; i < 5; ++i) g.w.release();
  EXPECT_FALSE(g.dash->enabled());
  EXPECT_FLOAT_EQ(g.hit->DAMAGE, base);
  EXPECT_FLOAT_EQ(g.owner()->damRedu, 1.0f);
}

TEST_F(LollipopTest, AWeaponMetInTheDashRecoilsThenFiresTheBlastAlongTheAim) {
  Lollipop g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(-40.0f, 1);  // out of the dash's way
  platform::SceneObject* sword = g.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
  sword->getComponent<core::WEAPON_CLASS>()->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
  g.fire({1.0f, 0.0f});
  g.touch(*sword->getComponent<platform::Collider>());
  EXPECT_TRUE(g.dash->recul);
  EXPECT_FALSE(g.dash->Dash);
  EXPECT_EQ(g.dash->RotateTime, 40);
  EXPECT_TRUE(g.dash->effectShot->activeSelf());
  EXPECT_FALSE(g.dash->effectPunch->activeSelf());
  for (int i = 0; i < 39; ++i) g.w.push(1, {0.0f, 1.0f});  // the owner aims up meanwhile
  EXPECT_FALSE(g.dash->blast->object().activeSelf());
  g.w.push(1, {0.0f, 1.0f});
  platform::RigidBody* blast = g.dash->blast.get();
  ASSERT_TRUE(blast->object().activeSelf()) << "the blast leaves after 40 steps";
  EXPECT_NEAR(blast->velocity().y, LollipopGrab::kBlastImpulse / blast->mass(), 2.0f) << "along the current aim";
  EXPECT_FALSE(g.dash->recul);
  EXPECT_FALSE(g.dash->effectShot->activeSelf());
  EXPECT_EQ(g.cont->Rb->constraints(), platform::Constraints::None);
}

TEST_F(LollipopTest, AWeaponMetAfterTheDashDoesNothing) {
  Lollipop g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(40.0f, 1);  // out of the dash's reach
  platform::SceneObject* sword = g.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
  sword->getComponent<core::WEAPON_CLASS>()->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
  g.fire();
  for (int i = 0; i < 40; ++i) g.w.release();
  ASSERT_FALSE(g.dash->Dash);
  g.touch(*sword->getComponent<platform::Collider>());
  EXPECT_FALSE(g.dash->recul);
  g.touch(*bodyPart(*enemy));
  EXPECT_FALSE(g.dash->Attack);
}

TEST_F(LollipopTest, TheSpritesAreGreyWhileCoolingAndReadyAgainWhenTheCooldownEnds) {
  Lollipop g;
  g.fire();
  EXPECT_EQ(g.cont->sp->color, LollipopCont::kCoolingFirst);
  EXPECT_EQ(g.cont->sp2->color, LollipopCont::kCoolingSecond);
  for (int i = 0; i < g.cont->weapData->Cooldown[0]; ++i) g.w.release();
  EXPECT_EQ(g.cont->sp->color, g.cont->weapData->col[0]);
  EXPECT_EQ(g.cont->sp2->color, LollipopCont::kReadySecond);
}


struct KnockCase {
  const char* name;
  float mass;      // of the weapon that enters the candy's hit piece
  float expected;  // its new speed for a candy moving at 4 m/s with powerArme 0.6
};

class LollipopHitKnock : public ::testing::TestWithParam<KnockCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(LollipopHitKnock, AWeaponEnteringTheCandyIsKnockedOnWithItsSpeed) {
  const KnockCase& c = GetParam();
  Lollipop g;
  g.fire();  // makes the punch effect with its hit piece
  auto* piece = g.dash->effectPunch->getComponent<LollipopHit>();
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->rb, g.cont->Rb) << "the body it sits on";
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(40.0f, 1);
  platform::SceneObject* sword = g.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
  sword->getComponent<core::WEAPON_CLASS>()->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
  auto* blade = sword->getComponent<platform::RigidBody>();
  blade->setMass(c.mass);
  g.cont->Rb->setVelocity({4.0f, 0.0f});
  piece->onTriggerBegin(*sword->getComponent<platform::Collider>());
  EXPECT_NEAR(blade->velocity().x, c.expected, 1e-4f) << c.name;
  EXPECT_TRUE(piece->touch);
}

// v x powerArme / m above 1 kg, v x powerArme x 2m at or below.
INSTANTIATE_TEST_SUITE_P(Cases, LollipopHitKnock,
                         ::testing::Values(KnockCase{"Light", 0.5f, 4.0f * 0.6f * 2.0f * 0.5f},
                                           KnockCase{"OneKilogram", 1.0f, 4.0f * 0.6f * 2.0f},
                                           KnockCase{"Heavy", 2.0f, 4.0f * 0.6f / 2.0f}),
                         [](const ::testing::TestParamInfo<KnockCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace weapons::testing
