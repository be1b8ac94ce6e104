#pragma once
// The accessories' fixed names and numbers: the delayed calls made by name, their delays, and the
// depth an accessory copy is given on a fighter's head.
#include <string_view>

namespace menus::accessories::settings {

// ---- Delayed calls (by method name).
inline constexpr std::string_view kInvokeSetColor = "SetColor";        // getColor
inline constexpr std::string_view kInvokeInclineTime = "inclineTime";  // SkinOrientation

// ---- Delays, seconds.
inline constexpr float kSetColorDelay = 0.1f;      // after the fighter's parts are coloured
inline constexpr float kInclineFirstDelay = 0.7f;  // first facing check
inline constexpr float kInclinePeriod = 0.4f;      // then this often

// ---- Placement.
inline constexpr float kAccessoryDepth = -0.025f;  // world z of an accessory copy on a head
// SkinOrientation turns only past this facing weight (unitless); exactly at it nothing changes.
inline constexpr float kInclineThreshold = 0.1f;

}  // namespace menus::accessories::settings
