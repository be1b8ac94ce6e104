#pragma once
// Fixed values and texts of the user-interface toolkit.
#include <string_view>

namespace platform::ui::settings {

// A pointer that moves this many screen pixels from its press point starts a drag; a drag that
// goes to another object than the press (a list item inside a scroll view) cancels the click.
inline constexpr float kDragThresholdPixels = 10.0f;

// Canvas scaling defaults.
inline constexpr float kDefaultReferenceWidth = 800.0f;
inline constexpr float kDefaultReferenceHeight = 600.0f;

// Button colour tint: the target graphic's colour is multiplied by these.
inline constexpr float kPressedTint = 0.78f;      // grey level while pressed
inline constexpr float kDisabledTint = 0.78f;     // grey level while not interactable
inline constexpr float kDisabledTintAlpha = 0.5f;

// Scroll views: the share of the velocity kept after one second of coasting, and the speed
// (canvas units per second) below which coasting stops.
inline constexpr float kDefaultDecelerationRate = 0.135f;
inline constexpr float kStopSpeed = 1.0f;
// How fast the drag velocity follows the pointer (per second): smooths jitter of single frames.
inline constexpr float kVelocityFollowRate = 10.0f;

// Dropdown list: it sorts above every ordinary canvas.
inline constexpr int kDropdownListSortOrder = 30000;
inline constexpr int kDropdownMaxVisibleItems = 6;

// Object names of what the toolkit builds itself.
inline constexpr std::string_view kDropdownListName = "Dropdown List";
inline constexpr std::string_view kDropdownBlockerName = "Blocker";
inline constexpr std::string_view kDropdownItemName = "Item";
inline constexpr std::string_view kViewportName = "Viewport";
inline constexpr std::string_view kContentName = "Content";
inline constexpr std::string_view kLabelName = "Label";
inline constexpr std::string_view kFillName = "Fill";
inline constexpr std::string_view kHandleName = "Handle";
inline constexpr std::string_view kCheckmarkName = "Checkmark";

// Log texts.
inline constexpr std::string_view kLogScrollContentParent = "ui: scroll view content must be a child of its viewport: ";

}  // namespace platform::ui::settings
