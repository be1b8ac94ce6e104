// The wheels on the real fighter: both feet claimed (refused only when foot 1 is taken), the
// powered layer of the team from the start, the impact pushes set whatever the template says,
// the wheels' own feet working for the owner, and a release that fires nothing.
#include <gtest/gtest.h>

#include "core/fight/layers.hpp"
#include "core/fighter/pied.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/wheels/wheel_cont.hpp"
#include "weapons/wheels/wheels_template.hpp"

namespace weapons::testing {
namespace {

// Silences the log and zeroes its counts before each test, so that an errorCount() checked at the
// end of a test covers that test only.
class WheelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// Which feet are taken before equipping, the slot asked for -> kept?
TEST_F(WheelsTest, OnlyATakenFootOneRefusesTheWheelsWhateverTheSlot) {
  struct Case {
    bool foot1, foot2;
    int slot;
    bool kept;
  };
  // The first three cases leave foot 1 free and vary the slot and foot 2, and all are kept. The
  // last two take foot 1, and foot 2 makes no difference to the refusal.
  const Case cases[] = {{false, false, 5, true}, {false, false, 0, true}, {false, true, 2, true},
                        {true, false, 5, false}, {true, true, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "feet " << c.foot1 << c.foot2 << " slot " << c.slot);
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f);
    hub->pied1eq = c.foot1;
    hub->pied2eq = c.foot2;
    platform::SceneObject* weapon = arena.harness.world().instantiateUnder(wheelsTemplate(), &hub->object());
    // Taken before InitWeapon, because a refused weapon is gone by the time of the check. The
    // handle then tests false, while `weapon` and `cont` are plain pointers and are followed only
    // in the kept case.
    const platform::Ref<platform::SceneObject> handle = weapon->ref();
    auto* cont = weapon->getComponent<wheelCont>();
    cont->InitWeapon(hub->PiedsR[0], 0, hub, 0, c.slot);
    arena.harness.steps(5);
    EXPECT_EQ(static_cast<bool>(handle), c.kept);
    if (c.kept) {
      EXPECT_TRUE(hub->pied1eq && hub->pied2eq);
      // Each wheel hangs on its own shin: hj on PiedsR[0] and hj2 on PiedsR[1], although
      // InitWeapon was handed only the first.
      EXPECT_EQ(cont->hj->connectedBody(), hub->PiedsR[0]);
      EXPECT_EQ(cont->hj2->connectedBody(), hub->PiedsR[1]);
    }
  }
}

TEST_F(WheelsTest, TheWheelsRideOnTheTeamsPoweredLayerWithTheirImpactPushesSet) {
  for (int team = 0; team < 4; ++team) {
    SCOPED_TRACE(team);
    WeaponOnFighter w(wheelsTemplate(), team, 5);
    auto* cont = w.weapon->getComponent<wheelCont>();
    const int powered = core::layers::kPowered[static_cast<size_t>(team)];
    EXPECT_EQ(w.weapon->layer(), powered);
    // Wheel 2 is a sibling of the weapon object, not a child, so its layer is checked separately
    // and it is reached through rbBoots.
    EXPECT_EQ(cont->rbBoots[1]->object().layer(), powered);
    EXPECT_EQ(cont->rbBoots[1]->transform().parent(), w.weapon->transform().parent()) << "wheel 2 beside wheel 1";
    for (core::CollisionWeapon* hit : {cont->colWeap, cont->colWeap2}) {
      EXPECT_EQ(hit->teamEffect, team);
      // Stops the test here when there is no effector, since the next lines dereference it.
      ASSERT_TRUE(hit->impact);
      EXPECT_FLOAT_EQ(hit->impact->forceMagnitude(), 1045.0f);
      EXPECT_FLOAT_EQ(hit->impact->object().getComponent<platform::CircleCollider>()->radius(), 1.61f);
    }
    for (core::Pied* foot : cont->bootPied) {
      EXPECT_EQ(foot->rg, w.hub->tete);
      EXPECT_EQ(foot->DirectionJoueur, w.hub);
    }
    // Holds the stick for 150 steps and looks at the layer again, so a change brought on by arming
    // would show.
    w.push(150);
    EXPECT_EQ(w.weapon->layer(), powered) << "for the whole fight";
  }
}

TEST_F(WheelsTest, TheWheelsSitOnTheAnklesTouchTheGroundAsFeetAndFireNothing) {
  WeaponOnFighter w(wheelsTemplate(), 0, 5);
  auto* cont = w.weapon->getComponent<wheelCont>();
  // Eighty steps with a centred stick and no finger, so the fighter settles on the wheels before
  // anything is measured.
  for (int i = 0; i < 80; ++i) w.release();
  for (size_t i = 0; i < 2; ++i) {
    platform::RigidBody* shin = w.hub->PiedsR[i];
    const float a = shin->rotation() * platform::kDegToRad;
    // The point 0.575 m down the shin's own axis, turned with the shin. At 0 degrees it lies
    // straight below the shin's centre, at (0, -0.575); at 90 degrees it lies to the right, at
    // (0.575, 0).
    const Vec2 ankle = shin->position() + Vec2{0.575f * std::sin(a), -0.575f * std::cos(a)};
    EXPECT_LT(Vec2::distance(cont->rbBoots[i]->position(), ankle), 0.15f) << "wheel " << i;
  }
  EXPECT_GT(w.hub->ColTime, 0) << "the wheels keep the ground timer running";
  EXPECT_GT(w.hub->tete->position().y, 3.0f) << "the fighter stands on its wheels";
  // Pushing arms the weapon and letting go disarms it. TimeAbilityActive still below zero after
  // the release is what shows that no power was started.
  w.push(120);
  EXPECT_TRUE(cont->AbilityEnabled);
  w.release();
  EXPECT_FALSE(cont->AbilityEnabled);
  EXPECT_LT(cont->TimeAbilityActive, 0) << "no cooldown: nothing fired";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
