/*
 * Opens and closes the settings panel with tweens and short delayed routines. ShowSettingsPanel
 * starts one delayed pop per button, slides the panel in and swaps the open button for the close
 * button; HideSettingsPanel slides it out and swaps them back. A missing object or tween system
 * skips just the step that needs it.
 */
#include "menus/settings_menu.hpp"

#include "menus/menu_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"

namespace menus {

namespace s = settings;

// Takes the button by value, because the routine goes on after the caller's local array is gone.
platform::Routine SettingsMenu::popButton(ObjectRef button, float wait) {
  co_await platform::waitSeconds(wait);
  auto* tweens = world().system<platform::TweenSystem>();
  if (!button || !tweens) co_return;
  platform::TweenOptions options;
  options.ease = platform::Ease::OutBack;
  tweens->scaleTo(button->transform(), {buttonSize, buttonSize, buttonSize}, s::kButtonPopSeconds, options);
}

platform::Routine SettingsMenu::swapButtons(ObjectRef hide, ObjectRef show) {
  co_await platform::waitSeconds(s::kButtonSwapDelay);
  if (hide) hide->setActive(false);
  if (show) show->setActive(true);
}

void SettingsMenu::ShowSettingsPanel() {
  const ObjectRef buttons[] = {audioButton, youtubeButton, instagramButton, twitterButton, gdprButton, exitButton};
  float wait = s::kButtonPopFirst;
  for (const ObjectRef& b : buttons) {
    startRoutine(popButton(b, wait));
    // Each routine has its own copy of the wait, so raising it here delays just the buttons still
    // to come.
    wait += s::kButtonPopStep;
  }
  auto* tweens = world().system<platform::TweenSystem>();
  if (settingsPanel) {
    settingsPanel->setActive(true);
    if (tweens) tweens->moveLocalX(settingsPanel->transform(), shownX, s::kPanelSlideSeconds);
  }
  startRoutine(swapButtons(settingsButton, croixButton));
  if (gdprPopup && tweens) tweens->scaleTo(gdprPopup->transform(), {0.0f, 0.0f, 0.0f}, s::kConsentShrinkSeconds);
}

void SettingsMenu::HideSettingsPanel() {
  // The panel is moved to hiddenX but stays active.
  if (settingsPanel)
    if (auto* tweens = world().system<platform::TweenSystem>())
      tweens->moveLocalX(settingsPanel->transform(), hiddenX, s::kPanelSlideSeconds);
  startRoutine(swapButtons(croixButton, settingsButton));
}

}  // namespace menus
