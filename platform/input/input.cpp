#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/input/input_settings.hpp"
#include "platform/input/joystick.hpp"

namespace platform {

Input::Input() : screenSize_{input::settings::kDefaultScreenWidth, input::settings::kDefaultScreenHeight} {}

Input::~Input() = default;

void Input::beginFrame(float /*unscaledSeconds*/) {
  pointerEvents_.clear();
  keyEvents_.clear();
  script_.takeFrame(pointerEvents_, keyEvents_);
  const bool readWindow = readWindow_ < 0 ? SdlEventSource::available() : readWindow_ > 0;
  if (readWindow) sdl_.poll(pointerEvents_, keyEvents_, screenSize_);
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
