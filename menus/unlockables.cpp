#include "menus/unlockables.hpp"

#include <cstddef>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "platform/storage/save_game_store.hpp"

namespace menus {

namespace {

std::vector<bool> loadFlags(std::string_view key, int count, int unlockedUpTo) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  std::vector<bool> defaults(n);
  for (std::size_t i = 0; i < n; ++i) defaults[i] = static_cast<int>(i) <= unlockedUpTo;
  std::vector<bool> flags = core::GameManager::saveGame().loadBoolArray(key, defaults);
  // Items added after the array was first stored start locked, whatever the default says.
  if (flags.size() < n) flags.resize(n, false);
  return flags;
}

}  // namespace

void Unlockables::CalcStart() {
  weapon = loadFlags(core::settings::kKeyWeaponUnlocks, numWeapon, unlockedWeapon);
  skin = loadFlags(core::settings::kKeyAccessoryUnlocks, numWeapon, unlockedSkin);
}

void Unlockables::SaveWeapon() { core::GameManager::saveGame().saveBoolArray(core::settings::kKeyWeaponUnlocks, weapon); }

void Unlockables::SaveSkin() { core::GameManager::saveGame().saveBoolArray(core::settings::kKeyAccessoryUnlocks, skin); }

}  // namespace menus
