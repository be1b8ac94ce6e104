// MenuManager: the rules panel's opening and closing, the consent answers, the consent button and
// the two links of the consent panel.
//
// Either consent answer starts the ad service; the answer is stored first, so the ad service
// starts with it (and a later answer, with the service already running, reaches it too).
#include <string>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text.hpp"

namespace menus {

namespace s = settings;

namespace {

// Opens and closes the rules panel over the menu, and handles the consent answer and its links.
// Param hides the player panels, map selector and dropdowns; returnParam saves the settings, then
// rebuilds the menu from the stored mode through that mode's button and SwitchPlayer. Both consent
// answers go through answerConsent, which writes the preferences before it wakes the ads.
void show(const MenuManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void MenuManager::Param() {
  Page = 0;
  for (const ObjectRef* o : {&PLayer1Selection, &PLayer2Selection, &MapModeSelection, &MapModeSelection_2, &home})
    show(*o, false);
  show(ReturnPar, true);
  show(Parameter, false);
  show(ParamPanel, true);
  if (Dropdowns.size() > 1) show(Dropdowns[1], false);
  if (!Dropdowns.empty()) show(Dropdowns[0], false);
  playEffect(ButtonPress6);
  ActivateIconsDroite(false);
  ActivateIconsGauche(false);
  // Indices 0 and 2 are the first absent label of the left and right side.
  for (std::size_t i : {std::size_t{0}, std::size_t{2}})
    if (i < textsNone.size() && textsNone[i]) textsNone[i]->object().setActive(false);
}

void MenuManager::returnParam() {
  Page = 0;
  show(MapModeSelection, true);
  show(MapModeSelection_2, true);
  show(PLayer1Selection, false);
  show(PLayer2Selection, false);
  show(home, true);
  show(ReturnPar, false);
  show(Parameter, true);
  show(ParamPanel, false);
  core::GameManager* gm = store();
  if (gm) gm->SaveParam();
  playEffect(ButtonPress6);
  ActivateIconsDroite(false);
  ActivateIconsGauche(false);
  for (std::size_t i : {std::size_t{0}, std::size_t{2}})
    if (i < textsNone.size() && textsNone[i]) textsNone[i]->object().setActive(true);
  // The list may still be the computer-only one of page 1; the rebuild below ends on page 0, which
  // offers a human.
  for (platform::Dropdown* d : {DropDownGauche.get(), DropDownDroite.get()}) {
    if (!d) continue;
    d->clearOptions();
    d->addOptions(playerOption);
  }
  if (gm) {
    // Passing 1 as keep replays the button's screen changes without writeModeDefaults, so the
    // player's slots stay. A mode outside 1 to 6 replays nothing.
    switch (gm->Mode) {
      case 1: Player1Button(1); break;
      case 2: Player2Button(1); break;
      case 3: Player3Button(1); break;
      case 4: Player4Button(1); break;
      case 5: SurvivalButton(1); break;
      case 6: anime(1); break;
      default: break;
    }
  }
  // Page 1 and a switch: the sides go back to page 0 and rebuild their slots.
  Page = 1;
  SwitchPlayer();
}

void MenuManager::answerConsent(int answer) {
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  prefs.setInt(core::settings::kKeyConsentAnswer, answer);
  invoke(s::kInvokeAfterConsent, s::kAfterConsentDelay, &MenuManager::showGold);
  core::GameManager* gm = store();
  // Falls back on the global instance, so the answer can still reach the ads when the menu has no
  // store of its own.
  if (!gm)
    if (core::GameManager* kept = core::GameManager::instance.get()) gm = kept;
  if (gm) gm->ActiveAd = true;
  // Saved before activateAd, so both the answer and the fact that it was given are written by
  // then.
  prefs.setInt(core::settings::kKeyConsentAsked, s::kConsentAsked);
  prefs.save();
  if (gm) gm->activateAd();
}

void MenuManager::AcceptGDPR() { answerConsent(s::kConsentAccept); }

void MenuManager::RefuseGDPR() {
  answerConsent(s::kConsentRefuse);
  show(gdprAff, false);
}

void MenuManager::PrivacyButton() {
  platform::log::info(s::kLogPrivacyButton);
  show(gdprAff, true);
  show(OptionPannel, false);
  // Comes after the options panel is hidden, because the rule reads the panel's state.
  applyOptionButtonRule();
}

void MenuManager::PrivacyPolicies() { openLink(s::kPrivacyPolicyLink); }

void MenuManager::Terms() { openLink(s::kTermsLink); }

// Does nothing when the app service is not there.
void MenuManager::openLink(std::string_view url) {
  if (auto* app = world().system<platform::app::AppServices>()) app->openLink(url);
}

// Entry 0 shows while the options panel is open, entry 1 while it is closed. A panel under an
// inactive parent counts as closed.
void MenuManager::applyOptionButtonRule() {
  const bool open = OptionPannel && OptionPannel->activeInHierarchy();
  if (!optionButton.empty()) show(optionButton[0], open);
  if (optionButton.size() > 1) show(optionButton[1], !open);
}

}  // namespace menus
