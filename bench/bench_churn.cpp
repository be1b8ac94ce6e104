// Spawning and destroying against a crowd: N objects alive (a pool of switched-off projectiles, as
// the weapons keep) while every step 20 projectiles are made from a template (body, circle
// collider, sprite, a delayed call, a find by name) and the 20 of the step before are destroyed.
// Prints "churn cost per spawn us at N alive: X" for N = 0, 500 and 2,000 and the ratio of the
// last to the first ("churn cost ratio (2000/0 alive): X"; flat is 1).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/engine.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

constexpr int kSpawnsPerStep = 20;
constexpr int kSteps = 400;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A projectile's own behaviour: it asks for its launcher by name and schedules its end.
struct Projectile : Component {
  void onStart() override {
    launcher = world().find("Launcher");
    invoke("Expire", 5.0f, &Projectile::Expire);
  }
  void Expire() { world().destroy(&object()); }
  SceneObject* launcher = nullptr;
};

const Template& projectileTemplate() {
  static const Template t{"Projectile", [](SceneObject& root) {
                            auto* body = root.addComponent<RigidBody>();
                            body->setGravityScale(0.0f);
                            root.addComponent<CircleCollider>()->setRadius(0.1f);
                            root.addComponent<Sprite>(SpriteShape::Circle, Vec2{0.2f, 0.2f}, Color{1, 1, 0, 1});
                            root.addComponent<Projectile>();
                          }};
  return t;
}

struct ChurnWorld {
  explicit ChurnWorld(int alive) {
    EngineDef def;
    def.soundDevice = false;
    def.windowEvents = false;
    def.app.reachability.fixedAnswer = true;
    addEngineServices(world, std::move(def));
    // The crowd: a pool of projectiles, switched off, spread out.
    for (int i = 0; i < alive; ++i) {
      SceneObject* o = world.instantiate(projectileTemplate(), {static_cast<float>(i % 100), static_cast<float>(i / 100) + 50.0f});
      o->setActive(false);
    }
    world.createObject("Launcher");  // after the crowd: a find that compares names passes them all
    world.runFrame(world.fixedStep());
  }
  // One step: this step's projectiles are made, the last step's destroyed.
  void step(bool churn) {
    if (churn) {
      for (SceneObject* o : last) world.destroy(o);
      last.clear();
      for (int i = 0; i < kSpawnsPerStep; ++i)
        last.push_back(world.instantiate(projectileTemplate(), {static_cast<float>(i) * 0.5f - 5.0f, 0.0f}));
    }
    world.runFrame(world.fixedStep());
  }
  World world;
  std::vector<SceneObject*> last;
};

std::map<int, double> g_perSpawn;  // microseconds, best repetition

void BM_Churn(benchmark::State& state) {
  const int alive = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ChurnWorld quiet(alive), busy(alive);
    for (int i = 0; i < 20; ++i) busy.step(true);  // warm: slots, pools and lists have grown
    double t0 = threadSeconds();
    for (int i = 0; i < kSteps; ++i) quiet.step(false);
    double t1 = threadSeconds();
    for (int i = 0; i < kSteps; ++i) busy.step(true);
    double t2 = threadSeconds();
    const double perSpawn = ((t2 - t1) - (t1 - t0)) / (kSteps * kSpawnsPerStep) * 1e6;
    auto it = g_perSpawn.find(alive);
    if (it == g_perSpawn.end() || perSpawn < it->second) g_perSpawn[alive] = perSpawn;
    state.counters["us_per_spawn"] = perSpawn;
  }
}
BENCHMARK(BM_Churn)->Arg(0)->Arg(500)->Arg(2000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  for (const auto& [alive, us] : g_perSpawn) std::printf("churn cost per spawn us at %d alive: %.3f\n", alive, us);
  if (g_perSpawn.count(0) && g_perSpawn.count(2000) && g_perSpawn[0] > 0.0)
    std::printf("churn cost ratio (2000/0 alive): %.2f\n", g_perSpawn[2000] / g_perSpawn[0]);
  benchmark::Shutdown();
  return 0;
}
