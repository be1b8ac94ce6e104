#pragma once
// The paintbrush's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::paintbrush_settings {

inline constexpr std::string_view kPaintbrushTemplate = "Paintbrush";
inline constexpr std::string_view kInkDropTemplate = "PaintbrushInkDrop";

}  // namespace weapons::paintbrush_settings
