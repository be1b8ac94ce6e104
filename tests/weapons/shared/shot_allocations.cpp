// Firing from a pool allocates nothing once the pool is made: the gun's auto-fire and volley and
// the shared powers fired strictly in turn, each counted alone (its activated, which places,
// switches on and pushes pooled copies), and a gunner's running steps. Its own program, because it
// counts every allocation of the process. (Pooled copies with child objects, such as the cards,
// cost the engine one allocation per switch: it copies the child list as it wakes or sleeps them.)
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/runtime/log.hpp"
#include "tests/support/allocation_counter.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/gun/gun_template.hpp"
#include "weapons/gun/gun_trile_shot.hpp"
#include "weapons/shared/instant_re_used.hpp"
#include "weapons/shared/instante_projectil.hpp"

using test_support::allocation_counter::allocations;
using test_support::allocation_counter::counting;
using test_support::allocation_counter::kCounts;

namespace weapons::testing {
namespace {

// Counts the allocations of `fire`, called `times` times `apart` uncounted steps apart (as a
// fight fires them: the sound of one shot has ended before the next).
template <class F>
long countedFirings(WeaponOnFighter& w, int times, int apart, F fire) {
  allocations = 0;
  for (int i = 0; i < times; ++i) {
    counting = true;
    fire();
    counting = false;
    w.push(apart);
  }
  return allocations;
}

TEST(ShotAllocations, FiringFromAMadePoolAllocatesNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  WeaponOnFighter gun(gunTemplate());
  auto* autoFire = gun.weapon->getComponent<InstanteProjectil>();
  auto* volley = gun.weapon->getComponent<gunTrileShot>();
  core::ABILITY_CLASS* a = autoFire;
  core::ABILITY_CLASS* v = volley;
  // Make the pools and let a few shots fly and come back.
  for (int round = 0; round < 3; ++round) {
    a->activated(10, gun.hub, 0, 0);
    v->activated(10, gun.hub, 0, 0);
    gun.push(60);
  }
  EXPECT_EQ(countedFirings(gun, 6, 12, [&] { a->activated(10, gun.hub, 0, 0); }), 0) << "auto-fire, pool free and full";
  EXPECT_EQ(countedFirings(gun, 6, 12, [&] { v->activated(10, gun.hub, 0, 0); }), 0) << "the volley";

  // The same pool fired strictly in turn, re-launching copies in flight.
  WeaponOnFighter again(gunTemplate());
  auto* inTurn = again.weapon->addComponent<InstantReUsed>();
  inTurn->arme = again.weapon;
  inTurn->rb = again.weapon->getComponent<platform::RigidBody>();
  inTurn->ListPrefabEffect = autoFire->ListPrefabEffect;
  inTurn->bullets.setSize(3);
  inTurn->SpeedBullet = 1.0f;
  inTurn->setEnabled(false);
  core::ABILITY_CLASS* r = inTurn;
  for (int i = 0; i < 4; ++i) r->activated(10, again.hub, 0, 0);
  again.push(20);
  EXPECT_EQ(countedFirings(again, 6, 5, [&] { r->activated(10, again.hub, 0, 0); }), 0) << "in turn";
}

TEST(ShotAllocations, AGunnersStepsWithTheAutoFireGoingAllocateNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  platform::log::setQuiet(true);
  WeaponOnFighter gun(gunTemplate());
  gun.push(400);  // the pools made, magazines and reloads going round
  gun.release();
  gun.push(200);
  allocations = 0;
  counting = true;
  gun.push(300);  // 300 steps of auto-fire, bullets flying and coming back
  counting = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace weapons::testing
