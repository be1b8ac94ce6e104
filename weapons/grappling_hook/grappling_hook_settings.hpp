#pragma once
// The grappling hook's names that other code looks up: its registered template and the two tags,
// beside the ground, second ground, second solid and weapon-part tags, that the hook grabs.
#include <string_view>

namespace weapons::grappling_hook_settings {

inline constexpr std::string_view kGrapplingHookTemplate = "GrapplingHook";
inline constexpr std::string_view kTagGrabbable = "Grabbable";  // props and tiles a hook holds on to
inline constexpr std::string_view kTagHookPoint = "HookPoint";  // anchor rings placed in maps

}  // namespace weapons::grappling_hook_settings
