/*
 * Puts typed get and set calls in front of one KeyValueFile, which holds the values. Setters and
 * deletes leave the writing to save().
 */
#include "platform/storage/preferences_store.hpp"

namespace platform::storage {

PreferencesStore::PreferencesStore(std::filesystem::path file) : file_(std::move(file)) {}

void PreferencesStore::setInt(std::string_view key, std::int32_t value) { file_.set(key, value); }

std::int32_t PreferencesStore::getInt(std::string_view key, std::int32_t fallback) const {
  // The lookup asks for one exact type, so a float stored under key yields the fallback and is not
  // rounded.
  const auto* value = file_.findAs<std::int32_t>(key);
  return value ? *value : fallback;
}

void PreferencesStore::setFloat(std::string_view key, float value) { file_.set(key, value); }

float PreferencesStore::getFloat(std::string_view key, float fallback) const {
  const auto* value = file_.findAs<float>(key);
  return value ? *value : fallback;
}

void PreferencesStore::setString(std::string_view key, std::string_view value) {
  file_.set(key, std::string(value));
}

std::string PreferencesStore::getString(std::string_view key, std::string_view fallback) const {
  const auto* value = file_.findAs<std::string>(key);
  // Returns a copy, so a later set or delete of key cannot change a text already handed out.
  return value ? *value : std::string(fallback);
}

bool PreferencesStore::hasKey(std::string_view key) const { return file_.find(key) != nullptr; }
void PreferencesStore::deleteKey(std::string_view key) { file_.remove(key); }
void PreferencesStore::deleteAll() { file_.clear(); }
bool PreferencesStore::save() { return file_.save(); }

}  // namespace platform::storage
