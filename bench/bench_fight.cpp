// A four-bot sword fight on the real fight scene, headless: the cost of one physics step of game
// code plus physics over a whole fight, and how many simulated seconds one core runs per second.
// Prints "fight step us: X" and "fight sim x realtime: X".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/store/game_manager.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/app/engine.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"

namespace {

constexpr int kFightSteps = 6000;  // two minutes of fight at most; most fights end before
constexpr int kSword = 1;

struct FightRun {
  explicit FightRun(uint64_t seed) {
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
    for (int i = 0; i < 4; ++i) {
      gm->TypePl[static_cast<size_t>(i)] = 3;  // computer fighters of the highest level
      gm->TeamPl[static_cast<size_t>(i)] = i;
      gm->weaponOf(i) = kSword;
    }
    gm->Mode = 4;
    gm->map = 1;
    gm->HealthBar = true;
    fight = world.findObjectOfType<core::StickmanManag>();
  }
  bool over() const { return fight && fight->VictoryCalc; }
  platform::World world;
  core::StickmanManag* fight = nullptr;
};

double g_stepMicros = 0.0, g_realtime = 0.0;

void BM_FightStep(benchmark::State& state) {
  platform::storage::TemporaryDataFolder data;
  uint64_t seed = 1;
  auto run = std::make_unique<FightRun>(seed);
  int steps = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (run->over() || run->world.stepCount() >= kFightSteps) run = std::make_unique<FightRun>(++seed);
    run->world.runFrame(run->world.fixedStep());
    ++steps;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double micros = seconds * 1e6 / steps;
  if (g_stepMicros == 0.0 || micros < g_stepMicros) {
    g_stepMicros = micros;
    g_realtime = (steps * 0.02) / seconds;
  }
}
BENCHMARK(BM_FightStep)->Iterations(20000)->Repetitions(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_stepMicros > 0.0) {
    std::printf("fight step us: %.2f\n", g_stepMicros);
    std::printf("fight sim x realtime: %.1f\n", g_realtime);
  }
  benchmark::Shutdown();
  return 0;
}
