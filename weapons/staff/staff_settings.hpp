#pragma once
// The staff's names that other code looks up: its registered template and its delayed calls.
#include <string_view>

namespace weapons::staff_settings {

inline constexpr std::string_view kStaffTemplate = "Staff";
inline constexpr std::string_view kInvokeSetEl = "setEl";          // StaffAbility: growth resumes after a hit
inline constexpr std::string_view kInvokeSoundEmit = "soundEmit";  // StaffAbility: a ground sound may play again

}  // namespace weapons::staff_settings
