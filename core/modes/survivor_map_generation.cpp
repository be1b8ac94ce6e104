/*
 * Builds a random course, then drives the run through delayed calls, a death callback and one
 * flag. onStart lays the pieces and schedules ScoreSet and Init; Init hooks endGame to the health
 * components it finds. After endGame, a touch travels from onFrame to pressAt, which reloads the
 * scene or starts the way to grantContinue. That call only raises RewardDisplay and restarts
 * droppers; the next onFrame sees the flag and runs continueRun, which frees the bodies and hides
 * the buttons again. TimeRecord is raised by UnitLife and survives a continue, but not a reload.
 */
#include "core/modes/survivor_map_generation.hpp"

#include <sstream>

#include "core/ads/ad_manager.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/modes/createrrain.hpp"
#include "core/modes/skinad.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"

namespace core {

namespace {
constexpr std::string_view kLogReplayShown = "survival: replay button shown";
constexpr std::string_view kLogContinueShown = "survival: continue button shown";
constexpr std::string_view kLogNoLeader = "survival: no living fighter to put the score markers on";
constexpr std::string_view kLogNoAdService = "survival: no ad service, the continue waits";
}  // namespace

namespace ss = survival_settings;
using platform::random;

namespace {

// A float as the score texts show it: no trailing zeros ("12", "12.5").
std::string formatScore(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

platform::TextMesh* findText(const platform::World& world, std::string_view name) {
  platform::SceneObject* o = world.find(name, true);
  return o ? o->getComponent<platform::TextMesh>() : nullptr;
}

}  // namespace

float SurvivorMapGeneration::bestScore() {
  return GameManager::preferences().getFloat(settings::kKeySurvivalBestScore, 0.0f);
}

void SurvivorMapGeneration::grantContinue(platform::World& world, bool activeDroppersOnly) {
  // Only the flag is set here, so the ad hook and a button press share one path and the work
  // itself happens in onFrame.
  for (SurvivorMapGeneration* run : world.findObjectsOfType<SurvivorMapGeneration>(true)) run->RewardDisplay = true;
  for (Createrrain* dropper : world.findObjectsOfType<Createrrain>(!activeDroppersOnly)) dropper->active = true;
}

void SurvivorMapGeneration::onCreated() {
  // The rewarded ad pays out through this hook; a function without state, so it stays valid
  // across scene loads.
  AdManager::grantSurvivalContinue = [](platform::World& world) { grantContinue(world, true); };
}

void SurvivorMapGeneration::onStart() {
  if (highScore) highScore->text = std::string(ss::kHighScorePrefix) + formatScore(bestScore());
  layOutCourse();
  releaseBodies(true);
  // Both calls are delayed because they depend on other components: ScoreSet reads the fight's
  // targets, which UnitLife, for one, adds to in its own onStart.
  invoke(ss::kInvokeScoreSet, 0.1f, &SurvivorMapGeneration::ScoreSet);
  invoke(ss::kInvokeInit, 0.5f, &SurvivorMapGeneration::Init);
}

// ---- Course layout

void SurvivorMapGeneration::layOutCourse() {
  TypeObject = 1;
  profond = 6.1f;
  escalierHauteur = 1.5f;
  escalieStablerHauteur = 1.5f;
  separationEntreElement = ss::kPieceStep;
  separationEntreElement1 = random().range(-10.0f, ss::kPieceStep);
  // Each row's start carries half of the previous row's start on top of its own draw. With row 1
  // at 10 and a draw of 4, row 2 starts at 9; with a draw of -2, row 3 then starts at 2.5.
  separationEntreElement2 = random().range(-10.0f, ss::kPieceStep) + separationEntreElement1 * 0.5f;
  separationEntreElement3 = random().range(-10.0f, ss::kPieceStep) + separationEntreElement2 * 0.5f;
  separationHauteurElement1 = 15.0f;
  separationHauteurElement2 = 30.0f;
  separationHauteurElement3 = 45.0f;

  // The row always ends with a rising piece, after which x is at the end or beyond.
  while (separationEntreElement < ss::kCourseEnd || TypeObject != 2) stairStep();
  // This loop must come after the stair loop: platformStep overwrites TypeObject with a row
  // number, while the stairs rely on it to remember their next piece.
  while (separationEntreElement1 < ss::kCourseEnd || separationEntreElement2 < ss::kCourseEnd ||
         separationEntreElement3 < ss::kCourseEnd)
    platformStep();
}

void SurvivorMapGeneration::stairStep() {
  float& x = separationEntreElement;
  switch (TypeObject) {
    case 1:
      place(EscalierMonte, x, escalierHauteur, 0.0f);
      x += ss::kPieceStep;
      TypeObject = 2;
      break;
    case 2:
      place(EscalierStable, x, escalierHauteur, 0.0f);
      TypeObject = 3;
      if (random().range(0, 6) != 0)  // five in six
        place(Propulseur, x + random().range(-10.0f, 10.0f), escalierHauteur, ss::kLauncherDegrees);
      x += ss::kPieceStep;
      break;
    default:
      place(EscalierDescend, x, escalierHauteur, 0.0f);
      // The next rising piece stands 30 to 59 further on, as the upper bound is left out; less the
      // piece width of 17.66, that leaves 12.34 to 41.34 open.
      x += static_cast<float>(random().range(30, 60));  // a gap
      TypeObject = 1;
      break;
  }
}

void SurvivorMapGeneration::platformStep() {
  const int k = random().range(0, 3);
  // One draw picks the row: 0 places nothing, and neither does a row already at the course end.
  // Such steps are simply wasted, and the caller keeps drawing until all three rows have reached
  // 240.
  TypeObject = random().range(0, 4);
  const bool withLauncher = k != 1;  // two in three
  if (TypeObject == 1 && separationEntreElement1 < ss::kCourseEnd) {
    platformRow(separationEntreElement1, separationHauteurElement1, withLauncher);
  } else if (TypeObject == 2 && separationEntreElement2 < ss::kCourseEnd) {
    platformRow(separationEntreElement2, separationHauteurElement2, withLauncher);
  } else if (TypeObject == 3 && separationEntreElement3 < ss::kCourseEnd) {
    // Row 3 still has to advance although it places nothing, because the caller's loop waits for
    // its x as well.
    separationEntreElement3 += static_cast<float>(random().range(30, 70));  // the top row stays empty
  }
}

void SurvivorMapGeneration::platformRow(float& x, float height, bool withLauncher) {
  place(Plateform, x, height, 0.0f);
  if (withLauncher) place(Propulseur, x + random().range(-10.0f, 10.0f), height, ss::kLauncherDegrees);
  // The launcher above is offset from this platform's x, so x moves on only after both are placed.
  x += static_cast<float>(random().range(30, 70));
}

platform::SceneObject* SurvivorMapGeneration::place(const platform::Template* t, float x, float y, float degrees) {
  // A missing template leaves a hole instead of stopping the layout: the callers ignore the result
  // and advance x anyway, so their loops still end.
  if (!t) return nullptr;
  platform::SceneObject* piece = world().instantiate(*t, {x, y, profond}, degrees);
  piece->transform().setParent(&transform(), true);  // the course goes with its map
  return piece;
}

// ---- Bodies, score markers, survival flags

void SurvivorMapGeneration::releaseBodies(bool freeToMove) {
  for (skinad* marker : world().findObjectsOfType<skinad>(true))
    if (auto* body = marker->object().getComponent<platform::RigidBody>())
      body->setConstraints(freeToMove ? platform::Constraints::None : platform::Constraints::FreezeAll);
}

void SurvivorMapGeneration::ScoreSet() {
  StickmanManag* fight = findStickmanManag(world());
  // The list can be empty and its first reference can be null; both cases end in the warning
  // below, with the markers left as they were.
  PlayerDirection* leader = fight && !fight->targets.empty() ? fight->targets.front().get() : nullptr;
  if (!leader || !leader->tete) {
    platform::log::warning(kLogNoLeader);
    return;
  }
  for (const platform::Ref<platform::Component>& marker : ScoreNav) {
    if (!marker) continue;
    // The marker gets its target before it is switched on, so it does not start working without
    // one.
    if (aimMarker) aimMarker(*marker, leader->tete->object());
    marker->object().setActive(true);
    marker->setEnabled(true);
  }
}

void SurvivorMapGeneration::Init() {
  // The callback holds a checked reference and not a bare this, so a health component that
  // outlives the map calls nothing.
  platform::Ref<SurvivorMapGeneration> self = ref<SurvivorMapGeneration>();
  for (CharHP* health : world().findObjectsOfType<CharHP>(true)) {
    health->Survival = true;
    health->onSurvivalDeath = [self] {
      if (self) self->endGame();
    };
  }
}

// ---- End of the run and the continue

void SurvivorMapGeneration::showEndTexts(const std::string& run, const std::string& best) {
  // Both references are dropped first, so a text that is not found leaves null and not the object
  // of an earlier call.
  scoreText = nullptr;
  bestScoreText = nullptr;
  if (platform::TextMesh* t = findText(world(), ss::kScoreTextObject)) {
    scoreText = t->ref<platform::TextMesh>();
    t->text = run;
  }
  if (platform::TextMesh* t = findText(world(), ss::kBestScoreTextObject)) {
    bestScoreText = t->ref<platform::TextMesh>();
    t->text = best;
  }
}

void SurvivorMapGeneration::endGame() {
  // A tie keeps the stored best; written without an explicit save (stores flush at loads and quit).
  if (bestScore() < static_cast<float>(TimeRecord))
    GameManager::preferences().setFloat(settings::kKeySurvivalBestScore, static_cast<float>(TimeRecord));
  if (score) score->text = std::string(ss::kBlank);
  // The best score is read back after the write above, so a new record shows at once: with 12
  // stored and a run of 15, both texts say 15.
  showEndTexts(std::string(ss::kScorePrefix) + std::to_string(TimeRecord),
               std::string(ss::kBestScorePrefix) + formatScore(bestScore()));

  for (platform::BoxCollider* box : world().findObjectsOfType<platform::BoxCollider>(true)) {
    platform::SceneObject& o = box->object();
    if (o.name == ss::kReplayButton) {
      o.setActive(true);
      platform::log::info(kLogReplayShown);
    } else if (o.name == ss::kContinueButton && NumberReset > 0) {
      o.setActive(true);
      platform::log::info(kLogContinueShown);
      // Counted down when the button is shown, not when it is pressed. With the starting value of
      // 1, a second end of the same run offers only the replay.
      --NumberReset;
    }
  }
  for (platform::SceneObject* o : world().findAllWithTag(ss::kTagRunClear)) o->setActive(false);
  releaseBodies(false);
  for (Createrrain* dropper : world().findObjectsOfType<Createrrain>(true)) dropper->active = false;
}

void SurvivorMapGeneration::onFrame() {
  // Runs before the input check, so a granted continue is carried out even where there is no input
  // system.
  if (RewardDisplay) continueRun();
  auto* input = world().system<platform::Input>();
  if (!input) return;
  for (const platform::Touch& touch : input->touches()) {
    // Only the first contact counts; a finger that stays down or moves does not press again.
    if (touch.phase != platform::TouchPhase::Began) continue;
    platform::Camera* camera = nullptr;
    if (platform::SceneObject* o = world().find(settings::kCameraObject)) camera = o->getComponent<platform::Camera>();
    if (!camera) camera = world().findObjectOfType<platform::Camera>();
    if (!camera) return;
    const platform::Vec2 point = camera->screenToWorldPoint(touch.position);
    pressAt(point.x, point.y);
  }
}

void SurvivorMapGeneration::pressAt(float x, float y) {
  auto* physics = world().system<platform::PhysicsWorld>();
  if (!physics) return;
  platform::Collider* hit = physics->overlapPoint({x, y}, 1u << ss::kButtonLayer);
  if (!hit) return;
  const std::string& name = hit->object().name;
  if (name == ss::kContinueButton) {
    // Only the key's presence matters, its value is not read. This path passes false and so
    // restarts every dropper, whereas the ad hook restarts only the active ones.
    if (GameManager::preferences().hasKey(settings::kKeyNoAds)) {
      grantContinue(world(), false);
    } else if (AdManager* ads = AdManager::Instance ? AdManager::Instance.get() : world().findObjectOfType<AdManager>()) {
      ads->ShowRewardVideo();  // its reward grants the continue; the button stays until then
    } else {
      platform::log::warning(kLogNoAdService);
    }
  } else if (name == ss::kReplayButton) {
    world().loadScene(world().sceneName());
  }
}

void SurvivorMapGeneration::continueRun() {
  // Cleared first so that one grant is carried out once; left set, it would repeat this reset in
  // every frame.
  RewardDisplay = false;
  if (score) {
    score->color.a = 1.0f;
    // endGame blanked this text, so it is rebuilt from TimeRecord, which the continue leaves
    // unchanged.
    score->text = std::to_string(TimeRecord);
  }
  showEndTexts(std::string(ss::kBlank), std::string(ss::kBlank));
  for (platform::BoxCollider* box : world().findObjectsOfType<platform::BoxCollider>(true)) {
    platform::SceneObject& o = box->object();
    if (o.name == ss::kContinueButton || o.name == ss::kReplayButton) o.setActive(false);
  }
  releaseBodies(true);
  for (platform::SceneObject* o : world().findAllWithTag(ss::kTagRunClear)) o->setActive(false);
  for (CharHP* health : world().findObjectsOfType<CharHP>()) {
    // Health and the death flag are reset together, so a fighter is not left marked dead with full
    // health.
    health->Hp = 1.0f;
    health->death = false;
  }
}

}  // namespace core
