#pragma once
// Fixed texts of the runtime: the name of its own delayed call and the log lines.
#include <string_view>

namespace platform::runtime_settings {

// The delayed call behind World::destroy(object, delay).
inline constexpr std::string_view kDelayedDestroyName = "Destroy";

// Log texts.
inline constexpr std::string_view kLogCannotClone = "cannot clone ";
inline constexpr std::string_view kLogNotFromTemplate = ": it was not made by a template";
inline constexpr std::string_view kLogNoSceneNumber = "no scene number ";
inline constexpr std::string_view kLogNoSceneNamed = "no scene named ";
inline constexpr std::string_view kLogNoTemplateNamed = "no template named ";
inline constexpr std::string_view kLogRoutineThrew = "a routine threw an exception";

}  // namespace platform::runtime_settings
