#pragma once
// The key-value preferences store: integers, floats and strings by key, written to disk by an
// explicit save (and by flushAll() at scene loads, pause and quit).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/key_value_file.hpp"

namespace platform::storage {

class PreferencesStore {
 public:
  explicit PreferencesStore(std::filesystem::path file);  // loads file (see key_value_file.hpp)

  void setInt(std::string_view key, std::int32_t value);                 // replaces any value of key
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;  // fallback: absent or no int
  void setFloat(std::string_view key, float value);                      // kept bit for bit
  float getFloat(std::string_view key, float fallback = 0.0f) const;     // fallback: absent or no float
  void setString(std::string_view key, std::string_view value);
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  bool hasKey(std::string_view key) const;                               // a value of any type
  void deleteKey(std::string_view key);
  void deleteAll();
  bool save();                       // writes the file now; true on success
  bool dirty() const { return file_.dirty(); }
  const std::filesystem::path& path() const { return file_.file(); }

 private:
  KeyValueFile file_;
};

}  // namespace platform::storage
