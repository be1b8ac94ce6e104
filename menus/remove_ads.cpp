/*
 * Stores the no-ads entry on request and hides the ads button at start when that entry exists.
 */
#include "menus/remove_ads.hpp"

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/storage/preferences_store.hpp"

namespace menus {

void RemoveAds::OnRemoveAds() {
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  if (prefs.hasKey(core::settings::kKeyNoAds)) return;
  // The value 0 does not mean off: the checks here ask hasKey, so storing any number switches ads
  // off.
  prefs.setInt(core::settings::kKeyNoAds, 0);
  prefs.save();
  platform::log::info(settings::kLogNoAds);
}

void RemoveAds::onStart() {
  if (adsButton && core::GameManager::preferences().hasKey(core::settings::kKeyNoAds)) adsButton->setActive(false);
}

}  // namespace menus
