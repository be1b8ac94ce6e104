// Allocations per physics step of a running bot fight, by weapon pair: pooled projectiles and
// effects are made once, so after the warm-up (pools filled, first shots fired) a fight with
// shooting weapons should allocate per step no more than the sword's baseline. Counts every
// operator new of the process during the measured steps.
// Prints "churn <w1>v<w2> allocs/step: X" per pair.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/fight/stickman_manag.hpp"
#include "core/store/game_manager.hpp"
#include "platform/app/engine.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// The counting allocator: malloc underneath, so the matching deletes free. GCC cannot see that
// the replaced new is malloc and warns on the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kWarmUp = 600;    // steps: the start lock, the first shots and throws, the pools made
constexpr int kMeasured = 1500; // steps counted

long long allocationsPerPair(int w1, int w2, uint64_t seed, int& measured) {
  platform::World world;
  platform::EngineDef def;
  def.soundDevice = false;
  def.windowEvents = false;
  def.app.reachability.fixedAnswer = true;
  platform::addEngineServices(world, std::move(def));
  platform::random().setSeed(seed);
  scenes::registerScenes(world);
  world.loadScene(scenes::fight::kSceneNumber);
  world.applyPendingLoad();
  core::GameManager* gm = core::GameManager::instance.get();
  const int weapons[4] = {w1, w2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    gm->TypePl[static_cast<size_t>(i)] = i < 2 ? 3 : -1;
    gm->TeamPl[static_cast<size_t>(i)] = i;
    gm->weaponOf(i) = weapons[i];
  }
  gm->Mode = 2;
  gm->map = 0;
  auto* fight = world.findObjectOfType<core::StickmanManag>();
  for (int i = 0; i < kWarmUp && !(fight && fight->VictoryCalc); ++i) world.runFrame(world.fixedStep());
  const long long before = g_allocations.load();
  measured = 0;
  for (; measured < kMeasured && !(fight && fight->VictoryCalc); ++measured) world.runFrame(world.fixedStep());
  return g_allocations.load() - before;
}

void BM_WeaponChurn(benchmark::State& state) {
  platform::log::setQuiet(true);
  platform::storage::TemporaryDataFolder data;
  const int w1 = static_cast<int>(state.range(0)), w2 = static_cast<int>(state.range(1));
  double perStep = 0.0;
  for (auto _ : state) {
    int measured = 0;
    const long long n = allocationsPerPair(w1, w2, 3, measured);
    perStep = measured > 0 ? static_cast<double>(n) / measured : 0.0;
  }
  state.counters["allocs/step"] = perStep;
  std::printf("churn %dv%d allocs/step: %.2f\n", w1, w2, perStep);
}
// The sword's baseline, then the gun, the cards and the two against each other.
BENCHMARK(BM_WeaponChurn)->Args({1, 1})->Args({28, 28})->Args({5, 5})->Args({28, 5})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
