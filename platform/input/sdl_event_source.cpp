/*
 * Drains SDL's event queue on each poll and appends pointer and key events to the caller's lists
 * in the order SDL queued them. Touch-screen fingers go through a small table from SDL's 64-bit
 * finger ids to small engine ids: a slot is made at finger down, looked up on motion and freed
 * after the up event. The mouse needs no slot, only a flag that tells a drag from a hover.
 */
#include "platform/input/sdl_event_source.hpp"

#include <SDL2/SDL.h>

#include "platform/input/input_settings.hpp"

namespace platform {

namespace s = input::settings;

bool SdlEventSource::available() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// With `create` an unknown finger gets a slot; without it the result is -1, which poll takes as
// "ignore this event".
int SdlEventSource::fingerIdFor(int64_t sdlFinger, bool create) {
  for (auto& f : fingers_)
    if (f.sdlFinger == sdlFinger) return f.id;
  if (!create) return -1;
  auto taken = [&](int id) {
    for (auto& f : fingers_)
      if (f.id == id) return true;
    return false;
  };
  // With ids 1 and 3 in use the search stops at 2, so an id is free for reuse once its finger
  // lifts.
  int id = s::kFirstTouchFingerId;
  while (taken(id)) ++id;
  fingers_.push_back({sdlFinger, id});
  return id;
}

void SdlEventSource::releaseFinger(int64_t sdlFinger) {
  std::erase_if(fingers_, [&](const FingerSlot& f) { return f.sdlFinger == sdlFinger; });
}

void SdlEventSource::poll(std::vector<PointerEvent>& pointers, std::vector<KeyEvent>& keys, Vec2& screenSize) {
  using Kind = PointerEvent::Kind;
  // SDL counts y down from the top; the engine counts it up from the bottom.
  auto mousePoint = [&](int x, int y) { return Vec2{static_cast<float>(x), screenSize.y - static_cast<float>(y)}; };
  // SDL reports fingers as fractions of the window: at 800 x 600, (0.25, 0.25) becomes (200, 450).
  auto fingerPoint = [&](float fx, float fy) { return Vec2{fx * screenSize.x, (1.0f - fy) * screenSize.y}; };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        // The point lambdas hold screenSize by reference, so events queued after a resize already
        // use the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          screenSize = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches; without this test one finger would press
        // twice, as the mouse and as itself.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        pointers.push_back({Kind::Down, s::kMouseFingerId, mousePoint(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        pointers.push_back({Kind::Move, s::kMouseFingerId, mousePoint(e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = false;
        pointers.push_back({Kind::Up, s::kMouseFingerId, mousePoint(e.button.x, e.button.y)});
        break;
      case SDL_FINGERDOWN:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse already counts as finger 0
        pointers.push_back({Kind::Down, fingerIdFor(e.tfinger.fingerId, true), fingerPoint(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = fingerIdFor(e.tfinger.fingerId, false);
        if (id >= 0) pointers.push_back({Kind::Move, id, fingerPoint(e.tfinger.x, e.tfinger.y)});
        break;
      }
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = fingerIdFor(e.tfinger.fingerId, false);
        if (id >= 0) pointers.push_back({Kind::Up, id, fingerPoint(e.tfinger.x, e.tfinger.y)});
        // Must follow the lookup above: with the slot gone first, the id would be -1 and the Up
        // would be lost.
        releaseFinger(e.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends repeated key-downs; only the real press is passed on.
        if (e.key.repeat) break;
        keys.push_back({SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN});
        break;
      default:
        break;
    }
  }
}

}  // namespace platform
