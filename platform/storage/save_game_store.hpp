#pragma once
// The save-game store: typed values and arrays (bool, int, float, string) under string keys, in
// one local file. Every write goes to disk at once; a write that fails stays pending and is
// retried by the next write or by flushAll().
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/key_value_file.hpp"

namespace platform::storage {

class SaveGameStore {
 public:
  explicit SaveGameStore(std::filesystem::path file);  // loads file (see key_value_file.hpp)

  // Writers: store value under key (replacing any value of any type) and write the file;
  // true when it is on disk.
  bool saveBool(std::string_view key, bool value);
  bool saveInt(std::string_view key, std::int32_t value);
  bool saveFloat(std::string_view key, float value);  // kept bit for bit
  bool saveString(std::string_view key, std::string_view value);
  bool saveBoolArray(std::string_view key, const std::vector<bool>& values);
  bool saveIntArray(std::string_view key, const std::vector<std::int32_t>& values);
  bool saveFloatArray(std::string_view key, const std::vector<float>& values);
  bool saveStringArray(std::string_view key, const std::vector<std::string>& values);

  // Readers: the stored value, or fallback when key is absent or holds another type.
  bool loadBool(std::string_view key, bool fallback) const;
  std::int32_t loadInt(std::string_view key, std::int32_t fallback) const;
  float loadFloat(std::string_view key, float fallback) const;
  std::string loadString(std::string_view key, std::string_view fallback) const;
  std::vector<bool> loadBoolArray(std::string_view key, std::vector<bool> fallback) const;
  std::vector<std::int32_t> loadIntArray(std::string_view key, std::vector<std::int32_t> fallback) const;
  std::vector<float> loadFloatArray(std::string_view key, std::vector<float> fallback) const;
  std::vector<std::string> loadStringArray(std::string_view key, std::vector<std::string> fallback) const;

  bool exists(std::string_view key) const;  // a value of any type
  bool deleteKey(std::string_view key);     // removes key and writes the file
  bool save();                              // writes the file now; true on success
  bool dirty() const { return file_.dirty(); }
  const std::filesystem::path& path() const { return file_.file(); }

 private:
  bool store(std::string_view key, StoredValue value);
  template <typename T>
  T load(std::string_view key, T fallback) const;

  KeyValueFile file_;
};

}  // namespace platform::storage
