#pragma once
// The command line: `--screenshot FILE` runs headless on fixed 1/60 s frames and saves the last
// frame as PNG; `--frames N` says how many frames to run (default 60 with a screenshot, else
// until the window closes).
#include <optional>
#include <string>

namespace app {

struct ProgramOptions {
  std::string screenshotPath;  // empty: open a window
  int frames = 0;              // 0: until the window closes (screenshot: the default count)
};

// Null for a command line it does not understand.
std::optional<ProgramOptions> parseProgramOptions(int argc, const char* const* argv);

}  // namespace app
