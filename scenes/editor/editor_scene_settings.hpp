/*
 * Gives the editor scene's code one place for its object names, tool captions, limits and camera
 * numbers. There is no code to run here: each value is an inline constexpr, so a source file that
 * includes the header shares the same constant and pays nothing at start-up. The names are views
 * of string literals, which stay valid for the whole run but must be copied into a std::string
 * where an owned text is needed.
 */
#pragma once
// Fixed texts and authored values of the editor scene.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::editor_scene::settings {

inline constexpr std::string_view kSceneName = "MapEditor";

// Object names.
inline constexpr std::string_view kEditorObject = "EditorManager";
inline constexpr std::string_view kSaveManagerObject = "SaveManager";
inline constexpr std::string_view kTestFighterObject = "TestFighter";
inline constexpr std::string_view kCanvasObject = "EditorCanvas";
inline constexpr std::string_view kCursorFrameObject = "CursorFrame";
inline constexpr std::string_view kCursorObject = "Cursor";
inline constexpr std::string_view kMedianObject = "Median";
inline constexpr std::string_view kSelectZoneObject = "SelectZone";
inline constexpr std::string_view kGridObject = "Grid";
inline constexpr std::string_view kTransitionObject = "EditorTransition";
// Pairs by index with kToolLabels below: entry 0 is the object HandTool with the caption Move,
// entry 3 is BoxTool with Select. Reorder or extend both arrays together, or a button gets another
// tool's caption.
inline constexpr std::string_view kToolButtonNames[4] = {"HandTool", "RotateTool", "DeleteTool", "BoxTool"};
inline constexpr std::string_view kToolLabels[4] = {"Move", "Rotate", "Delete", "Select"};
inline constexpr std::string_view kTileButtonObject = "TileButton";
inline constexpr std::string_view kTileListObject = "TileList";
inline constexpr std::string_view kPaletteButtonPrefix = "Palette";
inline constexpr std::string_view kZoomInObject = "ZoomIn";
inline constexpr std::string_view kZoomOutObject = "ZoomOut";
inline constexpr std::string_view kPlayObject = "PlayButton";
inline constexpr std::string_view kStopObject = "StopButton";
inline constexpr std::string_view kQuitObject = "QuitButton";
inline constexpr std::string_view kNewMapObject = "NewMapButton";
inline constexpr std::string_view kSaveMapObject = "SaveMapButton";
inline constexpr std::string_view kLoadMapObject = "LoadMapButton";
inline constexpr std::string_view kDeleteMapObject = "DeleteMapButton";
inline constexpr std::string_view kMapListObject = "MapList";
inline constexpr std::string_view kMapNumObject = "MapNum";
inline constexpr std::string_view kDeleteScreenObject = "DeleteMapScreen";
inline constexpr std::string_view kDeleteYesObject = "DeleteYes";
inline constexpr std::string_view kDeleteNoObject = "DeleteNo";
inline constexpr std::string_view kStickCanvasObject = "TestSticks";
inline constexpr std::string_view kHintObject = "FirstTestHint";

// Authored values.
inline constexpr int kMapLimit = 30;                       // new maps are refused at this many files
inline constexpr float kMinSize = 2.5f;                    // a drawn block is at least one grid step
inline constexpr float kCameraSize = 20.0f;
inline constexpr platform::Vec3 kCameraPosition{3.87f, 4.31f, -10.0f};
// A rate, so it has to be scaled by elapsed time: over 0.02 s it amounts to 0.04.
inline constexpr float kFollowSpeed = 2.0f;                // test camera gain per second
inline constexpr int kZoomStep = 5;
inline constexpr float kReferenceWidth = 1280.0f;          // canvas units across the screen
// Together with the width this gives a 16:9 canvas; changing one alone changes that shape.
inline constexpr float kReferenceHeight = 720.0f;

}  // namespace scenes::editor_scene::settings
