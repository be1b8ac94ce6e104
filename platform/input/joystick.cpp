/*
 * Turns a finger or four keys into a bounded vector, once per frame. Each update first follows or
 * releases the finger it holds, then looks for a new press if it is free, and reads the keys last.
 * Positions come in as pixels and are scaled by the screen size stored at the start of the update.
 * Enabling signs the stick on with the input system; disabling or destroying it signs it off, so
 * no pointer to it stays behind.
 */
#include "platform/input/joystick.hpp"

#include <cmath>

#include "platform/input/input.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace s = input::settings;

JoystickDefinition JoystickDefinition::left() { return JoystickDefinition{}; }

JoystickDefinition JoystickDefinition::right() {
  JoystickDefinition d;
  d.side = StickSide::Right;
  d.areaMin = {0.5f, 0.0f};
  d.areaMax = {1.0f, 1.0f};
  d.rest = {s::kRightStickRestX, s::kStickRestY};
  d.upKey = s::kRightStickUpKey;
  d.leftKey = s::kRightStickLeftKey;
  d.downKey = s::kRightStickDownKey;
  d.rightKey = s::kRightStickRightKey;
  return d;
}

Joystick::Joystick(JoystickDefinition definition) : def_(std::move(definition)) {}

Joystick::~Joystick() {
  if (input_) input_->removeStick(this);
}

void Joystick::onEnabled() {
  input_ = world().system<Input>();
  if (!input_) {
    log::warning(s::kLogNoInputSystem);
    return;
  }
  input_->addStick(this);
}

void Joystick::onDisabled() {
  // A stick switched off lets go at once and quietly: its owner switched it off on purpose.
  vector_ = {};
  touchFinger_ = -1;
  dragged_ = false;
  keysHeld_ = false;
  if (input_) input_->removeStick(this);
  input_ = nullptr;
}

Vec2 Joystick::restPixels() const { return {def_.rest.x * screen_.x, def_.rest.y * screen_.y}; }

float Joystick::radiusPixels() const { return def_.radiusFraction * screen_.y; }

Vec2 Joystick::knobCentre() const {
  if (def_.maxLength <= 0.0f) return baseCentre();
  // Inverse of the scaling in touchVector: with maxLength 0.25 on a 720 pixel high screen, a full
  // vector puts the knob 0.12 * 720 = 86.4 pixels from the base.
  return baseCentre() + vector_ * (radiusPixels() / def_.maxLength);
}

Vec2 Joystick::clampToLength(Vec2 v) const {
  float len = v.length();
  if (len <= def_.maxLength) return v;
  v = v * (def_.maxLength / len);
  // Rounding can leave the length a hair above the limit; the game relies on "at most".
  while (v.length() > def_.maxLength) v = v * 0.9999999f;
  return v;
}

Vec2 Joystick::touchVector(Vec2 pixels) const {
  const float r = radiusPixels();
  if (r <= 0.0f) return {};
  // With those same defaults, a finger 43.2 pixels from the centre gives length 0.125, and beyond
  // 86.4 pixels the length stays at 0.25.
  return clampToLength((pixels - centre_) * (def_.maxLength / r));
}

Vec2 Joystick::keyVector(const Input& input, bool& anyHeld) const {
  // A lone stick on screen (one human) also answers to the other stick's keys, so a single player
  // may use either hand's keys.
  const bool alone = input.stickCount() == 1;
  // The borrowed keys are the other side's defaults, not keys set on an actual second stick.
  static const JoystickDefinition kLeft = JoystickDefinition::left(), kRight = JoystickDefinition::right();
  const JoystickDefinition& other = def_.side == StickSide::Left ? kRight : kLeft;
  auto down = [&](const std::string& key, const std::string& otherKey) {
    return (!key.empty() && input.keyHeld(key)) || (alone && !otherKey.empty() && input.keyHeld(otherKey));
  };
  const bool up = down(def_.upKey, other.upKey), left = down(def_.leftKey, other.leftKey),
             dn = down(def_.downKey, other.downKey), right = down(def_.rightKey, other.rightKey);
  anyHeld = up || left || dn || right;
  Vec2 dir{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (dn ? 1.0f : 0.0f)};
  if (dir.x == 0.0f && dir.y == 0.0f) return {};  // opposite keys cancel: held, but no direction
  // Normalizing keeps diagonals no longer than straight directions: up and right together give
  // about 0.177 on each axis, length 0.25.
  return clampToLength(dir.normalized() * def_.maxLength);
}

void Joystick::releaseFinger(Vec2 position) {
  // The event and the drag flag are saved before the state is cleared, so handlers already see a
  // released stick yet still learn which finger it was.
  const StickEvent e{touchFinger_, position, {}};
  const bool dragged = dragged_;
  touchFinger_ = -1;
  dragged_ = false;
  vector_ = {};
  onRelease.emit(e);
  if (dragged) onEndDrag.emit(e);
}

void Joystick::update(Input& input) {
  screen_ = input.screenSize();
  if (touchFinger_ >= 0) {
    const Touch* t = input.touchByFinger(touchFinger_);
    if (!t) {
      // The touch is gone from the list, so the last position seen stands in for the release
      // point.
      releaseFinger(fingerPosition_);
    } else if (t->ending()) {
      releaseFinger(t->position);
    } else if (t->phase == TouchPhase::Moved) {
      fingerPosition_ = t->position;
      vector_ = touchVector(t->position);
      dragged_ = true;
      onDrag.emit({touchFinger_, t->position, vector_});
    }
  }
  // Tested afresh rather than as an else, so a stick released above can take another finger in the
  // same update.
  if (touchFinger_ < 0) {
    for (const Touch& t : input.touches()) {
      if (t.phase != TouchPhase::Began) continue;
      const Vec2 f{t.position.x / screen_.x, t.position.y / screen_.y};
      // The upper edges are excluded, so with the default areas a press at exactly half the width
      // belongs to the right stick alone.
      if (f.x < def_.areaMin.x || f.x >= def_.areaMax.x || f.y < def_.areaMin.y || f.y >= def_.areaMax.y) continue;
      if (input.touchTakenBefore(t.position) || input.fingerTakenByStick(t.fingerId, this)) continue;
      touchFinger_ = t.fingerId;
      fingerPosition_ = t.position;
      centre_ = def_.floating ? t.position : restPixels();
      // Zero for a floating stick, whose centre is the press point; a fixed stick can report a
      // direction from the press on.
      vector_ = touchVector(t.position);
      onPress.emit({touchFinger_, t.position, vector_});
      break;
    }
  }
  bool anyKey = false;
  const Vec2 keys = keyVector(input, anyKey);
  // Recorded even while a finger steers, so held() stays true if the finger lifts with a key still
  // down.
  keysHeld_ = anyKey;
  if (touchFinger_ < 0) vector_ = keys;
}

}  // namespace platform
