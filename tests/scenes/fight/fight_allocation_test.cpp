// A running fight allocates nothing per step: four computer fighters with swords and accessories
// (turning at once, turning late, never turning) on map 0 fight
// (blows, dashes and their trails, hit bursts, contacts coming and going, the bots' ray casts),
// with the health bars off so that blows do not end the fight at once, and no step between the
// first hundred and the first fighter's death or departure allocates. A death and the
// fight's end (the saves, the death steps, the camera's choice) may allocate: they happen once.
// Its own program, because it counts every allocation of the process.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/fight/stickman_manag.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/store/game_manager.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"
#include "tests/support/new_counter.hpp"

using test_support::new_counter::allocations;
using test_support::new_counter::counting;
using test_support::new_counter::kCounts;

namespace {

constexpr int kFighters = 4;
constexpr int kSword = 1;
constexpr int kAccessories[kFighters] = {2, 14, 21, 37};  // cap, Santa hat, halo, hero mask
constexpr int kSettleSteps = 100;  // the fighters start, the lists grow to what a fight keeps
constexpr int kMaxSteps = 3000;

struct Counted {
  long allocations = 0;
  int steps = 0;
  int dashes = 0;  // powers started while counting
};

// Steps a fight until its first death (or kMaxSteps), counting the allocations of every step
// after the settling ones in which nobody died.
Counted countFight(uint64_t seed) {
  test_support::Harness h;
  platform::random().setSeed(seed);
  scenes::registerScenes(h.world());
  h.loadScene(scenes::fight::kSceneNumber);
  core::GameManager& gm = *core::GameManager::instance;
  for (int i = 0; i < kFighters; ++i) {
    gm.TypePl[static_cast<size_t>(i)] = 3;
    gm.TeamPl[static_cast<size_t>(i)] = i;
    gm.weaponOf(i) = kSword;
    gm.accessoryOf(i) = kAccessories[i];
  }
  gm.Mode = kFighters;
  gm.map = 0;
  gm.RandomSameWeapon = false;
  gm.HealthBar = false;  // blows count only as knock-outs: the fight runs long
  platform::World& w = h.world();
  auto* fight = w.findObjectOfType<core::StickmanManag>();
  h.steps(kSettleSteps);
  std::vector<core::CharHP*> fighters = w.findObjectsOfType<core::CharHP>();
  EXPECT_EQ(fighters.size(), static_cast<size_t>(kFighters));
  auto anyDeath = [&] {
    for (core::CharHP* f : fighters)
      if (f->death) return true;
    return fight->VictoryCalc || fight->targets.size() != static_cast<size_t>(kFighters);
  };
  auto powerStarts = [&w] {
    int n = 0;
    for (core::ABILITY_CLASS* a : w.findObjectsOfType<core::ABILITY_CLASS>(true)) n += a->activations();
    return n;
  };
  const int startsBefore = powerStarts();
  Counted c;
  allocations = 0;
  while (!anyDeath() && w.stepCount() < kMaxSteps) {
    counting = kCounts;
    h.steps(1);
    counting = false;
    if (anyDeath()) break;  // the death's own step may allocate
    c.allocations += allocations;
    allocations = 0;
    ++c.steps;
  }
  c.dashes = powerStarts() - startsBefore;
  return c;
}

TEST(FightAllocationTest, StepsOfARunningFourBotSwordFightAllocateNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  int steps = 0;
  int dashes = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    Counted c = countFight(seed);
    EXPECT_EQ(c.allocations, 0) << "in " << c.steps << " steps";
    steps += c.steps;
    dashes += c.dashes;
  }
  EXPECT_GE(steps, 1000) << "the fights ended too soon to show a running fight";
  EXPECT_GE(dashes, 4) << "too few dashes to show the trail's pool";
}

}  // namespace
