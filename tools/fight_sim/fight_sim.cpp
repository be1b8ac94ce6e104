// fight_sim: builds the real fight scene headless, lets the fighters fight and prints the winning
// team and the number of physics steps it took. The same options give the same output: every
// random draw comes from the seeded generator, frame times are fixed, and the run uses a fresh
// data folder of its own (the player's settings neither change the fight nor are written).
//
//   fight_sim --seed 7 --map 0 --slots 3:0,3:1 --weapons 1,1 --steps 30000
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/store/game_manager.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/app/engine.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"

namespace {

namespace s = fight_sim::settings;

// Bodies whose position or velocity is no longer a finite number (a measuring scan, run every
// kFiniteCheckSteps steps; the game itself never scans every body).
int nonFiniteBodies(const platform::World& world) {
  int bad = 0;
  for (const platform::RigidBody* b : world.findObjectsOfType<platform::RigidBody>()) {
    const platform::Vec2 p = b->position(), v = b->velocity();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y)) ++bad;
  }
  return bad;
}

int presentSlots(const fight_sim::Options& o) {
  int n = 0;
  for (const fight_sim::SlotSetup& slot : o.slots) n += slot.type != -1 ? 1 : 0;
  return n;
}

// The slot set-up as the menu leaves it in the store.
void writeSetUp(core::GameManager& gm, const fight_sim::Options& o) {
  for (std::size_t i = 0; i < o.slots.size(); ++i) {
    gm.TypePl[i] = o.slots[i].type;
    gm.TeamPl[i] = o.slots[i].team;
    gm.weaponOf(static_cast<int>(i)) = o.slots[i].weapon;
  }
  const int present = presentSlots(o);
  gm.Mode = present <= 2 ? 2 : present;
  gm.map = o.map;
  gm.RandomSameWeapon = false;
  if (o.survival) {
    for (std::size_t i = 1; i < o.slots.size(); ++i) gm.TypePl[i] = -1;
    gm.Mode = 5;
    gm.Survival = true;
    gm.TwoPlayerSurvival = false;
    gm.mapSurvival = -1;
  }
}

// The survival run ends when its replay button shows; prints the score.
int runSurvival(platform::World& world, const fight_sim::Options& o) {
  auto* run = world.findObjectOfType<core::SurvivorMapGeneration>();
  auto ended = [&world] { return world.find(core::survival_settings::kReplayButton) != nullptr; };
  while (world.stepCount() < o.steps && !ended()) {
    world.runFrame(s::kFrameSeconds);
    if (!run) run = world.findObjectOfType<core::SurvivorMapGeneration>();
  }
  const int score = run ? run->TimeRecord : 0;
  std::printf("%s%d%s%s%s\n", std::string(ended() ? s::kSurvivalScore : s::kSurvivalUnfinished).c_str(), score,
              std::string(s::kAfter).c_str(), std::to_string(world.stepCount()).c_str(), std::string(s::kSteps).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<fight_sim::Options> options = fight_sim::parseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", std::string(s::kUsage).c_str());
    return 2;
  }
  platform::storage::TemporaryDataFolder data;  // the player's data is neither read nor changed
  {
    platform::World world;
    platform::EngineDef def;
    def.soundDevice = false;
    def.windowEvents = false;
    def.app.reachability.fixedAnswer = true;  // never reaches out to the network
    platform::Engine engine = platform::addEngineServices(world, std::move(def));
    (void)engine;
    platform::random().setSeed(options->seed);

    scenes::registerScenes(world);
    world.loadScene(scenes::fight::kSceneNumber);
    world.applyPendingLoad();
    core::GameManager* gm = core::GameManager::instance.get();
    auto* fight = world.findObjectOfType<core::StickmanManag>();
    if (!gm || !fight) {
      platform::log::error(s::kNoFightScene);
      return 1;
    }
    // Read when the scene's components start, in the first step.
    writeSetUp(*gm, *options);
    if (options->survival) return runSurvival(world, *options);

    int nonFinite = 0;
    while (world.stepCount() < options->steps && !fight->VictoryCalc) {
      world.runFrame(s::kFrameSeconds);
      if (world.stepCount() % s::kFiniteCheckSteps == 0) nonFinite = std::max(nonFinite, nonFiniteBodies(world));
    }
    nonFinite = std::max(nonFinite, nonFiniteBodies(world));
    if (nonFinite > 0) std::printf("%s%d\n", std::string(s::kNonFinite).c_str(), nonFinite);
    const std::string steps = std::to_string(world.stepCount());
    if (fight->VictoryCalc)
      std::printf("%s%d%s%s%s\n", std::string(s::kWinner).c_str(), fight->WinningTeam, std::string(s::kAfter).c_str(),
                  steps.c_str(), std::string(s::kSteps).c_str());
    else
      std::printf("%s%s%s\n", std::string(s::kNoWinner).c_str(), steps.c_str(), std::string(s::kSteps).c_str());
  }
  return 0;
}
