// MenuManager: the start-up of the menu scene, taking the set-up from the store, the touch poll
// and the two guards.
#include "menus/menu_manager.hpp"

#include <algorithm>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "editor/map_file_store.hpp"
#include "menus/menu_settings.hpp"
#include "menus/unlockables.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/slider.hpp"

namespace menus {

namespace s = settings;

void MenuManager::onStart() {
  input_ = world().system<platform::Input>();
  world().setTimeScale(s::kMenuTimeScale);
  world().setMaxCatchUp(s::kMenuMaxCatchUp);
  world().setFixedStep(s::kMenuFixedStep);
  for (const ObjectRef& o : MainPage)
    if (o) o->setActive(true);
  invoke(s::kInvokeTakeData, s::kTakeDataDelay, &MenuManager::takeData);
  invoke(s::kInvokeActivate, s::kActivateDelay, &MenuManager::activate);

  if (musicBar) musicBar->onValueChanged.add(*this, [this](float v) { setMusicVolume(v); });
  if (seBar) seBar->onValueChanged.add(*this, [this](float v) { setEffectsVolume(v); });

  // The user's maps, in the one listing order the fight shares (entry k is map 42 + k).
  map_files::ensureMapsFolder();
  saveMaps.clear();
  for (const map_files::MapFileEntry& entry : map_files::listMapFiles()) saveMaps.push_back(entry.bareName);

  if (DropDownGauche)
    DropDownGauche->onValueChanged.add(*this, [this](int) { onLeftTypeChanged(*DropDownGauche); });
  if (DropDownDroite)
    DropDownDroite->onValueChanged.add(*this, [this](int) { onRightTypeChanged(*DropDownDroite); });
  for (platform::Dropdown* d : {DropDownGauche.get(), DropDownDroite.get()}) {
    if (!d) continue;
    d->clearOptions();
    d->addOptions(playerOption);
  }
  if (checkUpdateAndroid) checkUpdateAndroid->setActive(true);
}

core::GameManager* MenuManager::store() const { return Gmanaj.get(); }

void MenuManager::takeData() {
  TransitionIncoming = false;
  if (platform::SceneObject* o = world().find(core::settings::kGameManagerObject))
    if (auto* gm = o->getComponent<core::GameManager>()) Gmanaj = gm->ref<core::GameManager>();
  core::GameManager* gm = store();
  if (unlocks) unlocks->CalcStart();
  if (!gm) return;

  outline1 = gm->Outline1;
  outline2 = gm->Outline2;
  outline3 = gm->Outline3;
  outline4 = gm->Outline4;
  color_1 = gm->color1;
  color_2 = gm->color2;
  color_3 = gm->color3;
  color_4 = gm->color4;
  VolumeMusic = gm->VolumeMusic;
  VolumeSoundEffect = gm->VolumeSoundEffect;
  BarreDeVie = gm->HealthBar;
  LeftUser = gm->LeftUser;
  mapBattle = gm->map;
  mapSurvival = gm->mapSurvival;
  // A user map whose file has gone becomes the last map (built-in 41 when there are none).
  const int lastMap = static_cast<int>(saveMaps.size()) + s::kLastBuiltInMap;
  if (mapBattle > lastMap) mapBattle = lastMap;

  if (source) {
    source->setVolume(VolumeMusic);
    source->play();
  }
  if (soundEffect) soundEffect->setVolume(gm->VolumeSoundEffect);

  gm->nombreParty = 0;
  std::fill(gm->VictoryPl.begin(), gm->VictoryPl.end(), 0);

  // The bars show 0 to 1 for volumes of 0 to 0.2 and 0 to 0.25.
  if (musicBar) musicBar->setValue(gm->VolumeMusic * 5.0f);
  if (seBar) seBar->setValue(gm->VolumeSoundEffect * 4.0f);

  Outlined(0);
  Outlined(1);
  SetAllColor1();
  SetAllColor2();

  levelCalc();
  showGold();
  levelLocks();
}

void MenuManager::onFrame() {
  if (!act || !input_) return;
  // Tested once per frame: touches ending together are all handled, each restarting the wait.
  for (const platform::Touch& touch : input_->touches()) {
    if (touch.phase != platform::TouchPhase::Ended) continue;
    handleMenuTouch({touch.position.x, touch.position.y, 0.0f});
    debounce();
  }
}

void MenuManager::debounce() {
  act = false;
  invoke(s::kInvokeActivate, s::kDebounceDelay, &MenuManager::activate);
}

void MenuManager::SetTransition() {
  TransitionIncoming = true;
  if (Transition) Transition->setActive(true);
  invoke(s::kInvokeTransitionEnd, s::kTransitionDelay, &MenuManager::TransitionEnd);
}

void MenuManager::playEffect(const platform::AudioClipRef& clip, float volumeScale) {
  if (soundEffect && clip) soundEffect->playOneShot(clip, volumeScale);
}

}  // namespace menus
