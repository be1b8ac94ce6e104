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
inline constexpr std::string_view kLogTileSkipped = "map tile skipped, a value is not finite or a pair is short: ";
inline constexpr std::string_view kLogNoCurrentMap = "no map in memory to save: ";
inline constexpr std::string_view kLogMapDeleted = "map deleted: ";
inline constexpr std::string_view kLogMapNotDeleted = "map not deleted: ";

// ---- Tiles
inline constexpr int kTileLayer = 10;                 // tiles lie on the ground layer
inline constexpr int kFirstPointTile = 8;             // palette index from which tiles are placed whole
inline constexpr float kLooseMassMin = 0.5f;          // kilograms
inline constexpr float kLooseMassMax = 200.0f;
inline constexpr int kBlinkSteps = 150;               // physics steps per blink phase
inline constexpr float kBlinkSeeThroughBelow = 0.7f;  // alpha under which the picture is see-through
inline constexpr float kBlinkSeeThroughAlpha = 0.5f;
inline constexpr float kBreakSpeedSquared = 850.0f;   // (m/s)^2 of a hit that breaks a frozen block loose
inline constexpr float kShrinkPerStep = 1.0f / 25.0f; // width lost per physics step, units
inline constexpr float kShrinkGoneWidth = 1.0f;       // the shrinking block vanishes below this width
inline constexpr float kBumperSpeed = 200.0f;         // m/s given to the main body of a bumped fighter
inline constexpr float kBumperCooldownSeconds = 0.5f;
inline constexpr float kBumperGrowth = 1.5f;          // picture scale on a hit, times its rest scale
inline constexpr float kBumperShrink = 1.1f;          // the picture shrinks back by this each step
inline constexpr float kBumperImageDepthScale = 7.0f;
inline constexpr float kBumperVolume = 0.8f;
inline constexpr int kPlatformRestartSteps = 160;     // a stopped moving platform restarts phase 1 with these
inline constexpr std::string_view kInvokeKnockReturn = "knockReturn";
inline constexpr std::string_view kLogConnected = "block connected to the ground";
inline constexpr std::string_view kLogUnknownTile = "tile skipped, no template for id ";
inline constexpr std::string_view kLogBadTileRecord = "tile skipped, its record is unreadable at index ";
// Object names inside a tile template.
inline constexpr std::string_view kTilePictureObject = "Picture";

// ---- The editor scene
// Names of methods run by delayed calls.
inline constexpr std::string_view kInvokeDeselect = "deselect";
inline constexpr std::string_view kInvokeNewMap = "cNMap";
inline constexpr std::string_view kInvokeSaveMap = "sMap";
inline constexpr std::string_view kInvokeLoadMap = "lMap";
inline constexpr std::string_view kInvokeDeleteMap = "DMap";
inline constexpr std::string_view kInvokeSetMap = "setmap";
inline constexpr std::string_view kInvokeConfirmLoad = "confLoadFunct";
// Tool modes.
inline constexpr int kToolHand = 0;
inline constexpr int kToolRotate = 1;
inline constexpr int kToolDelete = 2;
inline constexpr int kToolBox = 3;
inline constexpr int kToolPlace = 4;
inline constexpr int kToolTest = 5;
inline constexpr int kToolNeutral = 8;
inline constexpr int kToolIconCount = 4;  // icons of tools 0 to 3
// Texts the player sees.
inline constexpr std::string_view kMapEntryPrefix = "Map ";
inline constexpr std::string_view kNoMapText = "no map";
// Log texts of the editor.
inline constexpr std::string_view kLogNoMenuScene = "editor: no menu scene, going to the fight scene";
inline constexpr std::string_view kLogNoSceneToLeaveTo = "editor: no scene to go back to, staying";
inline constexpr std::string_view kLogNewMapRefused = "editor: new map refused, map files: ";
inline constexpr std::string_view kLogNoFreeNumber = "editor: no free map number";
inline constexpr std::string_view kLogDeleteNotAMapName = "editor: the edited map has no map number: ";

}  // namespace editor_settings
