#pragma once
// An on-screen stick (the fight screen has two, left and right). A finger that goes down in the
// stick's screen area takes it: the base jumps under the finger (or stays at its rest point for a
// fixed stick) and dragging the knob gives a vector of length at most `maxLength`, in the drag's
// direction, reaching that length at `radiusFraction` of the screen height from the centre. The
// vector is exactly zero whenever no finger and no key holds the stick.
//
// On a desktop four keys drive the stick as well (the left one W A S D, the right one the arrows,
// so two players can share one keyboard): the held keys give a vector of length `maxLength` in
// their combined direction, and the stick counts as held while any of them is down. A finger wins
// over the keys while it holds the stick. Keys send no pointer events.
//
// The Input system brings sticks up to date at the start of each frame, before any step or frame
// hook, so game code reads this frame's values anywhere in the frame.
#include <string>

#include "platform/input/input_settings.hpp"
#include "platform/input/signal.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class Input;

enum class StickSide { Left, Right };

struct StickEvent {
  int fingerId = 0;
  Vec2 position;  // pixels, bottom-left origin: where the finger is
  Vec2 vector;    // the stick's vector after the event
};

struct JoystickDefinition {
  StickSide side = StickSide::Left;
  Vec2 areaMin{0.0f, 0.0f};   // screen area where a press takes the stick (fractions 0..1)
  Vec2 areaMax{0.5f, 1.0f};
  Vec2 rest{input::settings::kLeftStickRestX, input::settings::kStickRestY};  // base when not held (fractions)
  bool floating = true;       // the base jumps to the press point; false: it stays at `rest`
  float radiusFraction = input::settings::kStickRadiusFraction;  // knob travel, fraction of screen height
  float maxLength = input::settings::kStickMaxLength;            // longest vector reported
  std::string upKey{input::settings::kLeftStickUpKey};           // SDL key names; empty: no key
  std::string leftKey{input::settings::kLeftStickLeftKey};
  std::string downKey{input::settings::kLeftStickDownKey};
  std::string rightKey{input::settings::kLeftStickRightKey};
  bool visible = true;                      // drawn over the game
  Color baseColor{1.0f, 1.0f, 1.0f, 0.3f};  // the game recolours base and knob (team colours)
  Color knobColor{1.0f, 1.0f, 1.0f, 0.7f};

  // The two sticks of the fight screen: left half with W A S D, right half with the arrow keys.
  static JoystickDefinition left();
  static JoystickDefinition right();
};

class Joystick : public Component {
 public:
  explicit Joystick(JoystickDefinition definition = JoystickDefinition::left());
  ~Joystick() override;

  // ---- What the game reads
  Vec2 vector() const { return vector_; }  // length <= maxLength; exactly zero when released
  bool held() const { return touchFinger_ >= 0 || keysHeld_; }
  bool heldByFinger() const { return touchFinger_ >= 0; }
  int fingerId() const { return touchFinger_; }  // -1 when no finger holds it
  StickSide side() const { return def_.side; }

  // ---- Pointer events on the stick (keys send none). Release comes before end of drag.
  Signal<const StickEvent&> onPress;    // a finger took the stick
  Signal<const StickEvent&> onDrag;     // the finger moved
  Signal<const StickEvent&> onEndDrag;  // the finger that had moved let go
  Signal<const StickEvent&> onRelease;  // the finger let go (or the touch was cancelled)

  // ---- Drawing (pixels, bottom-left origin)
  Vec2 baseCentre() const { return heldByFinger() ? centre_ : restPixels(); }
  Vec2 knobCentre() const;
  float radiusPixels() const;
  JoystickDefinition& definition() { return def_; }
  const JoystickDefinition& definition() const { return def_; }

  // Called by the Input system at the start of each frame.
  void update(Input& input);

  void onEnabled() override;
  void onDisabled() override;

 private:
  Vec2 restPixels() const;
  Vec2 clampToLength(Vec2 v) const;
  Vec2 touchVector(Vec2 pixels) const;
  Vec2 keyVector(const Input& input, bool& anyHeld) const;
  void releaseFinger(Vec2 position);

  JoystickDefinition def_;
  Input* input_ = nullptr;
  Vec2 screen_{input::settings::kDefaultScreenWidth, input::settings::kDefaultScreenHeight};
  Vec2 vector_;
  Vec2 centre_;
  Vec2 fingerPosition_;
  int touchFinger_ = -1;
  bool dragged_ = false;
  bool keysHeld_ = false;
};

}  // namespace platform
