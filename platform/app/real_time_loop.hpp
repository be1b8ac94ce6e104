#pragma once
// The game's real-time loop in a window: frames of real elapsed time, paced to the app's target
// frame rate when the display does not pace them, until the window closes or the game quits.
// Going to the background (the window loses the input focus or is minimised) is a pause: what
// the player earned is made durable, as a phone app does when it leaves the screen.
//
// frame() is one turn of the loop with the clock and the window state given, so that the rules
// are the same whether SDL or a test drives them; run() drives it from SDL.
#include "platform/app/engine.hpp"

namespace platform {
class World;
}

namespace platform::app {

class RealTimeLoop {
 public:
  RealTimeLoop(World& world, const Engine& engine);

  // One frame of `seconds` of real time with the window in front or not; false (and nothing run)
  // once the loop is to stop: the window closed or a quit was asked for.
  bool frame(float seconds, bool inFront);
  // How long to wait after a frame that took `spentSeconds` so that frames come at the target
  // rate; 0 when the display paces the frames or the frame took longer.
  double idleSeconds(double spentSeconds) const;
  // Runs until the loop stops, or for `frames` frames when that is above 0.
  void run(int frames);

 private:
  bool windowInFront() const;

  World& world_;
  const Engine& engine_;
  bool wasInFront_ = true;
};

}  // namespace platform::app
