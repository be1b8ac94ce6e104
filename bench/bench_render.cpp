// A real four-fighter fight frame drawn offscreen at 1280 x 720 through the software renderer (the
// slower of the two back ends): the fight scene with four computer fighters with swords on map 0,
// two seconds into the fight, with its interface. Only the drawing is timed (the renderer's pass:
// visibility, cameras, sorting, shapes, the interface overlay); the fight does not move between
// frames. Prints "render frame ms: X" (processor time) and the triangles of the frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/store/game_manager.hpp"
#include "platform/app/engine.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"

namespace {

constexpr int kFighters = 4;
constexpr int kSword = 1;
constexpr int kWarmSteps = 100;  // two seconds: the fighters are up and fighting

double g_frameMs = 0.0;
long long g_triangles = 0;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RenderFightFrame(benchmark::State& state) {
  platform::storage::TemporaryDataFolder data;
  platform::World world;
  platform::EngineDef def;
  def.backend = platform::OffscreenBackend::create(1280, 720);
  def.soundDevice = false;
  def.windowEvents = false;
  def.app.reachability.fixedAnswer = true;
  platform::Engine engine = platform::addEngineServices(world, std::move(def));
  platform::random().setSeed(3);
  scenes::registerScenes(world);
  world.loadScene(scenes::fight::kSceneNumber);
  world.applyPendingLoad();
  if (core::GameManager* gm = core::GameManager::instance.get()) {
    for (int i = 0; i < kFighters; ++i) {
      gm->TypePl[static_cast<size_t>(i)] = 3;
      gm->TeamPl[static_cast<size_t>(i)] = i;
      gm->weaponOf(i) = kSword;
    }
    gm->Mode = kFighters;
    gm->map = 0;
    gm->RandomSameWeapon = false;
    gm->HealthBar = true;
  }
  for (int i = 0; i < kWarmSteps; ++i) world.runFrame(world.fixedStep());
  engine.renderer->draw();  // warm the text and texture caches
  const long long before = engine.renderer->trianglesDrawn();
  long long frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const double start = threadSeconds();
    engine.renderer->draw();
    seconds += threadSeconds() - start;
    ++frames;
  }
  // HF_RENDER_PNG=FILE keeps the frame, to see what was measured.
  if (const char* png = std::getenv("HF_RENDER_PNG")) engine.renderer->savePng(png);
  if (frames > 0) {
    const double ms = seconds * 1e3 / static_cast<double>(frames);
    if (g_frameMs == 0.0 || ms < g_frameMs) g_frameMs = ms;
    g_triangles = (engine.renderer->trianglesDrawn() - before) / frames;
  }
}
BENCHMARK(BM_RenderFightFrame)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("render frame ms: %.3f\n", g_frameMs);
  std::printf("render frame triangles: %lld\n", g_triangles);
  benchmark::Shutdown();
  return 0;
}
