#pragma once
// Fixed texts of the runtime (the name of its own delayed call, the log lines) and the room its
// lists start with.
#include <cstddef>
#include <string_view>

namespace platform::runtime_settings {

// Room a new world makes in its lists, so that a running scene does not grow them: components
// started (and waiting to start), and children of the trees being switched on or off.
inline constexpr size_t kReservedStartedComponents = 4096;
inline constexpr size_t kReservedChildSnapshots = 256;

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
