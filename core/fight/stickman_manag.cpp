/*
 * Decides when a fight is over and pays for it. The start derives the player's level from the
 * stored experience and starts the minimum-time clock. Each dying fighter takes itself off
 * `targets` and calls StickmanRemoved, which recalculates the gain through CalcGain and checks
 * whether the remaining fighters share one team. If they do, the end buttons, the victory count
 * and the payment follow in that order, and LevelCalc runs a second after the payment with the
 * level stored by it.
 */
#include "core/fight/stickman_manag.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/fight/after_game_upgrade.hpp"
#include "core/fight/camera_dual_joystick.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"

namespace core {

namespace {
constexpr std::string_view kLogFighterLeft = "a fighter left the fight";
constexpr std::string_view kLogLevelUp = "level up";
}  // namespace

// Level is 0.3 times the square root of the experience, rounded down: 50 gives 7.07 * 0.3 = 2.12,
// so level 2, and 100 gives level 3.
int StickmanManag::levelOf(int experience) {
  // No experience below 0 (its root is NaN, which no int holds).
  return static_cast<int>(std::sqrt(static_cast<float>(std::max(experience, 0))) * 0.3f);
}

// Inverse of levelOf: level 3 gives a root of 10 and so a threshold of 100.
int StickmanManag::thresholdOf(int lvl) {
  float root = static_cast<float>(lvl) / 0.3f;
  // Above the largest int (a level no stored experience reaches) the threshold saturates.
  const float threshold = root * root;
  constexpr float kIntCeiling = 2147483520.0f;  // the largest float below 2^31
  // The comparison has to come before the cast, since converting a float outside the range of int
  // is undefined.
  return threshold >= kIntCeiling ? std::numeric_limits<int>::max() : static_cast<int>(threshold);
}

void StickmanManag::onCreated() {
  if (!source) source = findSharedSoundSource(world());
}

void StickmanManag::onStart() {
  gameManager = findGameManager(world());
  level = gameManager ? levelOf(gameManager->exp) : 0;
  if (agu && gameManager) {
    agu->GoldF(gameManager->coins);
    agu->ExpF(level);
    agu->changeLevel();
    agu->levelCalc(level, gameManager->exp);
  }
  // Until this fires, `minTime` is false and CalcGain sets both rewards to 0.
  invoke(settings::kInvokeMinTimeFunc, kMinTimeSeconds, &StickmanManag::MinTimeFunc);
}

PlayerDirection* StickmanManag::first() const {
  for (auto& t : targets)
    if (t) return t.get();
  return nullptr;
}

void StickmanManag::StickmanRemoved() {
  platform::log::info(kLogFighterLeft);
  // Drops references whose fighter no longer exists, so the code below can dereference each entry
  // without a check.
  targets.erase(std::remove_if(targets.begin(), targets.end(), [](auto& t) { return !t; }), targets.end());
  if (targets.empty()) return;
  PlayerDirection* leader = targets[0].get();
  WinningTeam = leader->Team;
  CalcGain(WinningTeam);
  // Comparing everyone with the first entry is enough: if nobody differs from it, one team is
  // left.
  bool severalTeams = std::any_of(targets.begin(), targets.end(), [&](auto& t) { return t->Team != leader->Team; });
  if (severalTeams) {
    if (cam) cam->CamChange();
    if (source && KO) source->playOneShot(KO, 1.0f);
    return;
  }
  nextgame();
  if (cam && leader->AvanceCorps) cam->endGamer(&leader->AvanceCorps->transform());
  // The flag keeps one fight from adding a second victory if another removal gets this far.
  if (!VictoryCalc) {
    VictoryCalc = true;
    pointVictoryCalc();
  }
  if (source && KO) source->playOneShot(KO, 1.0f);
  for (auto& t : targets) {
    if (t->CharData)
      t->CharData->StopSteering();  // also once a stun or freeze running now ends
    else
      t->setEnabled(false);
  }
  if (checkConnect()) {
    EndGameCalculation();
  } else if (gameManager) {
    // The first offline end shows the warning; once `warnWifi` is set, it shows only when the draw
    // happens to be 4.
    bool show = !gameManager->warnWifi || platform::random().range(0, 30) == 4;
    gameManager->warnWifi = true;
    if (show && agu && agu->wifiWarning) agu->wifiWarning->setActive(true);
  }
}

// An unrated game with at least 10 fights counted offers the rate button, which then takes the
// place of the replay button. CharHP updates `nombreParty` before it reports the death, so the
// count includes the current fight.
void StickmanManag::nextgame() {
  auto& prefs = GameManager::preferences();
  bool rated = prefs.getInt(settings::kKeyRated, 0) != 0;
  int games = gameManager ? gameManager->nombreParty : 0;
  if (!rated && games > 9 && RateButton) RateButton->setActive(true);
  if (ReplayButton && !(RateButton && RateButton->activeSelf())) ReplayButton->setActive(true);
  for (platform::SceneObject* stick : Joystick)
    if (stick) stick->setActive(false);
}

void StickmanManag::pointVictoryCalc() {
  if (!gameManager) return;
  for (size_t i = 0; i < gameManager->TeamPl.size() && i < gameManager->VictoryPl.size(); ++i)
    if (gameManager->TeamPl[i] == WinningTeam) gameManager->VictoryPl[i] += 1;
}

bool StickmanManag::checkConnect() const {
  auto* app = world().system<platform::app::AppServices>();
  // Only the presence of the no-ads key counts, not its value.
  return (app && app->isReachable()) || GameManager::preferences().hasKey(settings::kKeyNoAds);
}

void StickmanManag::Automate() { world().loadScene(settings::kFightSceneNumber); }

// Losers add to the reward and winners take from it, a computer winner by its type value. From
// totals of 0, a human beating one opponent with every draw at 1 gets 9 - 1 + 1 = 9 experience and
// 5 - 1 + 1 = 5 gold.
void StickmanManag::CalcGain(int winningTeam) {
  if (!gameManager) return;
  auto r = [] { return platform::random().range(0, 3); };
  bool humanPlayed = false, humanWon = false;
  for (size_t i = 0; i < gameManager->TypePl.size() && i < gameManager->TeamPl.size(); ++i) {
    int type = gameManager->TypePl[i];
    if (type == player_type::kAbsent) continue;
    if (gameManager->TeamPl[i] != winningTeam) {
      expToWin += 8 + r();
      goldToWin += 4 + r();
      if (type == player_type::kHuman) humanPlayed = true;
    } else if (type >= player_type::kComputerLevel0) {
      expToWin -= type;
      goldToWin -= type;
    } else {
      expToWin -= 1;
      goldToWin -= 1;
      humanPlayed = humanWon = true;
    }
  }
  expToWin = std::clamp(expToWin + r(), 0, 20);
  goldToWin = std::min(goldToWin + r(), 5);
  if (goldToWin < 2) goldToWin = 1;
  // Without a human the reward is halved in whole numbers, so 1 gold becomes 0; a human who took
  // part but lost gets exactly 1 of each.
  if (!humanPlayed) {
    expToWin /= 2;
    goldToWin /= 2;
  } else if (!humanWon) {
    expToWin = 1;
    goldToWin = 1;
  }
  // Comes last so that it overrides every case above, the loser's 1 included.
  if (!minTime) expToWin = goldToWin = 0;
}

void StickmanManag::EndGameCalculation() {
  if (!gameManager) return;
  auto& prefs = GameManager::preferences();
  if (agu) agu->object().setActive(true);
  // The saturating sum stops at the maximum, and the store's field and the preference receive the
  // same total.
  gameManager->coins = GameManager::addSaturating(gameManager->coins, goldToWin, GameManager::kCoinsMax);
  prefs.setInt(settings::kKeyCoins, gameManager->coins);
  if (agu) agu->addGoldF(goldToWin);
  gameManager->exp = GameManager::addSaturating(gameManager->exp, expToWin, GameManager::kExpMax);
  prefs.setInt(settings::kKeyExp, gameManager->exp);
  if (agu) agu->addExpF(expToWin);
  newLevel = levelOf(gameManager->exp);
  if (agu) agu->ExpF(newLevel);
  invoke(settings::kInvokeLevelCalc, 1.0f, &StickmanManag::LevelCalc);
  // `level` still holds the value from the start of the scene, so this compares the levels before
  // and after the reward.
  if (level < newLevel) {
    platform::log::info(kLogLevelUp);
    if (agu) agu->LevelUp(newLevel);
  }
  prefs.save();
}

void StickmanManag::LevelCalc() {
  if (agu && gameManager) agu->levelCalc(newLevel, gameManager->exp);
}

}  // namespace core
