#pragma once
// The magnet's names that other code looks up: its registered templates and delayed calls.
#include <string_view>

namespace weapons::magnet_settings {

inline constexpr std::string_view kMagnetTemplate = "Magnet";
inline constexpr std::string_view kThrowFieldTemplate = "MagnetThrowField";        // the stuck magnet's field
inline constexpr std::string_view kGrabFieldTemplate = "MagnetGrabField";          // the drifting grab field
inline constexpr std::string_view kPolarityFieldTemplate = "MagnetPolarityField";  // pull, then push
inline constexpr std::string_view kInvokeFlip = "FlipPolarity";  // the push 0.2 s after the first contact

}  // namespace weapons::magnet_settings
