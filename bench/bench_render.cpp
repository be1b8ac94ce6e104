// One fight-sized frame drawn offscreen at 1280 x 720: 60 sprites, 8 lines, 4 texts and 200
// particles, through the software renderer (the slower of the two back ends). Prints
// "render frame ms: X" after the Google Benchmark report.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

double lastFrameMs = 0.0;

void buildFightFrame(World& world) {
  platform::random().setSeed(7);
  Random& rng = platform::random();
  auto* camera = world.createObject("Main Camera")->addComponent<Camera>();
  camera->orthographicSize = 11.69f;
  const SpriteShape shapes[] = {SpriteShape::Capsule, SpriteShape::Circle, SpriteShape::Rectangle,
                                SpriteShape::RoundedRectangle, SpriteShape::Polygon};
  for (int i = 0; i < 60; ++i) {
    SceneObject* o = world.createObject("part");
    o->transform().setPose({rng.range(-18.0f, 18.0f), rng.range(-9.0f, 9.0f)}, rng.range(0.0f, 360.0f));
    auto* s = o->addComponent<Sprite>(shapes[i % 5], Vec2{rng.range(0.4f, 3.0f), rng.range(0.4f, 3.0f)},
                                      Color{rng.value(), rng.value(), rng.value(), i % 3 == 0 ? 0.7f : 1.0f});
    s->points = {{-1, -1}, {1, -1}, {1.2f, 0.5f}, {0, 1.4f}, {-1.2f, 0.5f}};
    s->sortingOrder = i % 7;
  }
  for (int i = 0; i < 8; ++i) {
    auto* line = world.createObject("line")->addComponent<LineRenderer>();
    line->setPositions({{-15.0f + i * 4.0f, -8, 0}, {-13.0f + i * 4.0f, 0, 0}, {-15.0f + i * 4.0f, 8, 0}});
    line->setWidth(0.3f);
    line->setColors(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
  }
  for (int i = 0; i < 4; ++i) {
    SceneObject* o = world.createObject("text");
    o->transform().setPosition({-12.0f + i * 8.0f, 9.5f});
    auto* t = o->addComponent<TextMesh>("Player " + std::to_string(i + 1));
    t->fontSize = 12;
  }
  SceneObject* sparks = world.createObject("sparks");
  auto* ps = sparks->addComponent<ParticleSystem>();
  ps->rateOverTime = 0.0f;
  ps->maxParticles = 200;
  ps->startLifetime = 1e6f;  // they stay for the whole run
  ps->startSpeed = MinMaxFloat::between(0.0f, 0.5f);
  ps->startSize = MinMaxFloat::between(0.1f, 0.4f);
  ps->emitRadius = 8.0f;
  ps->emit(200);
}

void BM_RenderFightFrame(benchmark::State& state) {
  World world;
  world.addSystem(std::make_unique<Renderer>(world, OffscreenBackend::create(1280, 720)));
  buildFightFrame(world);
  world.runFrame(1.0f / 60.0f);  // warm the text and font caches
  for (auto _ : state) world.runFrame(1.0f / 60.0f);
}
BENCHMARK(BM_RenderFightFrame)->Unit(benchmark::kMillisecond);

// Keeps the mean frame time of the run to print one plain line at the end.
class FrameReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        lastFrameMs = run.GetAdjustedRealTime();  // in the benchmark's unit: milliseconds
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FrameReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("render frame ms: %.3f\n", lastFrameMs);
  return 0;
}
