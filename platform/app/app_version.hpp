#pragma once
// The app's version, as the build sets it (the project version of CMakeLists.txt).
#include <string_view>

namespace platform::app {

std::string_view appVersion();  // e.g. "1.0.0"

}  // namespace platform::app
