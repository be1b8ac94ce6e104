/*
 * Decides at start-up whether the player must be asked for consent before the ads SDK starts.
 * AffichageGdp either shows the panel and waits, or raises ActiveAd and calls activateAd, which
 * passes control to AdManager::InitAd. The language decides who is asked, and the panel is looked
 * up through a replaceable finder.
 */
#include "core/ads/consent_gate.hpp"

#include <algorithm>
#include <iterator>

#include "core/ads/ad_manager.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/app/system_language.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"

namespace core {

namespace {
constexpr std::string_view kLogNoConsentPanel = "consent: no consent panel in the scene";
constexpr std::string_view kLogNoAdManager = "consent: no AdManager in the scene";
}  // namespace

namespace consent {
namespace {

platform::SceneObject* findPanelByName(platform::World& world) {
  return world.find(settings::kConsentPanelObject, true);
}

// A function-local static, so the default finder is in place at the first use, even during static
// initialisation.
PanelFinder& panelFinder() {
  static PanelFinder finder = findPanelByName;
  return finder;
}

}  // namespace

// The name must match a list entry exactly, including case.
bool isEuropeanLanguage(std::string_view languageName) {
  return std::find(std::begin(settings::kEuropeanLanguages), std::end(settings::kEuropeanLanguages),
                   languageName) != std::end(settings::kEuropeanLanguages);
}

std::string_view systemLanguage(platform::World& world) {
  if (auto* app = world.system<platform::app::AppServices>()) return app->systemLanguage();
  return platform::app::systemLanguage();
}

// An empty finder restores the lookup by name, so findPanel always has something to call.
void setPanelFinder(PanelFinder finder) { panelFinder() = finder ? std::move(finder) : findPanelByName; }

platform::SceneObject* findPanel(platform::World& world) { return panelFinder()(world); }

}  // namespace consent

void GameManager::AffichageGdp() {
  // IsEuropean is only ever raised here: once true, a later change to another language still leads
  // to the consent check below.
  if (consent::isEuropeanLanguage(consent::systemLanguage(world()))) {
    IsEuropean = true;
  } else if (!IsEuropean) {
    ActiveAd = true;  // no consent needed
    activateAd();
    return;
  }
  if (preferences().getInt(settings::kKeyConsentAsked, 0) == 0) {
    // The ad service starts when the player answers (the panel's handlers call activateAd).
    if (platform::SceneObject* panel = consent::findPanel(world()))
      panel->setActive(true);
    else
      platform::log::warning(kLogNoConsentPanel);
    return;
  }
  ActiveAd = true;
  activateAd();
}

// ActiveAd is a one-shot request that callers must raise first. It is used up even when no
// AdManager is found, so another attempt has to raise it again.
void GameManager::activateAd() {
  if (!ActiveAd) return;
  ActiveAd = false;
  if (AdManager* ads = world().findObjectOfType<AdManager>())
    ads->InitAd();
  else
    platform::log::info(kLogNoAdManager);
}

void GameManager::DesactiveGdpr() {
  if (platform::SceneObject* panel = world().find(settings::kConsentPanelObject)) panel->setActive(false);
}

}  // namespace core
