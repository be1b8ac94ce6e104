#pragma once
// Fixed values of the input service: key names, the on-screen sticks' defaults and the log texts.
// Key names are SDL's key names (SDL_GetKeyName), so the window back end and scripts agree.
#include <string_view>

namespace platform::input::settings {

// Finger id of the mouse; touch-screen fingers get the smallest free id from 1 up.
inline constexpr int kMouseFingerId = 0;
inline constexpr int kFirstTouchFingerId = 1;

// Screen size used until a window or an offscreen frame says otherwise (pixels).
inline constexpr float kDefaultScreenWidth = 1280.0f;
inline constexpr float kDefaultScreenHeight = 720.0f;

// Keys that steer the two sticks from a desktop keyboard (two players share one keyboard).
inline constexpr std::string_view kLeftStickUpKey = "W";
inline constexpr std::string_view kLeftStickLeftKey = "A";
inline constexpr std::string_view kLeftStickDownKey = "S";
inline constexpr std::string_view kLeftStickRightKey = "D";
inline constexpr std::string_view kRightStickUpKey = "Up";
inline constexpr std::string_view kRightStickLeftKey = "Left";
inline constexpr std::string_view kRightStickDownKey = "Down";
inline constexpr std::string_view kRightStickRightKey = "Right";

// The sticks report vectors of at most this length; the fight multiplies by 4 to get 1.
inline constexpr float kStickMaxLength = 0.25f;
// Knob travel as a fraction of the screen height.
inline constexpr float kStickRadiusFraction = 0.12f;
// Knob radius as a share of the knob travel (the base's radius).
inline constexpr float kStickKnobShare = 0.45f;
// Where each stick rests when no finger holds it (fractions of the screen, origin bottom-left).
inline constexpr float kLeftStickRestX = 0.15f;
inline constexpr float kRightStickRestX = 0.85f;
inline constexpr float kStickRestY = 0.25f;

// Log texts.
inline constexpr std::string_view kLogNoInputSystem = "input: a stick was switched on without an Input system";

}  // namespace platform::input::settings
