/*
 * Gathers one frame's input and passes it on in a fixed order: scripted events, then window
 * events, then the touch tracker and keyboard, and last the sticks, which read the results of
 * both. It also keeps the screen size the sticks measure against and hooks their drawing into the
 * renderer.
 */
#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/input/input_settings.hpp"
#include "platform/input/joystick.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

Input::Input(World& world)
    : world_(world), screenSize_{input::settings::kDefaultScreenWidth, input::settings::kDefaultScreenHeight} {}

// Runs every frame, so a renderer that appears later is still found and a changed size is picked
// up; the flag keeps the overlay from being added twice.
void Input::connectRenderer() {
  Renderer* renderer = world_.system<Renderer>();
  if (!renderer) return;
  if (!fixedScreen_)
    screenSize_ = {static_cast<float>(renderer->screenWidth()), static_cast<float>(renderer->screenHeight())};
  if (!overlayAdded_) {
    renderer->addOverlay([this](ScreenPainter& p) { drawSticks(p); });
    overlayAdded_ = true;
  }
}

void Input::drawSticks(ScreenPainter& painter) const {
  // The painter counts y down from the top.
  const float h = static_cast<float>(painter.height());
  for (const Joystick* s : sticks_) {
    const JoystickDefinition& d = s->definition();
    if (!d.visible) continue;
    const Vec2 base = s->baseCentre(), knob = s->knobCentre();
    const float r = s->radiusPixels();
    painter.fillCircle({base.x, h - base.y}, r, d.baseColor);
    painter.fillCircle({knob.x, h - knob.y}, r * input::settings::kStickKnobShare, d.knobColor);
  }
}

Input::~Input() = default;

void Input::beginFrame(float /*unscaledSeconds*/) {
  pointerEvents_.clear();
  keyEvents_.clear();
  script_.takeFrame(pointerEvents_, keyEvents_);
  connectRenderer();
  const bool readWindow = readWindow_ < 0 ? SdlEventSource::available() : readWindow_ > 0;
  if (readWindow) {
    // Polling writes into a copy, so a size fixed by setScreenSize is not overwritten.
    Vec2 polled = screenSize_;
    sdl_.poll(pointerEvents_, keyEvents_, polled);
    if (!fixedScreen_) screenSize_ = polled;
  }
  tracker_.beginFrame(pointerEvents_);
  keyboard_.beginFrame(keyEvents_);
  // A stick's handlers may switch sticks on or off: walk a copy.
  std::vector<Joystick*> sticks = sticks_;
  for (Joystick* s : sticks)
    if (std::find(sticks_.begin(), sticks_.end(), s) != sticks_.end()) s->update(*this);
}

void Input::addStick(Joystick* stick) {
  if (std::find(sticks_.begin(), sticks_.end(), stick) == sticks_.end()) sticks_.push_back(stick);
}

void Input::removeStick(Joystick* stick) { std::erase(sticks_, stick); }

bool Input::fingerTakenByStick(int fingerId, const Joystick* asking) const {
  for (const Joystick* s : sticks_)
    if (s != asking && s->heldByFinger() && s->fingerId() == fingerId) return true;
  return false;
}

}  // namespace platform
