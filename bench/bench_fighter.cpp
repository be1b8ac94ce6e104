// Four real fighters on flat ground, standing and walking to and fro: one physics step of game
// code plus physics, against the physics part of the same step (the physics service timed from
// inside the same run, so both halves see the same motion).
// Prints "fighter step us: X" and "fighter step ratio (game/bare physics): X".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_physics.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fighter/fighter_template.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Marks the moments around the physics service's part of each step.
class StepClock : public platform::System {
 public:
  explicit StepClock(Clock::time_point* mark) : mark_(mark) {}
  void step(float) override { *mark_ = Clock::now(); }

 private:
  Clock::time_point* mark_;
};

struct FighterScene {
  FighterScene() {
    world.addSystem(std::make_unique<StepClock>(&physicsStart));
    physics = world.addSystem(std::make_unique<platform::PhysicsWorld>());
    world.addSystem(std::make_unique<StepClock>(&physicsEnd));
    core::applyFightCollisionMatrix(*physics);
    world.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    platform::SceneObject* ground = world.createObject("Ground");
    ground->tag = std::string(core::settings::kTagGround);
    ground->setLayer(core::layers::kGround);
    ground->transform().setPosition({0.0f, -0.5f, 0.0f});
    ground->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
    ground->addComponent<platform::BoxCollider>()->setSize({400.0f, 1.0f});
    for (int i = 0; i < 4; ++i) {
      platform::SceneObject* f = world.instantiate(scenes::fighterTemplate(), {-9.0f + 6.0f * i, 0.05f, 0.0f});
      f->getComponent<core::CharHP>()->InitPlayer(i, 1);
      fighters[i] = f->getComponent<core::PlayerDirection>();
    }
    world.runFrame(0.0f);
  }
  // One step: the fighters walk one way for 150 steps, stand for 50, then walk back.
  void step() {
    int phase = (stepIndex++ / 50) % 8;
    float x = phase < 3 ? 1.0f : phase == 3 || phase == 7 ? 0.0f : -1.0f;
    for (auto* f : fighters) {
      f->direction = {x, 0.0f};
      f->directionJoy = {x, 0.0f};
    }
    Clock::time_point start = Clock::now();
    world.runFrame(world.fixedStep());
    total += Clock::now() - start;
    inPhysics += physicsEnd - physicsStart;
  }
  platform::World world;
  platform::PhysicsWorld* physics = nullptr;
  core::PlayerDirection* fighters[4] = {};
  Clock::time_point physicsStart, physicsEnd;
  Clock::duration total{}, inPhysics{};
  int stepIndex = 0;
};

double g_totalMicros = 0.0, g_physicsMicros = 0.0;

void BM_FighterStep(benchmark::State& state) {
  FighterScene scene;
  for (auto _ : state) scene.step();
  double steps = static_cast<double>(scene.stepIndex);
  double total = std::chrono::duration<double, std::micro>(scene.total).count() / steps;
  double physics = std::chrono::duration<double, std::micro>(scene.inPhysics).count() / steps;
  if (g_totalMicros == 0.0 || total < g_totalMicros) {
    g_totalMicros = total;
    g_physicsMicros = physics;
  }
}
BENCHMARK(BM_FighterStep)->Iterations(10000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  platform::storage::TemporaryDataFolder data;  // the fighters' store reads and writes there
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_physicsMicros > 0.0) {
    std::printf("fighter step us: %.2f (physics %.2f)\n", g_totalMicros, g_physicsMicros);
    std::printf("fighter step ratio (game/bare physics): %.3f\n", g_totalMicros / g_physicsMicros);
  }
  benchmark::Shutdown();
  return 0;
}
