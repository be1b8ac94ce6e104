/*
 * Keeps typed values in one KeyValueFile and pairs each change with a save. The typed save methods
 * all go through store(), and the typed load methods through load(), which picks the stored type
 * from the type of its fallback. Loads read the values held by the file object and do not go back
 * to the disk.
 */
#include "platform/storage/save_game_store.hpp"

namespace platform::storage {

SaveGameStore::SaveGameStore(std::filesystem::path file) : file_(std::move(file)) {}

// The value is set before the save, so after a false result loads still see the new value while
// the disk lacks it.
bool SaveGameStore::store(std::string_view key, StoredValue value) {
  file_.set(key, std::move(value));
  return file_.save();
}

template <typename T>
T SaveGameStore::load(std::string_view key, T fallback) const {
  // T must be exactly the stored type: an int under key is not found when T is float.
  const T* typed = file_.findAs<T>(key);
  // A stored value is copied out and stays in the store; the fallback is moved, which spares a
  // copy of a large array.
  return typed ? *typed : std::move(fallback);
}

bool SaveGameStore::saveBool(std::string_view key, bool value) { return store(key, value); }
bool SaveGameStore::saveInt(std::string_view key, std::int32_t value) { return store(key, value); }
bool SaveGameStore::saveFloat(std::string_view key, float value) { return store(key, value); }
bool SaveGameStore::saveString(std::string_view key, std::string_view value) {
  return store(key, std::string(value));
}
bool SaveGameStore::saveBoolArray(std::string_view key, const std::vector<bool>& values) {
  return store(key, values);
}
bool SaveGameStore::saveIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
  return store(key, values);
}
bool SaveGameStore::saveFloatArray(std::string_view key, const std::vector<float>& values) {
  return store(key, values);
}
bool SaveGameStore::saveStringArray(std::string_view key, const std::vector<std::string>& values) {
  return store(key, values);
}

bool SaveGameStore::loadBool(std::string_view key, bool fallback) const { return load(key, fallback); }
std::int32_t SaveGameStore::loadInt(std::string_view key, std::int32_t fallback) const {
  return load(key, fallback);
}
float SaveGameStore::loadFloat(std::string_view key, float fallback) const { return load(key, fallback); }
std::string SaveGameStore::loadString(std::string_view key, std::string_view fallback) const {
  // The conversion also sets T to std::string, the type that saveString stores; a string_view
  // would ask for a different type.
  return load(key, std::string(fallback));
}
std::vector<bool> SaveGameStore::loadBoolArray(std::string_view key, std::vector<bool> fallback) const {
  return load(key, std::move(fallback));
}
std::vector<std::int32_t> SaveGameStore::loadIntArray(std::string_view key,
                                                      std::vector<std::int32_t> fallback) const {
  return load(key, std::move(fallback));
}
std::vector<float> SaveGameStore::loadFloatArray(std::string_view key, std::vector<float> fallback) const {
  return load(key, std::move(fallback));
}
std::vector<std::string> SaveGameStore::loadStringArray(std::string_view key,
                                                        std::vector<std::string> fallback) const {
  return load(key, std::move(fallback));
}

// True does not promise that a given typed load succeeds, since the value may have another type.
bool SaveGameStore::exists(std::string_view key) const { return file_.find(key) != nullptr; }

bool SaveGameStore::deleteKey(std::string_view key) {
  // When there was nothing to remove, the call succeeds without writing the file.
  if (!file_.remove(key)) return true;
  return file_.save();
}

bool SaveGameStore::save() { return file_.save(); }

}  // namespace platform::storage
