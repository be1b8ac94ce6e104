#pragma once
// Fixed texts of the map editor.
#include <cstdint>
#include <string_view>

namespace editor_settings {

// ---- The map file store ----
inline constexpr std::string_view kMapsFolderName = "maps";  // inside the data folder
inline constexpr std::string_view kMapFileExtension = ".map";
inline constexpr int kFirstMapNumber = 1;
inline constexpr int kLastMapNumber = 99;
inline constexpr std::uint64_t kMaxMapFileBytes = 16ull * 1024 * 1024;  // larger files are unreadable

// The library recorded in map files: files are readable only under the same name.
inline constexpr std::string_view kMapLibraryName = "HingefightMaps";
inline constexpr std::string_view kMapLibraryDisplayName =
    "HingefightMaps, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The record names of a map file.
inline constexpr std::string_view kSaveDataClassName = "SaveData";
inline constexpr std::string_view kTileDataClassName = "TileData";
inline constexpr std::string_view kTileDataArrayClassName = "TileData[]";
inline constexpr std::string_view kListTypePrefix = "System.Collections.Generic.List`1[[TileData, ";
inline constexpr std::string_view kListTypeName =
    "System.Collections.Generic.List`1[[TileData, HingefightMaps, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
inline constexpr std::string_view kTilesMember = "tiles";
inline constexpr std::string_view kListItemsMember = "_items";
inline constexpr std::string_view kListSizeMember = "_size";
inline constexpr std::string_view kListVersionMember = "_version";
inline constexpr std::string_view kTileIdMember = "id";
inline constexpr std::string_view kTileScaleMember = "scale";
inline constexpr std::string_view kTilePositionMember = "position";
inline constexpr std::string_view kTileRotationMember = "rotation";

// Log texts of the store.
inline constexpr std::string_view kLogMapSaved = "map saved: ";
inline constexpr std::string_view kLogMapLoading = "loading map: ";
inline constexpr std::string_view kLogMapMissing = "map file not found or unreadable: ";
inline constexpr std::string_view kLogMapSaveFailed = "map not saved: ";
inline constexpr std::string_view kLogNotAMapName = "not a map name: ";
inline constexpr std::string_view kLogMapWouldNotReadBack = "it would not read back whole";
inline constexpr std::string_view kLogTileSkipped = "map tile skipped, a value is not finite: ";
inline constexpr std::string_view kLogNoCurrentMap = "no map in memory to save: ";

}  // namespace editor_settings
