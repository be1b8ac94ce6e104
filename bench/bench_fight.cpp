// Four-bot sword fights (computer fighters of the highest level, map 0) on the real fight scene,
// headless, measured in processor time:
//   "fight step us: X"       one physics step of game code plus physics, over whole fights;
//   "fight step ratio (fight/bare world): X"  that step against a bare Box2D copy of the same live
//                            world (bodies, fixtures, joints, filter) stepped in this process at
//                            regular moments of the same fights;
//   "fight sim x realtime: X" simulated seconds per processor second for four bots;
//   "fight step allocations: X" memory allocations per step once a fight runs (the goal is 0).
// HF_ALLOC_TRACE=1 also prints the call stacks of those allocations, most frequent first (resolve
// the "(+0x...)" offsets with addr2line -f -C -e bench_fight).
// Every fight is checked to really hold four fighters; a fight is built only after the last one
// is gone (two worlds at once share the game's single stores).
#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "bench/bare_world_copy.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/store/game_manager.hpp"
#include "platform/app/engine.hpp"
#include "platform/physics/box2d_access.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"

// ---- Allocation counter: every operator new of the process counts while `g_counting` is set.
// The replacements pair malloc with free on purpose, which the compiler cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool g_counting = false;
long long g_allocations = 0;

// Stacks of counted allocations, kept in a fixed buffer while tracing (tracing must not allocate).
constexpr int kTraceDepth = 14;
constexpr int kTraceCapacity = 4000;
bool g_tracing = false;
bool g_inTrace = false;
void* g_traces[kTraceCapacity][kTraceDepth];
int g_traceCount = 0;

void recordTrace() {
  if (!g_tracing || g_inTrace || g_traceCount >= kTraceCapacity) return;
  g_inTrace = true;
  void** frames = g_traces[g_traceCount++];
  std::memset(frames, 0, sizeof(void*) * kTraceDepth);
  backtrace(frames, kTraceDepth);
  g_inTrace = false;
}

void printTraces() {
  std::map<std::vector<void*>, int> counts;
  for (int i = 0; i < g_traceCount; ++i) ++counts[std::vector<void*>(g_traces[i], g_traces[i] + kTraceDepth)];
  std::vector<std::pair<int, std::vector<void*>>> sorted;
  for (auto& [stack, n] : counts) sorted.emplace_back(n, stack);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [n, stack] : sorted) {
    std::printf("---- %d allocations\n", n);
    std::fflush(stdout);
    int depth = 0;
    while (depth < kTraceDepth && stack[static_cast<size_t>(depth)]) ++depth;
    backtrace_symbols_fd(stack.data(), depth, 1);
  }
}
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) {
    ++g_allocations;  // a debugger breakpoint here lists where a running fight allocates
    recordTrace();
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kFightSteps = 6000;     // two minutes of fight at most; most fights end before
constexpr int kSword = 1;
constexpr int kFighters = 4;
constexpr int kSettleSteps = 100;     // allocations are counted from here on in each fight
constexpr int kBareEvery = 200;       // steps between two copies of the live world
constexpr int kBareSteps = 30;        // timed steps of each copy (after one untimed step)

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct FightRun {
  explicit FightRun(uint64_t seed) {
    platform::EngineDef def;
    def.soundDevice = false;
    def.windowEvents = false;
    def.app.reachability.fixedAnswer = true;
    engine = platform::addEngineServices(world, std::move(def));
    platform::random().setSeed(seed);
    scenes::registerScenes(world);
    world.loadScene(scenes::fight::kSceneNumber);
    world.applyPendingLoad();
    core::GameManager* gm = core::GameManager::instance.get();
    if (!gm) return;
    // Read when the scene's components start, in the first step.
    for (int i = 0; i < kFighters; ++i) {
      gm->TypePl[static_cast<size_t>(i)] = 3;
      gm->TeamPl[static_cast<size_t>(i)] = i;
      gm->weaponOf(i) = kSword;
    }
    gm->Mode = kFighters;
    gm->map = 0;
    gm->RandomSameWeapon = false;
    gm->HealthBar = true;
    fight = world.findObjectOfType<core::StickmanManag>();
    physics = world.system<platform::PhysicsWorld>();
  }
  bool over() const { return !fight || fight->VictoryCalc || world.stepCount() >= kFightSteps; }
  platform::World world;
  platform::Engine engine;
  core::StickmanManag* fight = nullptr;
  platform::PhysicsWorld* physics = nullptr;
};

struct Totals {
  double fightSeconds = 0.0;
  long long fightSteps = 0;
  double simulatedSeconds = 0.0;
  double bareSeconds = 0.0;
  long long bareSteps = 0;
  long long countedSteps = 0;
  long long allocations = 0;
  int fights = 0;
  int fightsWithoutFour = 0;
};
Totals g_best;
double g_bestStep = 0.0;

// Steps a bare copy of the live world and adds its processor time to the totals.
void timeBareCopy(FightRun& run, Totals& t) {
  bench::BareWorldCopy copy(platform::box2dWorld(*run.physics));
  const float dt = run.world.fixedStep();
  copy.step(dt, platform::physics_settings::kVelocityIterations, platform::physics_settings::kPositionIterations);
  const double start = threadSeconds();
  for (int i = 0; i < kBareSteps; ++i)
    copy.step(dt, platform::physics_settings::kVelocityIterations, platform::physics_settings::kPositionIterations);
  t.bareSeconds += threadSeconds() - start;
  t.bareSteps += kBareSteps;
}

void BM_FightStep(benchmark::State& state) {
  platform::storage::TemporaryDataFolder data;
  Totals t;
  uint64_t seed = 1;
  std::unique_ptr<FightRun> run;
  for (auto _ : state) {
    if (!run || run->over()) {
      state.PauseTiming();
      run.reset();  // the last fight goes first: the stores are single
      run = std::make_unique<FightRun>(seed++);
      run->world.runFrame(run->world.fixedStep());  // fighters start
      ++t.fights;
      if (!run->fight || run->fight->targets.size() != kFighters) ++t.fightsWithoutFour;
      state.ResumeTiming();
    }
    const int64_t stepsBefore = run->world.stepCount();
    const bool counting = stepsBefore >= kSettleSteps;
    g_counting = counting;
    const double start = threadSeconds();
    run->world.runFrame(run->world.fixedStep());
    t.fightSeconds += threadSeconds() - start;
    g_counting = false;
    const int64_t stepped = run->world.stepCount() - stepsBefore;
    t.fightSteps += stepped;
    t.simulatedSeconds += static_cast<double>(stepped) * run->world.fixedStep();
    if (counting) t.countedSteps += stepped;
    if (run->world.stepCount() % kBareEvery == 0 && run->physics && !run->over()) {
      state.PauseTiming();
      timeBareCopy(*run, t);
      state.ResumeTiming();
    }
  }
  t.allocations = g_allocations;
  g_allocations = 0;
  run.reset();
  if (t.fightSteps == 0) return;
  const double step = t.fightSeconds / static_cast<double>(t.fightSteps);
  if (g_bestStep == 0.0 || step < g_bestStep) {
    g_bestStep = step;
    g_best = t;
  }
}
BENCHMARK(BM_FightStep)->Iterations(20000)->Repetitions(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (const char* trace = std::getenv("HF_ALLOC_TRACE"); trace && *trace == '1') {
    void* prime[2];
    backtrace(prime, 2);  // loads the unwinder before counting starts
    g_tracing = true;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const Totals& t = g_best;
  if (t.fightSteps > 0) {
    const double step = t.fightSeconds / static_cast<double>(t.fightSteps);
    std::printf("fights: %d (%d without four fighters)\n", t.fights, t.fightsWithoutFour);
    std::printf("fight step us: %.2f\n", step * 1e6);
    if (t.bareSteps > 0) {
      const double bare = t.bareSeconds / static_cast<double>(t.bareSteps);
      std::printf("bare world step us: %.2f (%lld steps of copies)\n", bare * 1e6, t.bareSteps);
      std::printf("fight step ratio (fight/bare world): %.3f\n", step / bare);
    }
    std::printf("fight sim x realtime: %.1f\n", t.simulatedSeconds / t.fightSeconds);
    if (t.countedSteps > 0)
      std::printf("fight step allocations: %.3f per step (%lld in %lld steps)\n",
                  static_cast<double>(t.allocations) / static_cast<double>(t.countedSteps), t.allocations,
                  t.countedSteps);
  }
  g_tracing = false;
  if (g_traceCount > 0) printTraces();
  benchmark::Shutdown();
  return 0;
}
