// A power's pool of projectiles: made once from the first firing's template, handed out first
// free or strictly in turn, never a copy that something destroyed, and a missing template costs
// one log line, not one per shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"
#include "weapons/shared/power_pool.hpp"

namespace weapons {
namespace {

// Fills a pool of three from a one-entry template list and checks which copy it hands out as
// copies are switched on, switched off or destroyed. The pool itself never switches a copy on:
// whether a copy is free is read from its object's active state, which the caller sets. The
// template is registered once for the whole program and shared by the tests.
const platform::Template& shotTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add("PoolTestShot", [](platform::SceneObject& root) {
    root.addComponent<platform::RigidBody>();
    root.addComponent<core::Effect>();
  });
  return *t;
}

class PowerPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World& w = harness.world();
    owner = w.createObject("Owner")->addComponent<core::PlayerDirection>();
    weapon = w.createObject("Weapon");
    link = weapon->addComponent<platform::RigidBody>();
    pool.setSize(3);
  }
  void fill() { pool.fill(harness.world(), &shots, 0, weapon, link, owner, 2); }

  // Declared before the pool, so it is destroyed after it: the world that holds the copies
  // outlives the pool that points to them.
  test_support::Harness harness;
  core::PlayerDirection* owner = nullptr;
  platform::SceneObject* weapon = nullptr;
  platform::RigidBody* link = nullptr;
  const core::ParticleConteneur shots{{&shotTemplate()}};
  PowerPool pool;
};

TEST_F(PowerPoolTest, TheFillMakesEveryCopySwitchedOffUnderTheWeaponAndLinkedToTheOwner) {
  EXPECT_FALSE(pool.filled());
  fill();
  EXPECT_TRUE(pool.filled());
  ASSERT_EQ(pool.size(), 3);
  for (int i = 0; i < 3; ++i) {
    platform::RigidBody* copy = pool.at(i);
    ASSERT_NE(copy, nullptr) << i;
    EXPECT_FALSE(copy->object().activeSelf()) << i;
    EXPECT_EQ(copy->transform().parent(), &weapon->transform()) << i;
    auto* effect = copy->object().getComponent<core::Effect>();
    EXPECT_EQ(effect->playDir.get(), owner) << i;
    EXPECT_EQ(effect->teamEffect, 2) << i;
    EXPECT_EQ(effect->rbLink.get(), link) << i;
  }
  // Positions outside the pool answer null instead of reading past its ends, on both sides.
  EXPECT_EQ(pool.at(3), nullptr);
  EXPECT_EQ(pool.at(-1), nullptr);
}

TEST_F(PowerPoolTest, FirstFreeHandsOutSwitchedOffCopiesInOrderAndNothingWhenAllAreOut) {
  fill();
  std::vector<platform::RigidBody*> out;
  for (int i = 0; i < 3; ++i) {
    platform::RigidBody* shot = pool.firstFree();
    ASSERT_EQ(shot, pool.at(i));
    // Asking does not reserve. Until the caller switches the copy on, firstFree would return the
    // same one again.
    shot->object().setActive(true);
    out.push_back(shot);
  }
  EXPECT_EQ(pool.firstFree(), nullptr) << "every copy is out";
  out[1]->object().setActive(false);
  EXPECT_EQ(pool.firstFree(), out[1]) << "a copy back in the pool is handed out again";

  // A copy something else destroyed is never handed out, and the pool does not grow.
  harness.world().destroy(&out[1]->object());
  harness.steps(1);
  EXPECT_EQ(pool.firstFree(), nullptr);
  EXPECT_EQ(pool.at(1), nullptr);
  EXPECT_EQ(pool.size(), 3);
}

TEST_F(PowerPoolTest, NextInTurnGoesRoundWhetherOrNotTheCopyIsOut) {
  fill();
  // Copy 0 is out and must still be first: turn order ignores the active state. Four calls on
  // three copies give 0, 1, 2, 0, which leaves the turn at 1.
  pool.at(0)->object().setActive(true);
  const platform::RigidBody* expected[] = {pool.at(0), pool.at(1), pool.at(2), pool.at(0)};
  for (const platform::RigidBody* e : expected) EXPECT_EQ(pool.nextInTurn(), e);
  EXPECT_EQ(pool.turn(), 1);
}

TEST_F(PowerPoolTest, AMissingTemplateLogsOnceAndLeavesThePoolEmpty) {
  platform::log::setQuiet(true);
  // Cleared first, so the count of one covers this fill and nothing logged earlier.
  platform::log::resetCounts();
  const core::ParticleConteneur none{};
  pool.fill(harness.world(), &none, 0, weapon, link, owner, 2);
  EXPECT_TRUE(pool.filled()) << "not tried again at every shot";
  EXPECT_EQ(platform::log::warningCount(), 1);
  EXPECT_EQ(pool.firstFree(), nullptr);
  EXPECT_EQ(pool.nextInTurn(), nullptr);
  platform::log::setQuiet(false);
}

}  // namespace
}  // namespace weapons
