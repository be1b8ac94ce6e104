#pragma once
// A file of typed values under string keys, kept in memory and written back as JSON. The
// preferences store and the save-game store are both made of one.
//
// Loading: a missing file gives an empty store. A file that cannot be read (cut short, not JSON,
// not our layout, too large) also gives an empty store, and is moved aside as "<name>.bad-<n>"
// with a warning in the log, so that the next save cannot destroy what might still be rescued.
// If it cannot even be moved aside, the store refuses to save over it.
//
// Saving: the whole map is written atomically (see atomic_file.hpp). A store with changes that are
// not on disk yet is dirty; flushAllKeyValueFiles() saves every dirty store of the process. A store
// whose file would be larger than a load accepts is not saved (the old file stays, it stays dirty).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::storage {

using StoredValue = std::variant<bool, std::int32_t, float, std::string, std::vector<bool>,
                                 std::vector<std::int32_t>, std::vector<float>, std::vector<std::string>>;

class KeyValueFile {
 public:
  explicit KeyValueFile(std::filesystem::path file);  // loads the file at once
  ~KeyValueFile();                                     // does not save: call save() or flushAll()
  KeyValueFile(const KeyValueFile&) = delete;
  KeyValueFile& operator=(const KeyValueFile&) = delete;

  const StoredValue* find(std::string_view key) const;  // nullptr when absent
  template <typename T>
  const T* findAs(std::string_view key) const {          // nullptr when absent or of another type
    const StoredValue* value = find(key);
    return value == nullptr ? nullptr : std::get_if<T>(value);
  }
  void set(std::string_view key, StoredValue value);    // replaces a value of any type
  bool remove(std::string_view key);                    // true when the key was there
  void clear();                                         // removes every key
  bool save();                                          // writes the file; true on success
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

  // Saves every dirty KeyValueFile alive in the process; true when all of them succeeded.
  static bool flushAllKeyValueFiles();

 private:
  void load();

  std::filesystem::path file_;
  std::map<std::string, StoredValue, std::less<>> values_;
  bool dirty_ = false;
  bool blocked_ = false;  // an unreadable file sits at file_ and could not be moved aside
};

}  // namespace platform::storage
