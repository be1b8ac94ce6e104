#pragma once
// The tween system: changes a transform's position, rotation or scale, a colour or a plain value
// from its current value to a target over a time, along an easing curve.
//
// Rules the game relies on:
// - A new tween of the same object and property replaces the running one at once, without its
//   completion call; the new one starts from wherever the old one left the value (a pop-up hidden
//   and shown again grows back from its current size). Properties: position (world, local or
//   local x alike), rotation (to, by and about a point alike), scale, colour (colour and alpha
//   alike). Value tweens replace nothing.
// - Time counts from the moment a tween is made: one made during a frame gets nothing of that
//   frame's length, like the delayed calls and routines. The start value is read when the delay
//   has run out. Scaled tweens stand still under time scale 0; unscaled ones go on.
// - The completion call comes once, after the end value is written; it may start new tweens
//   (even on the same property) or cancel others.
// - A tween whose object or colour holder is destroyed is dropped without its completion call.
//   Tweens of switched-off objects keep running (their writes are harmless).
#include <functional>
#include <vector>

#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/system.hpp"
#include "platform/tween/colorable.hpp"
#include "platform/tween/tween_options.hpp"

namespace platform {

class Component;
class SceneObject;
class Transform;
class World;

class TweenSystem : public System {
 public:
  explicit TweenSystem(World& world) : world_(world) {}

  // ---- Position (seconds is the length of the movement, after the delay)
  TweenId moveTo(Transform& t, Vec3 worldPosition, float seconds, TweenOptions options = {});
  TweenId moveLocalTo(Transform& t, Vec3 localPosition, float seconds, TweenOptions options = {});
  TweenId moveLocalX(Transform& t, float localX, float seconds, TweenOptions options = {});  // y, z left free

  // ---- Scale (local)
  TweenId scaleTo(Transform& t, Vec3 localScale, float seconds, TweenOptions options = {});

  // ---- Rotation about z, degrees, not wrapped (0 to 270 turns three quarters counter-clockwise)
  TweenId rotateTo(Transform& t, float worldDegrees, float seconds, TweenOptions options = {});
  TweenId rotateLocalTo(Transform& t, float localDegrees, float seconds, TweenOptions options = {});
  // Turns by a relative angle; other writes to the rotation meanwhile are kept.
  TweenId rotateBy(Transform& t, float degrees, float seconds, TweenOptions options = {});
  // Turns by a relative angle about a fixed world point, moving the position along the arc.
  TweenId rotateAround(Transform& t, Vec2 worldPivot, float degrees, float seconds, TweenOptions options = {});

  // ---- Colour holders (sprites, UI images, texts, canvas groups); see colorable.hpp
  TweenId colorTo(Colorable& target, Color color, float seconds, TweenOptions options = {});
  TweenId alphaTo(Colorable& target, float alpha, float seconds, TweenOptions options = {});  // rgb kept

  // ---- A float from `from` to `to`, handed to onUpdate each frame; lives as long as `owner`.
  TweenId value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> onUpdate,
                TweenOptions options = {});

  // ---- Control; none of these calls completion
  void cancel(TweenId id);
  void cancel(SceneObject& object);  // every tween of this object (not its children)
  void cancelAll();
  bool isTweening(const SceneObject& object) const;
  bool isRunning(TweenId id) const;  // made, not yet completed, cancelled or replaced
  int runningCount() const;

  // System: runs the tweens once per frame.
  void frame(float seconds, float unscaledSeconds) override;

 private:
  enum class Kind { Move, MoveLocal, MoveLocalX, Scale, Rotate, RotateLocal, RotateBy, RotateAround, Color, Alpha, Value };
  enum class Property { None, Position, Rotation, Scale, Color };

  struct Active {
    TweenId id = 0;
    Kind kind = Kind::Value;
    Property property = Property::None;
    const void* target = nullptr;  // identity for the replace rule: the transform or the holder
    Ref<SceneObject> object;       // the object the tween belongs to
    Ref<Component> holder;         // colour tweens: the component that holds the colour
    Transform* transform = nullptr;
    Colorable* colorable = nullptr;
    TweenOptions options;
    long long duration = 0;        // microseconds, after the delay
    long long delay = 0;           // microseconds
    long long elapsed = 0;         // microseconds since it was made, delay included
    long long bornAt = 0;          // world unscaled clock (microseconds) when made
    bool started = false;          // delay over, start value read
    bool finished = false;         // completed, cancelled or replaced
    Vec3 fromVec, toVec;
    Color fromColor, toColor;
    float from = 0.0f, to = 0.0f;
    float applied = 0.0f;          // relative turns: the part of the angle already applied
    Vec2 pivot;
    std::function<void(float)> onUpdate;
  };

  TweenId add(Active tween);
  TweenId addTransformTween(Kind kind, Property property, Transform& t, float seconds, TweenOptions options);
  TweenId addColorTween(Kind kind, Colorable& target, float seconds, TweenOptions options);
  bool alive(const Active& a) const;
  void readStart(Active& a);
  void apply(size_t index, float eased);

  World& world_;
  std::vector<Active> tweens_;
  TweenId nextId_ = 1;
};

}  // namespace platform
