// weapon_fight_probe: one headless fight of two level-2 computer fighters with the given weapons,
// as fight_sim runs it, that also watches every body for a non-finite position or velocity and
// can save a picture of the fight. For looking at a weapon in a fight and for sweeps over seeds
// and maps. Prints: winner team (or -1), steps, non-finite bodies seen.
//   weapon_fight_probe SEED MAP WEAPON1 WEAPON2 STEPS [PNG_STEP PNG_PATH]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/fight/stickman_manag.hpp"
#include "core/store/game_manager.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

constexpr int kWatchEvery = 25;  // steps between two scans of every body

bool finite(platform::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

int nonFiniteBodies(const platform::World& world) {
  int n = 0;
  for (platform::RigidBody* body : world.findObjectsOfType<platform::RigidBody>(false))
    if (!finite(body->position()) || !finite(body->velocity())) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 8) {
    std::fprintf(stderr, "usage: weapon_fight_probe SEED MAP WEAPON1 WEAPON2 STEPS [PNG_STEP PNG_PATH]\n");
    return 2;
  }
  const auto seed = std::strtoull(argv[1], nullptr, 10);
  const int map = std::atoi(argv[2]), w1 = std::atoi(argv[3]), w2 = std::atoi(argv[4]), steps = std::atoi(argv[5]);
  const int pngStep = argc == 8 ? std::atoi(argv[6]) : -1;
  platform::log::setQuiet(true);

  test_support::HarnessOptions options;
  options.offscreen = pngStep >= 0;
  test_support::Harness h(options);
  platform::World& world = h.world();
  platform::random().setSeed(seed);
  scenes::registerScenes(world);
  h.loadScene(scenes::fight::kSceneNumber);
  core::GameManager* gm = core::GameManager::instance.get();
  auto* fight = world.findObjectOfType<core::StickmanManag>();
  if (!gm || !fight) return 1;
  const int types[4] = {3, 3, -1, -1}, weapons[4] = {w1, w2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    gm->TypePl[static_cast<size_t>(i)] = types[i];
    gm->TeamPl[static_cast<size_t>(i)] = i;
    gm->weaponOf(i) = weapons[i];
  }
  gm->Mode = 2;
  gm->map = map;
  gm->RandomSameWeapon = false;

  int worst = 0;
  while (world.stepCount() < steps && !fight->VictoryCalc) {
    h.steps(1);
    if (world.stepCount() % kWatchEvery == 0) worst = std::max(worst, nonFiniteBodies(world));
    if (world.stepCount() == pngStep) h.savePng(argv[7]);
  }
  std::printf("%d %lld %d\n", fight->VictoryCalc ? fight->WinningTeam : -1,
              static_cast<long long>(world.stepCount()), worst);
  return 0;
}
