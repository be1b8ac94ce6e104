/*
 * Keeps typed values in a map that mirrors one JSON file. The constructor loads the file and
 * registers the store in a process-wide list; setters change only the map and mark it dirty, and
 * nothing reaches the disk until save() or flushAllKeyValueFiles() runs. A save encodes the whole
 * map afresh, not just the changed keys. Loading is all or nothing: one malformed entry rejects
 * the file, which is then moved aside, or the store is blocked from saving if that fails.
 */
#include "platform/storage/key_value_file.hpp"

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/runtime/log.hpp"
#include "platform/storage/atomic_file.hpp"
#include "platform/storage/storage_settings.hpp"

namespace platform::storage {
namespace {

using nlohmann::json;
namespace s = settings;

// Every live store, for flushAll. The game is single-threaded; the list is touched only there.
// Never freed: stores held in other function statics unregister themselves during exit, after
// a list of static lifetime would already be gone.
std::vector<KeyValueFile*>& liveFiles() {
  static auto* files = new std::vector<KeyValueFile*>();
  return *files;
}

// Floats keep their exact bits: "value" is for people reading the file, "bits" is what is loaded
// (it also carries NaN and infinities, which JSON numbers cannot).
json floatJson(float value) {
  // Widening to double is exact, so 1.5 is shown as 1.5, while infinity is shown as null and
  // survives only through its bits, 2139095040.
  return std::isfinite(value) ? json(static_cast<double>(value)) : json(nullptr);
}

// Turns one value into an object with a type tag and its value. The tag is what decode()
// dispatches on, so the two functions must change together.
json encode(const StoredValue& value) {
  json entry;
  std::visit(
      [&entry](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          entry[s::kJsonTypeKey] = s::kTypeBool;
          entry[s::kJsonValueKey] = v;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          entry[s::kJsonTypeKey] = s::kTypeInt;
          entry[s::kJsonValueKey] = v;
        } else if constexpr (std::is_same_v<T, float>) {
          entry[s::kJsonTypeKey] = s::kTypeFloat;
          entry[s::kJsonValueKey] = floatJson(v);
          entry[s::kJsonBitsKey] = std::bit_cast<std::uint32_t>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          entry[s::kJsonTypeKey] = s::kTypeString;
          entry[s::kJsonValueKey] = v;
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
          entry[s::kJsonTypeKey] = s::kTypeBoolArray;
          json list = json::array();
          // vector<bool> yields proxies rather than bools, so each element is converted before it
          // goes into the array.
          for (bool b : v) list.push_back(b);
          entry[s::kJsonValueKey] = std::move(list);
        } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
          entry[s::kJsonTypeKey] = s::kTypeIntArray;
          entry[s::kJsonValueKey] = v;
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
          entry[s::kJsonTypeKey] = s::kTypeFloatArray;
          json list = json::array();
          json bits = json::array();
          // Both arrays grow in step, so the readable number and the bits of an element share an
          // index.
          for (float f : v) {
            list.push_back(floatJson(f));
            bits.push_back(std::bit_cast<std::uint32_t>(f));
          }
          entry[s::kJsonValueKey] = std::move(list);
          entry[s::kJsonBitsKey] = std::move(bits);
        } else {
          // Takes whatever alternative is left, here the string array. A new type added to
          // StoredValue needs its own branch above, or it would end up under this tag.
          entry[s::kJsonTypeKey] = s::kTypeStringArray;
          entry[s::kJsonValueKey] = v;
        }
      },
      value);
  return entry;
}

// The throw ends up in load()'s catch, where the text becomes part of the logged reason. Being
// noreturn, it may stand as the last statement of decode().
[[noreturn]] void malformed(const char* what) { throw std::runtime_error(what); }

// Accepts whole numbers only: 3.0 is parsed as a float and refused. The range is checked in 64
// bits before narrowing, so 2147483648 is an error instead of turning into a negative int.
std::int32_t decodeInt(const json& j) {
  if (!j.is_number_integer()) malformed("int expected");
  const auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    malformed("int out of range");
  return static_cast<std::int32_t>(v);
}

// Reverses the bit_cast in encode(): 1069547520 gives back exactly 1.5. Negative numbers are not
// stored as unsigned by the parser and fail the first check; 4294967296 fails the second.
float decodeFloatBits(const json& j) {
  if (!j.is_number_unsigned()) malformed("float bits expected");
  const auto v = j.get<std::uint64_t>();
  if (v > std::numeric_limits<std::uint32_t>::max()) malformed("float bits out of range");
  return std::bit_cast<float>(static_cast<std::uint32_t>(v));
}

// The reference points into the object passed in, so the parsed root must outlive its use.
const json& member(const json& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) malformed("member missing");
  return *it;
}

const json& arrayMember(const json& object, std::string_view key) {
  const json& list = member(object, key);
  if (!list.is_array()) malformed("array expected");
  return list;
}

// Checks each JSON type before reading it, so a wrong type gives a clear message.
StoredValue decode(const json& entry) {
  if (!entry.is_object()) malformed("entry is no object");
  const json& type = member(entry, s::kJsonTypeKey);
  if (!type.is_string()) malformed("type is no string");
  const auto& name = type.get_ref<const std::string&>();
  if (name == s::kTypeBool) {
    const json& v = member(entry, s::kJsonValueKey);
    if (!v.is_boolean()) malformed("bool expected");
    return v.get<bool>();
  }
  if (name == s::kTypeInt) return decodeInt(member(entry, s::kJsonValueKey));
  // Editing "value" by hand does not change a loaded float, and an entry without bits is
  // malformed.
  if (name == s::kTypeFloat) return decodeFloatBits(member(entry, s::kJsonBitsKey));
  if (name == s::kTypeString) {
    const json& v = member(entry, s::kJsonValueKey);
    if (!v.is_string()) malformed("string expected");
    return v.get<std::string>();
  }
  if (name == s::kTypeBoolArray) {
    std::vector<bool> out;
    for (const json& v : arrayMember(entry, s::kJsonValueKey)) {
      if (!v.is_boolean()) malformed("bool expected");
      out.push_back(v.get<bool>());
    }
    return out;
  }
  if (name == s::kTypeIntArray) {
    std::vector<std::int32_t> out;
    for (const json& v : arrayMember(entry, s::kJsonValueKey)) out.push_back(decodeInt(v));
    return out;
  }
  if (name == s::kTypeFloatArray) {
    std::vector<float> out;
    for (const json& v : arrayMember(entry, s::kJsonBitsKey)) out.push_back(decodeFloatBits(v));
    return out;
  }
  if (name == s::kTypeStringArray) {
    std::vector<std::string> out;
    for (const json& v : arrayMember(entry, s::kJsonValueKey)) {
      if (!v.is_string()) malformed("string expected");
      out.push_back(v.get<std::string>());
    }
    return out;
  }
  malformed("unknown type");
}

}  // namespace

// Registers last, so an exception out of load() cannot leave a pointer to a half-built store in
// the list.
KeyValueFile::KeyValueFile(std::filesystem::path file) : file_(std::move(file)) {
  load();
  liveFiles().push_back(this);
}

// Does not save: changes not yet written are dropped with the store.
KeyValueFile::~KeyValueFile() { std::erase(liveFiles(), this); }

void KeyValueFile::load() {
  std::string reason;
  const std::optional<std::string> text = readWholeFile(file_, s::kMaxStoreFileBytes, &reason);
  // readWholeFile() leaves the reason empty only when the file is missing.
  if (!text && reason.empty()) return;  // no file yet: defaults
  if (text) {
    try {
      const json root = json::parse(*text);
      if (!root.is_object()) malformed("root is no object");
      const json& format = member(root, s::kJsonFormatKey);
      if (!format.is_number_integer() || format.get<std::int64_t>() != s::kFileFormatVersion)
        malformed("unknown format");
      const json& values = member(root, s::kJsonValuesKey);
      if (!values.is_object()) malformed("values is no object");
      // Filled separately and moved in at the end, so a throw halfway leaves values_ without a
      // partial set.
      std::map<std::string, StoredValue, std::less<>> loaded;
      for (const auto& [key, entry] : values.items()) loaded.emplace(key, decode(entry));
      values_ = std::move(loaded);
      return;
    } catch (const std::exception& e) {
      reason = file_.string() + ": " + e.what();
    }
  }
  // Unreadable: defaults, and the file goes out of the way of the next save.
  log::warning(std::string(s::kLogUnreadableFile) + reason);
  if (const auto aside = moveAside(file_, s::kKeptAsideSuffix)) {
    log::warning(std::string(s::kLogKeptAside) + aside->string());
  } else {
    log::warning(std::string(s::kLogCannotKeepAside) + file_.string());
    // The unreadable file still sits under the store's name; blocking makes save() refuse, so it
    // is not overwritten.
    blocked_ = true;
  }
}

// The pointer stays valid while other keys are added or removed, but not once this key is removed,
// the map is cleared or the store is destroyed.
const StoredValue* KeyValueFile::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// An existing key may change its type. The store becomes dirty even if the new value equals the
// old.
void KeyValueFile::set(std::string_view key, StoredValue value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

bool KeyValueFile::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return false;
  values_.erase(it);
  dirty_ = true;
  return true;
}

// Clearing an empty store leaves the dirty flag as it was, avoiding a needless write.
void KeyValueFile::clear() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// Writes whether or not the store is dirty. On failure the dirty flag is kept, so a later flush
// tries again.
bool KeyValueFile::save() {
  if (blocked_) {
    log::error(std::string(s::kLogWriteRefused) + file_.string());
    return false;
  }
  json values = json::object();
  for (const auto& [key, value] : values_) values[key] = encode(value);
  json root;
  root[s::kJsonFormatKey] = s::kFileFormatVersion;
  root[s::kJsonValuesKey] = std::move(values);
  // Invalid UTF-8 in a string is replaced rather than thrown: a save never fails on content.
  const std::string text = root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
  // A file the next start would refuse as too large is not written: the old one stays.
  if (text.size() > s::kMaxStoreFileBytes) {
    log::error(std::string(s::kLogStoreTooLarge) + file_.string());
    return false;
  }
  std::string reason;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (!writeFileAtomically(file_, {bytes, text.size()}, &reason)) {
    log::error(std::string(s::kLogWriteFailed) + reason);
    return false;
  }
  dirty_ = false;
  return true;
}

bool KeyValueFile::flushAllKeyValueFiles() {
  bool ok = true;
  for (KeyValueFile* file : liveFiles()) {
    // Clean stores are skipped, and one failure does not stop the rest from being saved.
    if (file->dirty() && !file->save()) ok = false;
  }
  return ok;
}

}  // namespace platform::storage
