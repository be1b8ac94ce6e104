#pragma once
// Fixed texts of the tween system.
#include <string_view>

namespace platform::tween_settings {

inline constexpr std::string_view kColorTargetNotComponent =
    "tween: a colour target must be a component; the tween was not started";

}  // namespace platform::tween_settings
