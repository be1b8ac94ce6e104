#pragma once
// The whole run of the program: a window (or, for a screenshot, an offscreen surface), the
// engine, the game's scenes, the first scene, then the real-time loop, or fixed frames and a PNG.
// Whatever the way out, stored data reaches the disk. main() only says which scenes there are.
#include <functional>
#include <string>

namespace platform {
class World;
}

namespace platform::app {

struct ProgramDef {
  std::string screenshotPath;  // set: run headless on fixed frames and save the last one as PNG
  int frames = 0;              // frames to run; 0: until the window closes
  // Registers every scene with the world; returns the number of the scene to start with.
  std::function<int(World&)> registerScenes;
};

// The program's exit status: 0, or 1 when there was nothing to draw on or the PNG could not be
// written.
int runProgram(const ProgramDef& def);

}  // namespace platform::app
