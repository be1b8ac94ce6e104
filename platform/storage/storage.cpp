/*
 * Owns the two stores in function-local slots, fills a slot on first use and empties both on
 * reopening. The file path is fixed when a store is made, so a changed data folder takes effect
 * only after reopenStores().
 */
#include "platform/storage/storage.hpp"

#include <memory>

#include "platform/storage/storage_settings.hpp"

namespace platform::storage {

namespace {
std::unique_ptr<PreferencesStore>& preferencesSlot() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}
std::unique_ptr<SaveGameStore>& saveGameSlot() {
  static std::unique_ptr<SaveGameStore> store;
  return store;
}
}  // namespace

PreferencesStore& preferences() {
  auto& slot = preferencesSlot();
  if (!slot) slot = std::make_unique<PreferencesStore>(dataFolder() / settings::kPreferencesFileName);
  return *slot;
}

SaveGameStore& saveGame() {
  auto& slot = saveGameSlot();
  if (!slot) slot = std::make_unique<SaveGameStore>(dataFolder() / settings::kSaveGameFileName);
  return *slot;
}

// References obtained earlier from preferences() or saveGame() dangle after this and must be
// fetched again.
void reopenStores() {
  preferencesSlot().reset();
  saveGameSlot().reset();
}

bool flushAll() { return KeyValueFile::flushAllKeyValueFiles(); }

}  // namespace platform::storage
