// The shared projectile powers on a bare weapon: InstanteProjectil (first free copy; aimed by the
// stick or by the spawn point; a full pool still sounds and recoils) and InstantReUsed (strictly in
// turn, re-launching a copy in flight without clearing its velocity; the three placements).
// Answers are worked by hand from a unit-mass projectile with no gravity.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"
#include "weapons/shared/instant_re_used.hpp"
#include "weapons/shared/instante_projectil.hpp"

namespace weapons {
namespace {

using platform::Vec2;

// Fires each projectile power from a hand-built weapon and compares the placed copy's position,
// rotation and velocity with worked values. The mass of 1 makes an impulse equal to the velocity
// it adds, and without gravity that velocity stays constant between firings. ShotRig builds the
// scene for both powers; a test sets the power's options first, since the first firing makes the
// pool, and then calls fire. Most checks read the copy straight after firing, before a step has
// moved it.
void buildShot(platform::SceneObject& root) {
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(1.0f);
  body->setGravityScale(0.0f);
  root.addComponent<core::Effect>();
}

const platform::Template& shotA() {
  static const platform::Template* t = platform::TemplateRegistry::global().add("ShotPowersTestA", buildShot);
  return *t;
}
// Built exactly like the first, but a template of its own, so madeBy can tell which variant a copy
// came from.
const platform::Template& shotB() {
  static const platform::Template* t = platform::TemplateRegistry::global().add("ShotPowersTestB", buildShot);
  return *t;
}

constexpr Vec2 kSpawnAt{3.0f, 1.0f};
// Differs from the weapon's rotation on purpose: a result worked from the wrong one of the two
// comes out 15 degrees off.
constexpr float kSpawnRotation = 30.0f;   // degrees
constexpr float kWeaponRotation = 45.0f;  // degrees
constexpr float kTol = 1e-3f;

// A weapon at rest with its spawn point, an owner hub whose dirPower is the aim, the shared sound.
template <class Power>
class ShotRig {
 public:
  explicit ShotRig(int poolSize) {
    platform::World& w = harness.world();
    sound = w.createObject(std::string(core::settings::kSoundObject))->addComponent<platform::AudioSource>();
    owner = w.createObject("Owner")->addComponent<core::PlayerDirection>();
    weapon = w.createObject("Weapon");
    // Turned before the spawn point is hung under it. The spawn point's pose is then given in
    // world terms, so it is at (3, 1) and 30 degrees whatever the weapon's rotation.
    weapon->transform().setRotation(kWeaponRotation);
    body = weapon->addComponent<platform::RigidBody>();
    body->setGravityScale(0.0f);
    platform::SceneObject* spawnPoint = w.createObject("Spawn", weapon);
    spawnPoint->transform().setPose({kSpawnAt.x, kSpawnAt.y, 0.0f}, kSpawnRotation);
    power = weapon->addComponent<Power>();
    power->arme = weapon;
    power->rb = body;
    power->SpawnPoint = &spawnPoint->transform();
    power->shot = clip();
    power->ListPrefabEffect = &shots;
    power->bullets.setSize(poolSize);
    power->SpeedBullet = 2.0f;
    // Left off, so that a power found enabled after fire was switched on by the firing.
    power->setEnabled(false);
  }
  // The aim is written to the owner first because the power reads it from there. Stopping the
  // sound means that a shot heard afterwards belongs to this firing and not to an earlier one. The
  // duration is in steps, and the last argument is the team the copies are given.
  void fire(Vec2 aim, int variant = 0, int duration = 10) {
    owner->dirPower = aim;
    sound->stop();
    static_cast<core::ABILITY_CLASS*>(power)->activated(duration, owner, variant, 1);
  }
  static platform::AudioClipRef clip() {
    static const platform::AudioClipRef c = platform::generateClip(
        "shotPowersTest", platform::Curve::linear(0.0f, 0.5f, 0.3f, 0.0f), platform::Curve::constant(0.002f), {}, 8000);
    return c;
  }

  test_support::Harness harness;
  // The variant passed to fire indexes this list: 0 is the first template and 1 the second.
  const core::ParticleConteneur shots{{&shotA(), &shotB()}};
  platform::AudioSource* sound = nullptr;
  core::PlayerDirection* owner = nullptr;
  platform::SceneObject* weapon = nullptr;
  platform::RigidBody* body = nullptr;
  Power* power = nullptr;
};

bool near(Vec2 a, Vec2 b) { return Vec2::distance(a, b) < kTol; }

// ---- InstanteProjectil

struct AimCase {
  const char* name;
  bool dirArme;
  Vec2 aim;             // the owner's dirPower
  // Turned with the projectile: at 90 degrees its own x points along world y, so an offset of (1,
  // 0) moves the spawn position from (3, 1) to (3, 2).
  Vec2 defaultpos;      // offset in the projectile's own axes
  // Weights the projectile's own x and y in the push. At 120 degrees, (0, 1) at speed 2 gives 2 x
  // (-0.866, -0.5) = (-1.732, -1), and (1, 0) gives 2 x (-0.5, 0.866) = (-1, 1.732).
  Vec2 ratio;           // xRatioRel, yRatioRel (with DirArme)
  float rotation;       // expected, degrees
  Vec2 position;        // expected
  // With the stick as aim this is -2 x aim, so the push shrinks with the stick: (0, -0.5) gives
  // (0, 1), at a rotation of -90 + 90 = 0.
  Vec2 velocity;        // expected right after the launch
};

class InstanteProjectilAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(InstanteProjectilAim, PlacesTurnsAndLaunchesTheFirstFreeProjectile) {
  const AimCase& c = GetParam();
  ShotRig<InstanteProjectil> rig(2);
  rig.power->DirArme = c.dirArme;
  rig.power->defaultpos = c.defaultpos;
  rig.power->xRatioRel = c.ratio.x;
  rig.power->yRatioRel = c.ratio.y;
  rig.fire(c.aim);
  platform::RigidBody* shot = rig.power->bullets.at(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->object().activeSelf());
  EXPECT_FALSE(rig.power->bullets.at(1)->object().activeSelf()) << "one projectile per firing";
  // Compared as a wrapped difference, so that equal directions written as 120 and -240 degrees
  // agree.
  EXPECT_NEAR(platform::wrapAngle(shot->transform().rotation() - c.rotation), 0.0f, kTol);
  EXPECT_TRUE(near(shot->transform().position().xy(), c.position)) << shot->transform().position().x << ", "
                                                                    << shot->transform().position().y;
  EXPECT_TRUE(near(shot->velocity(), c.velocity)) << shot->velocity().x << ", " << shot->velocity().y;
}

// Stick aim: rotation atan2(aim) + 90, impulse -2 x aim. Spawn-point aim: rotation 30 + 90 = 120,
// own +y at 120 degrees is (-sin 120, cos 120) = (-0.866, -0.5), own +x is (-0.5, 0.866).
INSTANTIATE_TEST_SUITE_P(
    Cases, InstanteProjectilAim,
    ::testing::Values(
        AimCase{"StickRight", false, {1.0f, 0.0f}, {}, {}, 90.0f, kSpawnAt, {-2.0f, 0.0f}},
        AimCase{"HalfStickDownShootsUpAtHalfSpeed", false, {0.0f, -0.5f}, {}, {}, 0.0f, kSpawnAt, {0.0f, 1.0f}},
        AimCase{"OffsetInOwnAxes", false, {1.0f, 0.0f}, {1.0f, 0.0f}, {}, 90.0f, {3.0f, 2.0f}, {-2.0f, 0.0f}},
        AimCase{"SpawnPointAim", true, {1.0f, 0.0f}, {}, {0.0f, 1.0f}, 120.0f, kSpawnAt, {-1.7320508f, -1.0f}},
        AimCase{"SpawnPointAimWithOffset", true, {0.0f, 1.0f}, {2.0f, 0.0f}, {1.0f, 0.0f}, 120.0f,
                {2.0f, 2.7320508f}, {-1.0f, 1.7320508f}}),
    [](const ::testing::TestParamInfo<AimCase>& p) { return std::string(p.param.name); });

// The projectiles leave against the aim and the recoil moves the weapon along it: for an aim of
// (-1, 0) the shots fly towards +x and the weapon goes 1 m towards -x.
TEST(InstanteProjectilPool, FirstFreeInOrderAndAFullPoolFiresNothingButStillSoundsAndRecoils) {
  ShotRig<InstanteProjectil> rig(2);
  rig.power->Recoil = true;
  rig.power->recoilForce = 50.0f;  // 50 x 0.02 = 1 m per unit of aim
  const Vec2 aim{-1.0f, 0.0f};

  rig.fire(aim);
  rig.fire(aim);
  PowerPool& pool = rig.power->bullets;
  EXPECT_TRUE(pool.at(0)->object().activeSelf());
  EXPECT_TRUE(pool.at(1)->object().activeSelf());
  rig.harness.steps(1);

  // Both out: a third firing launches nothing, yet plays its shot and moves the weapon back.
  const Vec2 out0 = pool.at(0)->position(), out1 = pool.at(1)->position();
  const Vec2 weaponBefore = rig.body->position();
  rig.fire(aim);
  EXPECT_TRUE(rig.sound->isPlayingOneShot()) << "the shot sounds with a full pool";
  rig.harness.steps(1);
  EXPECT_TRUE(near(rig.body->position(), weaponBefore + aim)) << rig.body->position().x;
  EXPECT_GT(Vec2::distance(pool.at(0)->position(), out0), 0.0f) << "the first copy flew on, not re-launched";
  EXPECT_TRUE(near(pool.at(1)->position() - out1, pool.at(0)->position() - out0));

  // A copy back in the pool is the next one out.
  pool.at(1)->object().setActive(false);
  rig.fire(aim);
  EXPECT_TRUE(pool.at(1)->object().activeSelf());
  // Compared with the spawn point as it is now and not with kSpawnAt, because the recoil has
  // carried the weapon, and the spawn point under it, away.
  EXPECT_TRUE(near(pool.at(1)->transform().position().xy(), rig.power->SpawnPoint->position().xy()));
}

TEST(InstanteProjectilPool, TheFirstFiringsVariantMakesThePoolAndItIsNeverRebuilt) {
  ShotRig<InstanteProjectil> rig(3);
  // Variant 1 comes first and fills all three places from the second template. The later variant 0
  // is taken over into numAb but no longer affects what the pool holds.
  rig.fire({1.0f, 0.0f}, 1);
  rig.fire({1.0f, 0.0f}, 0);
  EXPECT_EQ(rig.power->numAb, 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(rig.power->bullets.at(i), nullptr);
    EXPECT_EQ(rig.power->bullets.at(i)->object().madeBy(), &shotB()) << i;
    EXPECT_EQ(rig.power->bullets.at(i)->transform().parent(), &rig.weapon->transform()) << "made under arme";
    auto* link = rig.power->bullets.at(i)->object().getComponent<core::Effect>();
    EXPECT_EQ(link->rbLink.get(), rig.body);
    EXPECT_EQ(link->playDir.get(), rig.owner);
    EXPECT_EQ(link->teamEffect, 1);
  }
}

TEST(InstanteProjectilPool, WithoutParentWeapTheProjectilesAreMadeAtTheTopOfTheScene) {
  ShotRig<InstanteProjectil> rig(1);
  // Has to be set before the first firing, because the copies get their parent when the pool is
  // made.
  rig.power->parentWeap = false;
  rig.fire({1.0f, 0.0f});
  EXPECT_EQ(rig.power->bullets.at(0)->transform().parent(), nullptr);
}

TEST(InstanteProjectilPool, ItRunsForItsDurationThenSwitchesOffAndLeavesTheProjectileFlying) {
  ShotRig<InstanteProjectil> rig(1);
  // A duration of 3 steps: still on after the second and off after the third. The projectile's own
  // active state is not tied to the power's.
  rig.fire({1.0f, 0.0f}, 0, 3);
  EXPECT_TRUE(rig.power->enabled());
  rig.harness.steps(2);
  EXPECT_TRUE(rig.power->enabled());
  rig.harness.steps(1);
  EXPECT_FALSE(rig.power->enabled());
  EXPECT_TRUE(rig.power->bullets.at(0)->object().activeSelf());
}

TEST(InstanteProjectilPool, AnEmptyPoolOrAMissingTemplateFiresNothingAndKeepsWorking) {
  platform::log::setQuiet(true);
  ShotRig<InstanteProjectil> empty(0);
  empty.fire({1.0f, 0.0f});
  empty.fire({1.0f, 0.0f});
  // Having nothing to launch does not stop the firing: the power is switched on and runs as usual.
  EXPECT_TRUE(empty.power->enabled());
  ShotRig<InstanteProjectil> missing(2);
  // The list holds two templates, so variant 5 has none. The pool keeps its size of two but has no
  // copy to give.
  missing.fire({1.0f, 0.0f}, 5);
  EXPECT_EQ(missing.power->bullets.firstFree(), nullptr);
  platform::log::setQuiet(false);
}

// ---- InstantReUsed

struct PlacementCase {
  const char* name;
  // Picks the placement. Modes 0, 1 and 2 set the projectile 2 m back from the spawn point, along
  // world x, the spawn point's x or the copy's own x; any other number leaves it on the spawn
  // point.
  int num;
  Vec2 position;   // expected
  // Mode 1 ends half a turn from the spawn point, 30 + 180 = 210 degrees, and the others end at 0.
  // In mode 2 the copy's 45 degrees, which come from the weapon it hangs under, serve for the
  // offset and are then dropped.
  float rotation;  // expected, degrees
};

class InstantReUsedPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(InstantReUsedPlacement, PlacesByItsModeAndPushesAlongTheAim) {
  const PlacementCase& c = GetParam();
  ShotRig<InstantReUsed> rig(2);
  rig.power->num = c.num;
  // Straight up, at right angles to the mode 0 offset, so a mix-up of aim and placement would
  // show. This power pushes by +2 x aim, the opposite sign to InstanteProjectil.
  rig.fire({0.0f, 1.0f});
  platform::RigidBody* shot = rig.power->bullets.at(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->object().activeSelf());
  EXPECT_TRUE(near(shot->transform().position().xy(), c.position))
      << shot->transform().position().x << ", " << shot->transform().position().y;
  EXPECT_NEAR(platform::wrapAngle(shot->transform().rotation() - c.rotation), 0.0f, kTol);
  EXPECT_TRUE(near(shot->velocity(), {0.0f, 2.0f})) << "along the aim, not against it";
}

// Mode 1: -2 m along own x at 30 degrees is (-1.732, -1); mode 2: at 45 degrees (-1.414, -1.414).
INSTANTIATE_TEST_SUITE_P(Cases, InstantReUsedPlacement,
                         ::testing::Values(PlacementCase{"Mode0BackAlongWorldX", 0, {1.0f, 1.0f}, 0.0f},
                                           PlacementCase{"Mode1SpawnRotationThenHalfTurn", 1,
                                                         {1.2679492f, 0.0f}, 210.0f},
                                           PlacementCase{"Mode2OwnRotationThenNone", 2,
                                                         {1.5857864f, -0.4142136f}, 0.0f},
                                           PlacementCase{"OtherModeAtTheSpawnPoint", 7, kSpawnAt, 0.0f}),
                         [](const ::testing::TestParamInfo<PlacementCase>& p) { return std::string(p.param.name); });

TEST(InstantReUsedTurn, FiresStrictlyInTurnEvenWhileTheNextIsFlying) {
  ShotRig<InstantReUsed> rig(3);
  rig.power->num = 7;
  // numObj names the copy that goes next, so it is read before each firing. By the fourth one copy
  // 0 has flown for 15 steps, and it must still be taken and put back on the spawn point. The turn
  // then stands at 1.
  for (int expected : {0, 1, 2, 0}) {
    EXPECT_EQ(rig.power->numObj, expected);
    rig.fire({1.0f, 0.0f});
    EXPECT_TRUE(rig.power->bullets.at(expected)->object().activeSelf());
    EXPECT_TRUE(near(rig.power->bullets.at(expected)->transform().position().xy(), kSpawnAt));
    rig.harness.steps(5);
  }
  EXPECT_EQ(rig.power->numObj, 1);
}

TEST(InstantReUsedTurn, APoolOfOneReLaunchesTheSameProjectileWithoutClearingItsVelocity) {
  ShotRig<InstantReUsed> rig(1);
  rig.power->num = 7;
  rig.fire({1.0f, 0.0f});
  rig.harness.steps(10);
  platform::RigidBody* shot = rig.power->bullets.at(0);
  // Ten steps without gravity leave the launch velocity at 2. The second firing adds another 2 to
  // it, which gives the 4 expected below.
  EXPECT_TRUE(near(shot->velocity(), {2.0f, 0.0f}));
  rig.fire({1.0f, 0.0f});
  EXPECT_TRUE(near(shot->transform().position().xy(), kSpawnAt)) << "back at the spawn point";
  EXPECT_TRUE(near(shot->velocity(), {4.0f, 0.0f})) << "the old velocity plus the new impulse";
  // In a pool of one the turn comes straight back to 0.
  EXPECT_EQ(rig.power->numObj, 0);
}

TEST(InstantReUsedTurn, AnEmptyPoolFiresNothingAndKeepsItsTurn) {
  platform::log::setQuiet(true);
  ShotRig<InstantReUsed> rig(0);
  rig.fire({1.0f, 0.0f});
  rig.fire({1.0f, 0.0f});
  // With no copies there is no next place to move to, so the turn stays at 0 through both firings,
  // and the power is still switched on.
  EXPECT_EQ(rig.power->numObj, 0);
  EXPECT_TRUE(rig.power->enabled());
  platform::log::setQuiet(false);
}

}  // namespace
}  // namespace weapons
