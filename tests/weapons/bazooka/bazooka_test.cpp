// The bazooka on the real fighter: the mirror to the stick's side, the auto-fire that ignores the
// cooldown and the hidden indicator while cooling; the banana power's pool used in turn (a copy in
// flight is taken back), the push along the shot and the rocket jump below -0.7 (strictly); the
// banana that spins the fighters who touch it and goes 50 steps after the last touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/tournate_state.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/bazooka/banana.hpp"
#include "weapons/bazooka/bazooka_banana.hpp"
#include "weapons/bazooka/bazooka_cont.hpp"
#include "weapons/bazooka/bazooka_template.hpp"

namespace weapons::testing {
namespace {

class Quiet {
 public:
  Quiet() { platform::log::setQuiet(true); }
  ~Quiet() { platform::log::setQuiet(false); }
};

struct Bazooka {
  Bazooka() : w(bazookaTemplate()) {
    cont = w.weapon->getComponent<BazookaCont>();
    power = w.weapon->getComponent<BazookaBanana>();
    body = w.weapon->getComponent<platform::RigidBody>();
  }
  // Past the start lock, the cooldown run out, the stick pushed for one step and let go: one
  // banana with this aim.
  void fire(Vec2 aim) {
    do w.release();  // standing still through the start lock: a held stick would walk the fighter
    while (cont->StartGame > 0);
    cont->TimeAbilityActive = 0;
    w.push(1, aim);
    w.release();
  }
  Vec2 spawnPoint() const { return power->SpawnPoint->position().xy() + power->defaultpos; }
  Quiet quiet;
  WeaponOnFighter w;
  BazookaCont* cont = nullptr;
  BazookaBanana* power = nullptr;
  platform::RigidBody* body = nullptr;
};

// ---- The controller

struct FacingCase {
  const char* name;
  std::vector<float> sticksX;  // the stick's x in successive steps (y 0)
  bool left;                   // the facing after them
};

class BazookaFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(BazookaFacing, ItMirrorsItselfToTheSideTheStickPointsTo) {
  const FacingCase& c = GetParam();
  Bazooka b;
  const float anchor = b.cont->posXHj, sight = b.cont->posspIndic;
  ASSERT_NE(anchor, 0.0f) << "the grip is off the tube's axis, so the mirror shows";
  ASSERT_NE(sight, 0.0f);
  for (float x : c.sticksX) b.w.step({x, 0.0f}, true);
  const float sign = c.left ? -1.0f : 1.0f;
  EXPECT_FLOAT_EQ(b.cont->hj->anchor().x, anchor * sign) << c.name;
  EXPECT_FLOAT_EQ(b.cont->spIndic->transform().localPosition().x, sight * sign) << c.name;
  EXPECT_EQ(b.cont->sp->flipY, c.left) << c.name;
  EXPECT_EQ(b.cont->spIndic->flipY, c.left) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BazookaFacing,
                         ::testing::Values(FacingCase{"Right", {1.0f}, false}, FacingCase{"Left", {-1.0f}, true},
                                           FacingCase{"LeftThenRight", {-1.0f, 0.5f}, false},
                                           FacingCase{"ZeroKeepsLeft", {-1.0f, 0.0f, 0.0f}, true},
                                           FacingCase{"ZeroKeepsRight", {-1.0f, 1.0f, 0.0f}, false}),
                         [](const ::testing::TestParamInfo<FacingCase>& p) { return std::string(p.param.name); });

TEST(BazookaController, AutoFiresWhileCoolingAndHidesItsIndicatorUntilReady) {
  Bazooka b;
  auto* autoFire = dynamic_cast<WeaponPower*>(b.cont->ConstantShot_);
  ASSERT_NE(autoFire, nullptr);
  EXPECT_EQ(b.cont->spIndic->color, b.cont->weapData->col[0]) << "ready colour when equipped";
  std::vector<int> shots;
  const int repeat = b.cont->TimeRepeatShoot;
  for (int step = 1; step <= 100 + 2 * repeat; ++step) {
    const int before = autoFire->activations();
    b.w.push(1);
    if (autoFire->activations() > before) shots.push_back(step);
  }
  // Locked until StartGame reaches 0 in step 100, then every TimeRepeatShoot steps.
  EXPECT_EQ(shots, (std::vector<int>{100, 100 + repeat, 100 + 2 * repeat}));
  EXPECT_EQ(b.power->activations(), 0) << "a held stick fires no banana";

  b.w.release();
  ASSERT_EQ(b.power->activations(), 1);
  EXPECT_EQ(b.cont->spIndic->color, BazookaCont::kCooldownTint);
  EXPECT_EQ(b.cont->spIndic->color.a, 0.0f) << "the indicator disappears while cooling";
  const int before = autoFire->activations();
  b.w.push(3 * repeat);
  EXPECT_EQ(autoFire->activations(), before + 3) << "cooling does not stop the auto-fire";
  b.w.release();
  EXPECT_EQ(b.power->activations(), 1) << "no banana while cooling";
  b.w.push(b.cont->TimeAbilityActive);
  EXPECT_EQ(b.cont->TimeAbilityActive, 0);
  EXPECT_EQ(b.cont->spIndic->color, b.cont->weapData->col[0]) << "ready colour at the end of the cooldown";
}

// ---- The banana power

TEST(BazookaPool, BananasLeaveInTurnAndTheFourthTakesTheFirstBackInFlight) {
  Bazooka b;
  const int n = b.power->bullets.size();
  ASSERT_EQ(n, 3);
  const Vec2 aim{-1.0f, 0.0f};
  platform::SceneObject* blast = nullptr;
  for (int shot = 0; shot <= n; ++shot) {
    b.fire(aim);
    ASSERT_EQ(b.power->activations(), shot + 1);
    platform::RigidBody* launched = b.power->bullets.at(shot % n);
    ASSERT_NE(launched, nullptr);
    EXPECT_TRUE(launched->object().activeSelf()) << "shot " << shot;
    // Checked one step after the launch: a banana taken back in flight keeps its speed as well.
    EXPECT_LT((launched->position() - b.spawnPoint()).length(), 1.5f) << "shot " << shot << " starts at the muzzle";
    EXPECT_GT(launched->velocity().x, 5.0f) << "shot " << shot << " leaves against the aim";
    EXPECT_EQ(b.power->bananeNum, (shot + 1) % n);
    if (!blast) blast = b.power->Flow.get();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(b.power->Flow.get(), blast) << "one blast, made once";
    EXPECT_TRUE(blast->activeSelf()) << "the blast shows at every shot";
    if (shot == 0) {
      b.w.push(15, aim);  // the first banana flies on, metres away
      ASSERT_TRUE(launched->object().activeSelf());
      ASSERT_GT((launched->position() - b.spawnPoint()).length(), 3.0f);
    }
  }
  EXPECT_TRUE(b.power->bullets.at(1)->object().activeSelf()) << "the others are still out";
  EXPECT_TRUE(b.power->bullets.at(2)->object().activeSelf());
}

struct KickCase {
  const char* name;
  Vec2 aim;
  int mode;
  bool sideways;  // a push that shows as a slide along the ground
};

class BazookaKick : public ::testing::TestWithParam<KickCase> {};

// Where the fighter's torso goes in the 20 steps after the shot: the push (4 steps of -20 x aim)
// carries the fighter along the banana; the rocket jump (an aim below -0.7 only) lifts it metres.
TEST_P(BazookaKick, FiringKicksTheFighterAlongTheShotOrRocketJumps) {
  constexpr float kJumpRise = 2.5f;  // metres: the push never lifts the torso this high
  const KickCase& c = GetParam();
  Bazooka b;
  b.fire(c.aim);
  ASSERT_EQ(b.power->activations(), 1);
  EXPECT_EQ(b.power->PowerRecul, c.mode) << c.name;
  EXPECT_EQ(b.body->constraints(), platform::Constraints::FreezeRotation) << "frozen at the shot";
  const Vec2 start = b.w.hub->AvanceCorps->position();
  b.w.release();
  EXPECT_EQ(b.body->constraints(), platform::Constraints::None) << "the rotation is free again";
  b.w.push(19, {});
  const Vec2 moved = b.w.hub->AvanceCorps->position() - start;
  if (c.mode == BazookaBanana::kRocketJump) {
    EXPECT_GT(moved.y, kJumpRise) << c.name << ": rocket-jumped";
  } else {
    EXPECT_LT(moved.y, kJumpRise) << c.name << ": no rocket jump";
  }
  if (c.sideways) {
    EXPECT_GT(Vec2::dot(moved, c.aim * -1.0f), 0.5f) << c.name << ": pushed along the banana";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BazookaKick,
    ::testing::Values(KickCase{"Left", {-1.0f, 0.0f}, BazookaBanana::kPush, true},
                      KickCase{"Right", {1.0f, 0.0f}, BazookaBanana::kPush, true},
                      KickCase{"DownExactlyPointSeven", {0.0f, -0.7f}, BazookaBanana::kPush, false},
                      KickCase{"SteeplyDown", {0.0f, -1.0f}, BazookaBanana::kRocketJump, false},
                      KickCase{"DownAndAside", {0.6f, -0.8f}, BazookaBanana::kRocketJump, false},
                      KickCase{"Up", {0.0f, 1.0f}, BazookaBanana::kPush, false}),
    [](const ::testing::TestParamInfo<KickCase>& p) { return std::string(p.param.name); });

// ---- The banana

class BananaTest : public ::testing::Test {
 protected:
  // A banana of team 0 lying at `at`, and a team-1 fighter at x = 5.
  void SetUp() override {
    enemy = w.arena.spawnFighter(5.0f, 1);
    made = w.arena.harness.world().instantiate(bazookaBananaTemplate());
    made->getComponentInChildren<core::EFFECT_CLASS>(true)->Init(nullptr, w.hub, 0);
    slip = made->getComponent<banana>();
    body = made->getComponent<platform::RigidBody>();
  }
  void place(Vec2 at) {
    made->transform().setPosition({at.x, at.y, 0.0f});
    body->setVelocity({});
  }
  // `part` touches the banana at `point`.
  void touch(platform::SceneObject& part, Vec2 point) {
    platform::Contact c;
    c.collider = made->getComponent<platform::Collider>();
    c.other = part.getComponentInChildren<platform::Collider>(true);
    c.body = body;
    c.otherBody = part.getComponent<platform::RigidBody>();
    c.point = point;
    slip->onContactBegin(c);
  }
  core::TournateState& spin() { return *enemy->object().getComponent<core::CharHP>()->stunTurn; }

  Quiet quiet;
  WeaponOnFighter w{bazookaTemplate()};
  core::PlayerDirection* enemy = nullptr;
  platform::SceneObject* made = nullptr;
  banana* slip = nullptr;
  platform::RigidBody* body = nullptr;
};

TEST_F(BananaTest, AFighterItFallsOnSpinsAndItGoesFiftyStepsLater) {
  place({5.0f, 7.0f});
  ASSERT_FALSE(slip->enabled()) << "lying, it does not count";
  int touchedAt = 0;
  for (int step = 1; step <= 100 && touchedAt == 0; ++step) {
    w.release();
    if (slip->enabled()) touchedAt = step;
  }
  ASSERT_GT(touchedAt, 0) << "the banana never touched the fighter";
  EXPECT_TRUE(spin().Active) << "the fighter spins";
  EXPECT_EQ(slip->unit.get(), enemy->object().getComponent<core::CharHP>());
  // Pull it off the fighter so no new contact restarts the count.
  place({-20.0f, 3.0f});
  w.push(49, {});
  EXPECT_TRUE(made->activeSelf()) << "49 steps after the step of the touch";
  w.push(1, {});
  EXPECT_FALSE(made->activeSelf()) << "gone in the 50th";
  EXPECT_FALSE(slip->enabled());
}

struct TouchCase {
  const char* name;
  int retouchAt;   // steps after the first touch at which a fighter touches again (0: never)
  int goneAfter;   // steps after the first touch at which the banana is gone
};

class BananaRetouch : public BananaTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BananaRetouch, ATouchRestartsTheCountAndSpinsAgain) {
  const TouchCase& c = GetParam();
  place({-20.0f, 3.0f});
  platform::SceneObject& leg = enemy->PiedsR[0]->object();
  touch(leg, leg.transform().position().xy());
  ASSERT_TRUE(spin().Active);
  int gone = 0;
  for (int step = 1; step <= 200 && gone == 0; ++step) {
    w.push(1, {});
    if (step == c.retouchAt) {
      spin().RemoveStun();
      touch(leg, leg.transform().position().xy());
      EXPECT_TRUE(spin().Active) << c.name << ": spun again";
    }
    if (!made->activeSelf()) gone = step;
  }
  EXPECT_EQ(gone, c.goneAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BananaRetouch,
                         ::testing::Values(TouchCase{"Once", 0, 50}, TouchCase{"AgainAt30", 30, 80},
                                           TouchCase{"AgainAt49", 49, 99}),
                         [](const ::testing::TestParamInfo<TouchCase>& p) { return std::string(p.param.name); });

TEST_F(BananaTest, AWeaponPartPushesItAndNeitherItNorABareBodyLayerCrashesOrSpins) {
  place({-20.0f, 3.0f});
  body->setGravityScale(0.0f);
  // A struck weapon: the force is -300 along the line from the weapon's object to the point.
  platform::SceneObject& weapon = *w.weapon;
  const Vec2 from = weapon.transform().position().xy();
  touch(weapon, from + Vec2{0.0f, 2.0f});
  EXPECT_FALSE(slip->enabled()) << "a weapon does not start the count";
  w.push(1, {});
  const float expected = -banana::kStrikeForce / body->mass() * 0.02f;
  EXPECT_NEAR(body->velocity().y, expected, 0.05f * -expected);
  EXPECT_NEAR(body->velocity().x, 0.0f, 0.05f);

  // An object on a fighter body layer with no health component: counted, nobody spun.
  platform::SceneObject* stray = w.arena.harness.world().createObject("Stray");
  stray->setLayer(11);
  stray->addComponent<platform::RigidBody>();
  stray->addComponent<platform::BoxCollider>()->setSize({0.3f, 0.3f});
  touch(*stray, {-20.0f, 3.0f});
  EXPECT_TRUE(slip->enabled());
  EXPECT_FALSE(slip->unit);
  EXPECT_FALSE(spin().Active);
}

}  // namespace
}  // namespace weapons::testing
