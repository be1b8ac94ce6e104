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
#include <cstdlib>
#include <new>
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

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// Every operator new of the process counts while asked: the game's and the engine's own
// allocations. (Box2D's internal buffers go through malloc and grow on their own to the largest
// the fight has needed; its contact blocks are taken ahead when the physics world starts.)
// The sanitizers replace operator new themselves.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounts = false;
#else
constexpr bool kCounts = true;
// The replacements pair malloc with free on purpose, which the compiler cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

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
