// MenuManager: the options panel, the audio settings and the two volumes, the quit window and the
// three social pop-ups with their links. Every link opens through the app's link service.
#include <string>

#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_popup.hpp"
#include "menus/menu_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/image.hpp"

namespace menus {

namespace s = settings;

namespace {

// Runs the menu's smaller windows: options, audio, quit and the social pop-ups. The audio and quit
// windows keep each other out, as each opener first checks that the other is not visible. A volume
// change goes to the store, the menu's own copy, the playing source and the bar, so these agree.
// Sliding, scaling, links and quitting go through world services and are skipped when the service
// is absent.
void show(const MenuManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

bool activeInScene(const MenuManager::ObjectRef& o) { return o && o->activeInHierarchy(); }

}  // namespace

// Toggles on what is visible, not on the panel's own flag: a panel under an inactive parent counts
// as closed and is switched on.
void MenuManager::Option() {
  show(OptionPannel, !activeInScene(OptionPannel));
  applyOptionButtonRule();
}

void MenuManager::ShowSettingsPannel() {
  if (OptionPannel)
    if (auto* tweens = world().system<platform::TweenSystem>())
      tweens->moveLocalX(OptionPannel->transform(), optionShownX, s::kPanelSlideSeconds);
}

void MenuManager::HideSettingsPannel() {
  if (OptionPannel)
    if (auto* tweens = world().system<platform::TweenSystem>())
      tweens->moveLocalX(OptionPannel->transform(), optionHiddenX, s::kPanelSlideSeconds);
}

void MenuManager::audioSettings() {
  if (activeInScene(QuitWindow)) return;
  // The bar shows the volume times the scale, undoing the division in setMusicVolume, so it
  // matches the slider position.
  if (MusicImage && source) MusicImage->fillAmount = source->volume() * s::kMusicBarScale;
  // The effects scale works the other way round from the music one: multiplied on the way in,
  // divided for the bar.
  if (SFImage && soundEffect) SFImage->fillAmount = soundEffect->volume() / s::kEffectsBarScale;
  show(ParamMusic, true);
}

void MenuManager::removeAudioSettings() {
  platform::log::info(s::kLogAudioClosed);
  show(ParamMusic, false);
  show(Sound, true);
}

void MenuManager::setMusicVolume(float v) {
  const float m = v / s::kMusicBarScale;
  if (core::GameManager* gm = store()) gm->VolumeMusic = m;
  // The menu's copy matters as much as the store's: TransfertData later writes it over the store,
  // so a stale one would undo the change.
  VolumeMusic = m;
  if (source) source->setVolume(m);
  if (MusicImage && source) MusicImage->fillAmount = source->volume() * s::kMusicBarScale;
}

void MenuManager::setEffectsVolume(float v) {
  const float e = v * s::kEffectsBarScale;
  if (core::GameManager* gm = store()) gm->VolumeSoundEffect = e;
  VolumeSoundEffect = e;
  // Without a source the new volume is still kept in the store and the menu; only the beep and the
  // bar are skipped.
  if (!soundEffect) return;
  soundEffect->setVolume(e);
  // A sample beep at the new volume, only on the open audio panel.
  if (activeInScene(ParamMusic) && memoSlide != soundEffect->volume()) playEffect(Bip2);
  // Remembers the volume as the source reports it, so a repeated call with the same value makes no
  // second beep.
  memoSlide = soundEffect->volume();
  if (SFImage) SFImage->fillAmount = soundEffect->volume() / s::kEffectsBarScale;
}

// With the audio panel open the quit window stays shut, but the options panel closes either way.
void MenuManager::quitButton() {
  if (!activeInScene(ParamMusic)) show(QuitWindow, true);
  show(OptionPannel, false);
  applyOptionButtonRule();
}

void MenuManager::ShowQuitWindow() {
  if (!QuitWindow) return;
  // Only the scale is animated here; quitButton is what makes the window active.
  if (auto* tweens = world().system<platform::TweenSystem>()) {
    platform::TweenOptions options;
    options.ease = platform::Ease::OutCirc;
    tweens->scaleTo(QuitWindow->transform(), {1.0f, 1.0f, 0.0f}, s::kQuitWindowSeconds, options);
  }
}

void MenuManager::CancelQuit() { show(QuitWindow, false); }

void MenuManager::AcceptQuit() {
  if (auto* app = world().system<platform::app::AppServices>()) app->quit();
}

// Show and hide of a pop-up must be given the same three objects, or one would leave behind what
// the other put up.
void MenuManager::ShowYoutubePopup() { popup::show({youtubePopup, youtubeBackImage, youtubeSecurity, 1.0f}); }
void MenuManager::HideYoutubePopup() { popup::hide(*this, {youtubePopup, youtubeBackImage, youtubeSecurity, 1.0f}); }
void MenuManager::ShowInstagramPopup() { popup::show({instaPopup, instaBackImage, instaSecurity, 1.0f}); }
void MenuManager::HideInstagramPopup() { popup::hide(*this, {instaPopup, instaBackImage, instaSecurity, 1.0f}); }
void MenuManager::ShowTweeterPopup() { popup::show({tweeterPopup, tweeterBackImage, tweeterSecurity, 1.0f}); }
void MenuManager::HideTweeterPopup() { popup::hide(*this, {tweeterPopup, tweeterBackImage, tweeterSecurity, 1.0f}); }

void MenuManager::Youtube() {
  openLink(s::kYoutubeLink);
  playEffect(ButtonPress1);
}

void MenuManager::Insta() {
  openLink(s::kInstagramLink);
  playEffect(ButtonPress1);
}

void MenuManager::Twitter() {
  openLink(s::kTwitterLink);
  playEffect(ButtonPress1);
}

}  // namespace menus
