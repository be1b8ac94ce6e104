/*
 * Gathers the names, JSON words and log texts shared by the storage code, as compile-time
 * constants without behaviour.
 */
#pragma once
// Fixed texts of the storage service: folder and file names, the keep-aside suffix and the log lines.
#include <string_view>

namespace platform::storage::settings {

inline constexpr std::string_view kGameFolderName = "hingefight";      // under $XDG_DATA_HOME
inline constexpr std::string_view kDataHomeVariable = "XDG_DATA_HOME";
inline constexpr std::string_view kHomeVariable = "HOME";
// TemporaryDataFolder appends six X characters to this, which mkdtemp replaces to make the folder
// name unique.
inline constexpr std::string_view kTemporaryFolderPrefix = "hingefight-data-";  // temporary data folders
inline constexpr std::string_view kTemporaryFolderVariable = "TMPDIR";
// Taken when TMPDIR is unset, relative or does not name an existing folder.
inline constexpr std::string_view kFallbackTemporaryFolder = "/tmp";
// Has no leading slash: joining an absolute path onto $HOME with the path operator would discard
// $HOME.
inline constexpr std::string_view kFallbackDataHome = ".local/share";  // under $HOME
// Both stores live in the same data folder, so the two file names must differ.
inline constexpr std::string_view kPreferencesFileName = "prefs.json";
inline constexpr std::string_view kSaveGameFileName = "savegame.json";
inline constexpr std::string_view kTemporarySuffix = ".tmp";
inline constexpr std::string_view kKeptAsideSuffix = ".bad-";          // prefs.json.bad-1, .bad-2, ...

// The JSON layout of a key-value file.
inline constexpr int kFileFormatVersion = 1;
// These words are part of the files on disk, as are the type names below, so changing one also
// concerns files that were saved before.
inline constexpr std::string_view kJsonFormatKey = "format";
inline constexpr std::string_view kJsonValuesKey = "values";
inline constexpr std::string_view kJsonTypeKey = "type";
inline constexpr std::string_view kJsonValueKey = "value";
inline constexpr std::string_view kJsonBitsKey = "bits";
inline constexpr std::string_view kTypeBool = "bool";
inline constexpr std::string_view kTypeInt = "int";
inline constexpr std::string_view kTypeFloat = "float";
inline constexpr std::string_view kTypeString = "string";
// An array type is named by its element type followed by [].
inline constexpr std::string_view kTypeBoolArray = "bool[]";
inline constexpr std::string_view kTypeIntArray = "int[]";
inline constexpr std::string_view kTypeFloatArray = "float[]";
inline constexpr std::string_view kTypeStringArray = "string[]";

// Largest key-value file read back; a bigger one counts as unreadable.
inline constexpr unsigned long long kMaxStoreFileBytes = 16ull * 1024 * 1024;

// Log texts.
inline constexpr std::string_view kLogUnreadableFile = "storage: unreadable file, using defaults: ";
// The texts end in a space because the variable part, such as a path, is appended directly.
inline constexpr std::string_view kLogKeptAside = "storage: kept the unreadable file aside as ";
inline constexpr std::string_view kLogCannotKeepAside = "storage: cannot move the unreadable file aside, it will not be overwritten: ";
inline constexpr std::string_view kLogWriteFailed = "storage: cannot write ";
inline constexpr std::string_view kLogWriteRefused = "storage: refusing to overwrite an unreadable file: ";
inline constexpr std::string_view kLogStoreTooLarge = "storage: not saved, larger than a store may be: ";
// Followed by the parent folder, a colon and the system's error message, as in "... folder in
// /tmp: " and the reason.
inline constexpr std::string_view kLogNoTemporaryFolder = "storage: cannot make a temporary data folder in ";
inline constexpr std::string_view kLogNoDataFolder = "storage: cannot create the data folder ";

}  // namespace platform::storage::settings
