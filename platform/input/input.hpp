#pragma once
// The input service: this frame's touches (the mouse is one finger), the keyboard, and the two
// on-screen sticks. At the start of each frame it takes the scripted events and, when a window
// back end runs, SDL's events, and brings touches, keys and sticks up to date before any physics
// step or frame hook runs.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/input/keyboard_state.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/input/sdl_event_source.hpp"
#include "platform/input/touch.hpp"
#include "platform/input/touch_tracker.hpp"
#include "platform/runtime/system.hpp"

namespace platform {

class Joystick;
class World;
class ScreenPainter;

class Input : public System {
 public:
  explicit Input(World& world);
  ~Input() override;

  void beginFrame(float unscaledSeconds) override;

  // ---- Touches (pixels, bottom-left origin)
  const std::vector<Touch>& touches() const { return tracker_.touches(); }  // in finger-down order
  int touchCount() const { return static_cast<int>(tracker_.touches().size()); }
  const Touch* touchByFinger(int fingerId) const { return tracker_.find(fingerId); }

  // ---- Keyboard, by SDL key name
  bool keyHeld(std::string_view key) const { return keyboard_.held(key); }
  bool keyDown(std::string_view key) const { return keyboard_.wentDown(key); }  // this frame
  bool keyUp(std::string_view key) const { return keyboard_.wentUp(key); }      // this frame

  // ---- Sources
  ScriptedInput& script() { return script_; }
  // Whether SDL's queue is read: by default when SDL's video is up.
  void setReadsWindowEvents(bool on) { readWindow_ = on ? 1 : 0; }
  bool quitRequested() const { return sdl_.quitRequested(); }

  // ---- Screen: a size set here, else the renderer's, else the window's or a default
  Vec2 screenSize() const { return screenSize_; }  // pixels
  void setScreenSize(Vec2 pixels) {
    screenSize_ = pixels;
    fixedScreen_ = true;
  }

  // ---- Sticks
  // Says whether a screen point lies on something that takes touches before the sticks (the user
  // interface sets it); a touch that begins there does not take a stick.
  void setTouchTakenBefore(std::function<bool(Vec2)> test) { takenBefore_ = std::move(test); }
  bool touchTakenBefore(Vec2 pixels) const { return takenBefore_ && takenBefore_(pixels); }
  // Sticks sign on while switched on; they are brought up to date in sign-on order.
  void addStick(Joystick* stick);
  void removeStick(Joystick* stick);
  int stickCount() const { return static_cast<int>(sticks_.size()); }  // switched-on sticks
  // True when another stick than `asking` follows this finger.
  bool fingerTakenByStick(int fingerId, const Joystick* asking) const;
  // Draws the visible sticks (base and knob); the renderer's overlay calls it each frame.
  void drawSticks(ScreenPainter& painter) const;

 private:
  void connectRenderer();

  World& world_;
  TouchTracker tracker_;
  KeyboardState keyboard_;
  ScriptedInput script_;
  SdlEventSource sdl_;
  std::vector<Joystick*> sticks_;
  std::function<bool(Vec2)> takenBefore_;
  std::vector<PointerEvent> pointerEvents_;  // reused each frame
  std::vector<KeyEvent> keyEvents_;
  Vec2 screenSize_;
  int readWindow_ = -1;  // -1: when SDL's video is up
  bool fixedScreen_ = false;
  bool overlayAdded_ = false;
};

}  // namespace platform
