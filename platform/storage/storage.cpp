#include "platform/storage/storage.hpp"

#include "platform/storage/storage_settings.hpp"

namespace platform::storage {

PreferencesStore& preferences() {
  static PreferencesStore store(dataFolder() / settings::kPreferencesFileName);
  return store;
}

SaveGameStore& saveGame() {
  static SaveGameStore store(dataFolder() / settings::kSaveGameFileName);
  return store;
}

bool flushAll() { return KeyValueFile::flushAllKeyValueFiles(); }

}  // namespace platform::storage
