#pragma once
// The command line: `--screenshot FILE` runs headless on fixed 1/60 s frames and saves the last
// frame as PNG; `--frames N` says how many frames to run (default 60 with a screenshot, else
// until the window closes); `--scene N` (a developer option) starts in scene N instead of the first
// game scene.
#include <optional>
#include <string>

namespace app {

struct ProgramOptions {
  std::string screenshotPath;  // empty: open a window
  int frames = 0;              // 0: until the window closes (screenshot: the default count)
  int scene = -1;              // -1: the first game scene
};

// Null for a command line it does not understand.
std::optional<ProgramOptions> parseProgramOptions(int argc, const char* const* argv);

}  // namespace app
