// MenuManager: the start button. It checks that the set-up can be played, grows the transition
// picture for half a second, stores the unlock flags, checks again, copies the menu's working
// values into the store, saves the settings and asks for the fight scene 0.4 s later, under the
// fade.
//
// One press, one sequence: a second press while a sequence runs does nothing, so the settings
// are saved once, one scene load is asked for and the fight's ad count moves once.
#include <algorithm>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "menus/unlockables.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"

namespace menus {

namespace s = settings;

bool MenuManager::checkStart() {
  core::GameManager* gm = store();
  if (!gm) return false;
  int present = 0;
  int reference = -1;
  bool mixed = false;
  for (std::size_t slot = 0; slot < gm->TypePl.size(); ++slot) {
    if (gm->TypePl[slot] == -1) continue;
    const int team = gm->TeamPl[slot];
    if (present == 0) reference = team;
    if (team != reference) mixed = true;
    ++present;
  }
  gm->TwoPlayerSurvival = gm->Survival && present == 2;
  return (present >= 1 && (gm->Survival || mixed)) || gm->Mode == s::kModeLevelFights;
}

void MenuManager::Go() {
  if (startRunning_ || !checkStart()) return;
  startRunning_ = true;
  startRoutine(startFightSequence());
  if (goTranzImage)
    if (auto* tweens = world().system<platform::TweenSystem>()) {
      platform::TweenOptions options;
      options.ease = platform::Ease::OutCubic;
      const float to = s::kGoTransitionScale;
      tweens->scaleTo(goTranzImage->transform(), {to, to, to}, s::kStartWait, options);
    }
  playEffect(ButtonPress3);
}

platform::Routine MenuManager::startFightSequence() {
  co_await platform::waitSeconds(s::kStartWait);
  if (blackCubeImage) blackCubeImage->setActive(true);
  if (unlocks) {
    unlocks->SaveSkin();
    unlocks->SaveWeapon();
  }
  core::GameManager* gm = store();
  const float volume = gm ? gm->VolumeSoundEffect : 1.0f;
  if (!checkStart()) {
    playEffect(wrongSound, volume);
    startRunning_ = false;
    co_return;
  }
  if (TransitionIncoming) {
    startRunning_ = false;
    co_return;
  }
  playEffect(ButtonPress1, volume);
  if (std::find(s::kHealthBarMaps.begin(), s::kHealthBarMaps.end(), mapBattle) != s::kHealthBarMaps.end())
    BarreDeVie = true;
  TransfertData();
  if (TransitionScene) TransitionScene->setActive(true);
  StartGameInit();
}

void MenuManager::TransfertData() {
  core::GameManager* gm = store();
  if (!gm) return;
  gm->color1 = color_1;
  gm->Outline1 = outline1;
  gm->color2 = color_2;
  gm->Outline2 = outline2;
  gm->color3 = color_3;
  gm->Outline3 = outline3;
  gm->color4 = color_4;
  gm->Outline4 = outline4;
  gm->VolumeMusic = VolumeMusic;
  gm->VolumeSoundEffect = VolumeSoundEffect;
  gm->HealthBar = BarreDeVie;
  gm->LeftUser = LeftUser;
  gm->map = mapBattle;
  gm->mapSurvival = mapSurvival;
  gm->SaveParam();
}

void MenuManager::StartGameInit() { invoke(s::kInvokeChangeScene, s::kChangeSceneDelay, &MenuManager::ChangeScene); }

void MenuManager::ChangeScene() { world().loadScene(core::settings::kFightSceneNumber); }

}  // namespace menus
