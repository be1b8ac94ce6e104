/*
 * Runs timed changes of transforms, colours and plain floats from one list of active tweens. The
 * transform and colour makers fill an entry through a shared helper, add() ends a rival on the
 * same property and appends the entry, and the maker then writes the end value into it. frame()
 * advances each tween's time, reads the start value once the delay is over, writes the eased value
 * and calls completion. Cancelling and replacing just mark an entry finished; it leaves the list
 * at the end of frame(), so indexes hold while callbacks add or cancel tweens.
 */
#include "platform/tween/tween_system.hpp"

#include <algorithm>
#include <utility>

#include "platform/runtime/component.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_settings.hpp"

namespace platform {
namespace {

Vec3 lerp3(Vec3 a, Vec3 b, float t) { return {lerpf(a.x, b.x, t), lerpf(a.y, b.y, t), lerpf(a.z, b.z, t)}; }

}  // namespace

// ---- Making tweens

TweenId TweenSystem::add(Active tween) {
  // The replace rule: the newest tween of an object's property wins, the old one ends silently.
  if (tween.property != Property::None)
    for (Active& other : tweens_)
      if (!other.finished && other.property == tween.property && other.target == tween.target) other.finished = true;
  // Ids count up from 1, which leaves 0 free to mean that no tween was started.
  tween.id = nextId_++;
  // The unscaled clock also advances under time scale 0, so frame() can still tell a tween made in
  // this frame from an older one.
  tween.bornAt = world_.unscaledTimeMicros();
  tween.delay = World::toMicros(tween.options.delay);
  TweenId id = tween.id;
  tweens_.push_back(std::move(tween));
  return id;
}

TweenId TweenSystem::addTransformTween(Kind kind, Property property, Transform& t, float seconds,
                                       TweenOptions options) {
  Active a;
  a.kind = kind;
  a.property = property;
  a.target = &t;
  // The raw transform pointer cannot tell whether its object still exists; alive() tests this
  // reference before the pointer is used.
  a.object = t.object().ref();
  a.transform = &t;
  a.duration = World::toMicros(seconds);
  a.options = std::move(options);
  return add(std::move(a));
}

TweenId TweenSystem::addColorTween(Kind kind, Colorable& target, float seconds, TweenOptions options) {
  // The cast finds the component behind the colour interface, because its references are what
  // later show that the target is gone.
  auto* holder = dynamic_cast<Component*>(&target);
  if (!holder) {
    log::error(tween_settings::kColorTargetNotComponent);
    return 0;
  }
  Active a;
  a.kind = kind;
  a.property = Property::Color;
  a.target = &target;
  a.object = holder->object().ref();
  a.holder = holder->ref();
  a.colorable = &target;
  a.duration = World::toMicros(seconds);
  a.options = std::move(options);
  return add(std::move(a));
}

TweenId TweenSystem::moveTo(Transform& t, Vec3 worldPosition, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::Move, Property::Position, t, seconds, std::move(options));
  // add() appends, so the last entry is the tween just made. The end value must be set before
  // another tween is added.
  tweens_.back().toVec = worldPosition;
  return id;
}

TweenId TweenSystem::moveLocalTo(Transform& t, Vec3 localPosition, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::MoveLocal, Property::Position, t, seconds, std::move(options));
  tweens_.back().toVec = localPosition;
  return id;
}

// Shares the position property with moveTo and moveLocalTo, so they replace one another although
// this one animates x alone.
TweenId TweenSystem::moveLocalX(Transform& t, float localX, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::MoveLocalX, Property::Position, t, seconds, std::move(options));
  tweens_.back().to = localX;
  return id;
}

TweenId TweenSystem::scaleTo(Transform& t, Vec3 localScale, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::Scale, Property::Scale, t, seconds, std::move(options));
  tweens_.back().toVec = localScale;
  return id;
}

// Angles are interpolated as plain numbers, without seeking the shorter way: a start of 350 and a
// target of 10 turn back through 340 degrees.
TweenId TweenSystem::rotateTo(Transform& t, float worldDegrees, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::Rotate, Property::Rotation, t, seconds, std::move(options));
  tweens_.back().to = worldDegrees;
  return id;
}

TweenId TweenSystem::rotateLocalTo(Transform& t, float localDegrees, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::RotateLocal, Property::Rotation, t, seconds, std::move(options));
  tweens_.back().to = localDegrees;
  return id;
}

TweenId TweenSystem::rotateBy(Transform& t, float degrees, float seconds, TweenOptions options) {
  TweenId id = addTransformTween(Kind::RotateBy, Property::Rotation, t, seconds, std::move(options));
  tweens_.back().to = degrees;
  return id;
}

TweenId TweenSystem::rotateAround(Transform& t, Vec2 worldPivot, float degrees, float seconds,
                                  TweenOptions options) {
  TweenId id = addTransformTween(Kind::RotateAround, Property::Rotation, t, seconds, std::move(options));
  tweens_.back().to = degrees;
  tweens_.back().pivot = worldPivot;
  return id;
}

TweenId TweenSystem::colorTo(Colorable& target, Color color, float seconds, TweenOptions options) {
  TweenId id = addColorTween(Kind::Color, target, seconds, std::move(options));
  // With id 0 nothing was appended: the last entry would be another tween, or the list could be
  // empty.
  if (id) tweens_.back().toColor = color;
  return id;
}

TweenId TweenSystem::alphaTo(Colorable& target, float alpha, float seconds, TweenOptions options) {
  TweenId id = addColorTween(Kind::Alpha, target, seconds, std::move(options));
  if (id) tweens_.back().to = alpha;
  return id;
}

TweenId TweenSystem::value(SceneObject& owner, float from, float to, float seconds,
                           std::function<void(float)> onUpdate, TweenOptions options) {
  // The property stays None, so add() skips the replace rule. Without that, value tweens would
  // replace each other, as they all share the null target.
  Active a;
  a.kind = Kind::Value;
  a.object = owner.ref();
  a.from = from;
  a.to = to;
  a.onUpdate = std::move(onUpdate);
  a.duration = World::toMicros(seconds);
  a.options = std::move(options);
  return add(std::move(a));
}

// ---- Control

void TweenSystem::cancel(TweenId id) {
  // Marks instead of erasing, because a callback may cancel while frame() is walking the list. Id
  // 0 matches nothing.
  for (Active& a : tweens_)
    if (a.id == id) a.finished = true;
}

void TweenSystem::cancel(SceneObject& object) {
  for (Active& a : tweens_)
    if (a.object.rawPointer() == &object) a.finished = true;
}

void TweenSystem::cancelAll() {
  for (Active& a : tweens_) a.finished = true;
}

bool TweenSystem::isTweening(const SceneObject& object) const {
  // A destroyed target is marked finished only when frame() next reaches it, so alive() is asked
  // here too. Tweens still waiting out their delay count as well.
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Active& a) {
    return !a.finished && alive(a) && a.object.rawPointer() == &object;
  });
}

bool TweenSystem::isRunning(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Active& a) { return a.id == id && !a.finished && alive(a); });
}

int TweenSystem::runningCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const Active& a) { return !a.finished && alive(a); }));
}

// ---- Running

bool TweenSystem::alive(const Active& a) const {
  if (!a.object) return false;
  // A colour component can be destroyed while its object stays, so colour tweens need both
  // references.
  return a.property != Property::Color || static_cast<bool>(a.holder);
}

// Runs once per tween, on the first frame past the delay and before the first apply(), so changes
// made to the target during the delay become part of the start value.
void TweenSystem::readStart(Active& a) {
  switch (a.kind) {
    case Kind::Move: a.fromVec = a.transform->position(); break;
    case Kind::MoveLocal: a.fromVec = a.transform->localPosition(); break;
    case Kind::MoveLocalX: a.from = a.transform->localPosition().x; break;
    case Kind::Scale: a.fromVec = a.transform->localScale(); break;
    case Kind::Rotate: a.from = a.transform->rotation(); break;
    case Kind::RotateLocal: a.from = a.transform->localRotation(); break;
    case Kind::RotateBy:
    case Kind::RotateAround: a.applied = 0.0f; break;
    case Kind::Color: a.fromColor = a.colorable->tweenColor(); break;
    case Kind::Alpha: a.from = a.colorable->tweenColor().a; break;
    case Kind::Value: break;
  }
}

void TweenSystem::apply(size_t index, float eased) {
  Active& a = tweens_[index];
  switch (a.kind) {
    case Kind::Move: a.transform->setPosition(lerp3(a.fromVec, a.toVec, eased)); break;
    case Kind::MoveLocal: a.transform->setLocalPosition(lerp3(a.fromVec, a.toVec, eased)); break;
    case Kind::MoveLocalX: {
      // Read afresh each time, so that y and z written by other code are kept.
      Vec3 p = a.transform->localPosition();
      p.x = lerpf(a.from, a.to, eased);
      a.transform->setLocalPosition(p);
      break;
    }
    case Kind::Scale: a.transform->setLocalScale(lerp3(a.fromVec, a.toVec, eased)); break;
    case Kind::Rotate: a.transform->setRotation(lerpf(a.from, a.to, eased)); break;
    case Kind::RotateLocal: a.transform->setLocalRotation(lerpf(a.from, a.to, eased)); break;
    case Kind::RotateBy:
    case Kind::RotateAround: {
      // Only the growth since the last frame is applied, so other turns meanwhile add up.
      float delta = a.to * eased - a.applied;
      // With to at 90, eased values of 0.25 and then 0.5 turn by 22.5 each. When a curve falls
      // back after overshooting, delta changes sign, and at eased 1 the parts sum to the full
      // angle.
      a.applied += delta;
      if (a.kind == Kind::RotateBy) a.transform->setLocalRotation(a.transform->localRotation() + delta);
      else a.transform->rotateAround(a.pivot, delta);
      break;
    }
    case Kind::Color: a.colorable->setTweenColor(Color::lerp(a.fromColor, a.toColor, eased)); break;
    case Kind::Alpha: {
      // Only alpha is replaced; rgb is read back so that colour changes from elsewhere survive.
      Color c = a.colorable->tweenColor();
      c.a = lerpf(a.from, a.to, eased);
      a.colorable->setTweenColor(c);
      break;
    }
    case Kind::Value: {
      // The call may start tweens and so move the list: call a local copy of the function.
      auto update = std::move(a.onUpdate);
      // Computed before the call, since the reference a may dangle after it.
      float v = lerpf(a.from, a.to, eased);
      if (update) update(v);
      // Returned by index for the next frame, as the call may have moved the list's storage.
      tweens_[index].onUpdate = std::move(update);
      break;
    }
  }
}

void TweenSystem::frame(float seconds, float unscaledSeconds) {
  const long long now = world_.unscaledTimeMicros();
  const long long scaledStep = World::toMicros(seconds);
  const long long unscaledStep = World::toMicros(unscaledSeconds);
  // Tweens made by the calls below wait for the next frame: only those present now run.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Active& a = tweens_[i];
    if (a.finished) continue;
    if (!alive(a)) {
      a.finished = true;
      continue;
    }
    // A tween made at this same clock reading gains no time, but without a delay it already starts
    // below.
    if (a.bornAt != now) a.elapsed += a.options.unscaledTime ? unscaledStep : scaledStep;
    if (a.elapsed < a.delay) continue;
    if (!a.started) {
      readStart(a);
      a.started = true;
    }
    // With a delay of 0.5 s and a duration of 1 s, 750000 elapsed microseconds give a run of
    // 250000 and a progress of 0.25. A duration of zero or less jumps to 1 and so avoids the
    // division.
    long long run = a.elapsed - a.delay;
    float progress = (a.duration <= 0 || run >= a.duration)
                         ? 1.0f
                         : static_cast<float>(static_cast<double>(run) / static_cast<double>(a.duration));
    // A value callback can grow the list here, so the code below reaches the entry through i and
    // no longer through a.
    apply(i, ease(a.options.ease, progress));
    // The update callback may have cancelled this very tween, in which case completion is skipped.
    if (progress >= 1.0f && !tweens_[i].finished) {
      // Set before the completion call, so that inside it isRunning() is already false for this
      // id.
      tweens_[i].finished = true;
      // Moved into a local because the call may add tweens and relocate the entry while the
      // function is still running.
      auto done = std::move(tweens_[i].options.onComplete);
      if (done) done();
    }
  }
  std::erase_if(tweens_, [](const Active& a) { return a.finished; });
}

}  // namespace platform
