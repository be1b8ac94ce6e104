#pragma once
// An engine service that the world drives at fixed points of the frame (physics, input, tweens,
// drawing, sound). Services are added to a world once and found by type.
namespace platform {

class World;

class System {
 public:
  virtual ~System() = default;
  // Start of a frame, before any step: read input (unscaled frame length in seconds).
  virtual void beginFrame(float /*unscaledSeconds*/) {}
  // Inside a physics step, after the step hooks: moves, the solver step, then contact hooks.
  virtual void step(float /*stepSeconds*/) {}
  // After the frame hooks and routines: tweens, particles (scaled and unscaled frame lengths).
  virtual void frame(float /*seconds*/, float /*unscaledSeconds*/) {}
  // After the after-frame hooks: draw and present.
  virtual void draw() {}
  // Before a scene load removes the objects, and at the end of every frame.
  virtual void sceneUnloading() {}
  virtual void endFrame() {}
};

}  // namespace platform
