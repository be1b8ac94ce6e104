/*
 * Walks the arguments in name and value pairs and gives up with null at the first pair it cannot
 * accept. A repeated option overwrites its earlier value.
 */
#include "app/program_options.hpp"

#include <charconv>
#include <string_view>

#include "app/program_settings.hpp"

namespace app {

std::optional<ProgramOptions> parseProgramOptions(int argc, const char* const* argv) {
  ProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;  // every option takes a value
    std::string_view value = argv[++i];
    if (arg == settings::kScreenshotOption) {
      if (value.empty()) return std::nullopt;
      options.screenshotPath = std::string(value);
    } else if (arg == settings::kFramesOption) {
      int n = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
      // The end check refuses trailing text and from_chars reports overflow, so "60" passes while
      // "60x", "0" and a number too big for int give null.
      if (error != std::errc() || end != value.data() + value.size() || n <= 0) return std::nullopt;
      options.frames = n;
    } else if (arg == settings::kSceneOption) {
      int n = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (error != std::errc() || end != value.data() + value.size() || n < 0) return std::nullopt;
      options.scene = n;
    } else {
      return std::nullopt;
    }
  }
  // Waits until the loop is done, so --frames counts whether it stands before or after
  // --screenshot.
  if (!options.screenshotPath.empty() && options.frames == 0) options.frames = settings::kDefaultScreenshotFrames;
  return options;
}

}  // namespace app
