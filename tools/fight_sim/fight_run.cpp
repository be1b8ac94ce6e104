/*
 * Runs one fight or survival run in the calling process and sums it up in a FightResult. The run
 * seeds the random generator, loads the fight scene and writes the slot set-up into the game's
 * store before the first frame. It then advances the world by fixed frames until there is a
 * winner, the survival run ends or the step limit is reached. In a versus fight a watcher looks at
 * the fighters after each frame, and a periodic scan counts bodies with non-finite motion.
 */
#include "tools/fight_sim/fight_run.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/fight/stickman_manag.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/store/game_manager.hpp"
#include "platform/app/engine.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {

namespace {

namespace s = settings;

int presentSlots(const Options& o) {
  int n = 0;
  for (const SlotSetup& slot : o.slots) n += slot.type != -1 ? 1 : 0;
  return n;
}

// The slot set-up as the menu leaves it in the store.
void writeSetUp(core::GameManager& gm, const Options& o) {
  for (std::size_t i = 0; i < o.slots.size(); ++i) {
    gm.TypePl[i] = o.slots[i].type;
    gm.TeamPl[i] = o.slots[i].team;
    gm.weaponOf(static_cast<int>(i)) = o.slots[i].weapon;
  }
  const int present = presentSlots(o);
  // Two is the lowest value this gives: one present slot still yields 2, while three yield 3 and
  // four yield 4.
  gm.Mode = present <= 2 ? 2 : present;
  gm.map = o.map;
  // As the menu starts them: a map that needs health bars gets them.
  if (const scenes::maps::MapInfo* info = scenes::maps::findMapInfo(o.map)) gm.HealthBar = info->needsHealthBars;
  gm.RandomSameWeapon = false;
  // Must come after the general set-up, because it overrides the slot types and the Mode written
  // above.
  if (o.survival) {
    for (std::size_t i = 1; i < o.slots.size(); ++i) gm.TypePl[i] = -1;
    gm.Mode = 5;
    gm.Survival = true;
    gm.TwoPlayerSurvival = false;
    gm.mapSurvival = -1;
  }
}

// Watches every computer fighter's torso: how long it stays within a small circle while a fighter
// of another team is still in the fight and none is within striking distance (a human who never
// touches the stick is expected to stand still; two fighters trading blows in place are fighting,
// not hanging).
class StillWatch {
 public:
  // Call it after each frame with the current step number, since a stand-still is the difference
  // of two such numbers. The result keeps the longest stretch of the whole fight, and the earlier
  // one on a tie.
  void step(const core::StickmanManag& fight, int stepNow, FightResult& result) {
    for (const auto& ref : fight.targets) {
      const core::PlayerDirection* f = ref.get();
      if (!f || !f->corpsR || f->Type < 1) continue;
      const platform::Vec2 p = f->corpsR->position();
      bool enemyLives = false, enemyClose = false;
      for (const auto& other : fight.targets) {
        // The team test also skips the fighter itself.
        if (!other || other->Team == f->Team) continue;
        enemyLives = true;
        enemyClose = enemyClose || (other->corpsR && (other->corpsR->position() - p).sqrLength() <
                                                         s::kStrikingDistance * s::kStrikingDistance);
      }
      Watched& w = slotFor(f);
      // Each of these restarts the stretch at the present spot; a negative `since` marks a record
      // just claimed. Example: anchored at step 100 and still within 1 m at step 350, a fighter
      // has stood still for 250 steps, or 5 seconds at 0.02 s a step.
      if (!enemyLives || enemyClose || w.since < 0 ||
          (p - w.anchor).sqrLength() > s::kStillRadius * s::kStillRadius) {
        w.anchor = p;
        w.since = stepNow;
        continue;
      }
      if (stepNow - w.since > result.longestStillSteps) {
        result.longestStillSteps = stepNow - w.since;
        result.stillTeam = f->Team;
        result.stillX = w.anchor.x;
        result.stillY = w.anchor.y;
      }
    }
  }

 private:
  struct Watched {
    const core::PlayerDirection* fighter = nullptr;
    platform::Vec2 anchor{};
    int since = -1;
  };
  // Finds the fighter's record by address or claims the first free one, so that its anchor carries
  // over between frames.
  Watched& slotFor(const core::PlayerDirection* f) {
    for (Watched& w : watched_)
      if (w.fighter == f) return w;
    for (Watched& w : watched_)
      if (!w.fighter) {
        w.fighter = f;
        return w;
      }
    return watched_.back();
  }
  std::array<Watched, 4> watched_{};
};

bool finite(platform::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

int nonFiniteBodies(const platform::World& world) {
  int n = 0;
  for (platform::RigidBody* body : world.findObjectsOfType<platform::RigidBody>(false))
    if (!finite(body->position()) || !finite(body->velocity())) ++n;
  return n;
}

FightResult runFight(const Options& options) {
  FightResult result;
  platform::storage::TemporaryDataFolder data;  // the player's data is neither read nor changed
  platform::World world;
  platform::EngineDef def;
  def.soundDevice = false;
  def.windowEvents = false;
  def.app.reachability.fixedAnswer = true;  // never reaches out to the network
  // Declared after the world, so it is destroyed before it, and named so that it outlives the
  // frames run below.
  platform::Engine engine = platform::addEngineServices(world, std::move(def));
  (void)engine;
  // Seeded before the scene loads, so that draws made during loading follow the seed too.
  platform::random().setSeed(options.seed);

  scenes::registerScenes(world);
  world.loadScene(scenes::fight::kSceneNumber);
  world.applyPendingLoad();
  core::GameManager* gm = core::GameManager::instance.get();
  auto* fight = world.findObjectOfType<core::StickmanManag>();
  if (!gm || !fight) {
    platform::log::error(s::kNoFightScene);
    return result;
  }
  result.built = true;
  // Read when the scene's components start, in the first step.
  writeSetUp(*gm, options);

  if (options.survival) {
    auto* run = world.findObjectOfType<core::SurvivorMapGeneration>();
    auto ended = [&world] { return world.find(core::survival_settings::kReplayButton) != nullptr; };
    while (world.stepCount() < options.steps && !ended()) {
      world.runFrame(s::kFrameSeconds);
      // The object may appear only once frames have run, so the search repeats until it succeeds;
      // without it the score is 0.
      if (!run) run = world.findObjectOfType<core::SurvivorMapGeneration>();
    }
    result.ended = ended();
    result.survivalScore = run ? run->TimeRecord : 0;
    result.steps = world.stepCount();
    return result;
  }

  StillWatch still;
  while (world.stepCount() < options.steps && !fight->VictoryCalc) {
    world.runFrame(s::kFrameSeconds);
    still.step(*fight, world.stepCount(), result);
    // Scans fall on steps 25, 50, 75 and so on; the result keeps the highest count of a single
    // scan, not a sum.
    if (world.stepCount() % s::kFiniteWatchSteps == 0)
      result.nonFiniteBodies = std::max(result.nonFiniteBodies, nonFiniteBodies(world));
  }
  result.ended = fight->VictoryCalc;
  result.winningTeam = fight->VictoryCalc ? fight->WinningTeam : -1;
  result.steps = world.stepCount();
  return result;
}

}  // namespace fight_sim
