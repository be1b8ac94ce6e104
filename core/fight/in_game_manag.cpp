#include "core/fight/in_game_manag.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/fight/fight_lookup.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"

namespace core {

namespace {
constexpr float kFightTimeScale = 1.0f;
constexpr float kFightMaxCatchUp = 0.3333333f;  // seconds a slow frame may catch up on
constexpr float kIntroOverlap = 0.08f;  // the music starts this long before the intro ends
constexpr int kReloadCountdownFrames = 50;  // replay and rating: the scene reloads in frame 48
}  // namespace

namespace {
constexpr std::string_view kLogHome = "inGameManag: back to the menu";
constexpr std::string_view kLogContinue = "inGameManag: continue";
constexpr std::string_view kLogNoAppServices = "inGameManag: no application services, the store page stays closed";
constexpr std::string_view kLogNoMenuScene = "inGameManag: no menu scene, the fight goes on";

void setActive(const inGameManag::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void inGameManag::onStart() {
  if (GameManager* gm = findGameManager(world())) gameManager = gm->ref<GameManager>();
  startMusic();
  if (gameManager) {
    if (source1) source1->setVolume(gameManager->VolumeSoundEffect);
    if (source2) source2->setVolume(gameManager->VolumeSoundEffect);
  }
  world().setTimeScale(kFightTimeScale);
  world().setMaxCatchUp(kFightMaxCatchUp);
  world().setFixedStep(settings::kFightFixedStep);
}

void inGameManag::startMusic() {
  if (!source3 || !gameManager) return;
  source3->setVolume(gameManager->VolumeMusic);
  switch (gameManager->Mode) {
    case mode::kTwoSlots:
    case mode::kTwoSlotsOther:
      // The looping music takes over just before the intro ends, so no gap is heard.
      if (Intro) {
        source3->playDelayed(std::max(0.0f, Intro->length() - kIntroOverlap));
        source3->playOneShot(Intro);
      }
      break;
    case mode::kThreeSlots:
    case mode::kFourSlots:
      source3->setClip(PlayerMusic2);
      source3->play();
      break;
    case mode::kSurvival:
      source3->setClip(PlayerMusicSurvival);
      source3->play();
      break;
    default:  // level fights and the editor test keep the music the scene set up
      break;
  }
}

void inGameManag::onFrame() {
  if (timeToReset < 2) return;
  const int before = timeToReset--;
  if (before == 3) world().loadScene(world().sceneName());
}

void inGameManag::startReload() {
  world().setTimeScale(kFightTimeScale);
  setActive(transition, true);
  timeToReset = kReloadCountdownFrames;
}

void inGameManag::Replay() {
  startReload();
  setActive(ReplayButton, false);
}

void inGameManag::Rate(int open) {
  startReload();
  setActive(RateButton, false);
  platform::storage::PreferencesStore& prefs = GameManager::preferences();
  prefs.setInt(settings::kKeyRated, 1);
  if (open != 0) {
    if (auto* app = world().system<platform::app::AppServices>())
      app->openLink(settings::kStorePageLink);
    else
      platform::log::warning(kLogNoAppServices);
  }
  prefs.save();
}

void inGameManag::HomeG() {
  if (!world().hasScene(settings::kMenuSceneNumber)) {
    // No menu to go back to (a build without one): the fight goes on as after Continue, rather than
    // running on under a stale pause panel with the sound off.
    platform::log::warning(kLogNoMenuScene);
    Continue();
    return;
  }
  platform::log::info(kLogHome);
  world().setTimeScale(kFightTimeScale);
  muteAll(false);  // whatever is kept across the load sounds again
  world().loadScene(settings::kMenuSceneNumber);
}

void inGameManag::muteAll(bool mute) {
  for (platform::AudioSource* s : world().findObjectsOfType<platform::AudioSource>(true)) s->setMute(mute);
}

void inGameManag::PauseG() {
  world().setTimeScale(0.0f);
  setActive(Pause, false);
  setActive(PausePanel, true);
  setActive(PausePane2, true);
  setActive(StatCanvas, true);
  setActive(Home, world().hasScene(settings::kMenuSceneNumber));  // only where there is a menu
  muteAll(true);
}

void inGameManag::Continue() {
  platform::log::info(kLogContinue);
  world().setTimeScale(kFightTimeScale);
  setActive(Pause, true);
  setActive(PausePanel, false);
  setActive(PausePane2, false);
  setActive(StatCanvas, false);
  muteAll(false);
}

void inGameManag::Play() {
  if (source3) source3->play();
}

}  // namespace core
