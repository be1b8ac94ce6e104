/*
 * Connects a component to its object and world: the enabled switch with its hooks, named delayed
 * calls, and routines. The world's services hold the calls and routines, filed under this
 * component's pointer so they can be cancelled by owner.
 */
#include "platform/runtime/component.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

Component::Component() : token_(std::make_shared<LifeToken>()) {}

// Handles share the token, so it outlives the component and tells them it is gone.
Component::~Component() { token_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return liveHooks_; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_) object_->world().noteStructureChange();
  // Outside an active object, or before creation, only the switch is stored and no hook runs.
  if (!created_ || destroyed() || !object_->activeInHierarchy()) return;
  if (on && !liveHooks_) {
    // Set before the hook, so code inside onEnabled() already sees the component as active.
    liveHooks_ = true;
    onEnabled();
    // onEnabled() may have switched the component off again; then no start is queued.
    if (liveHooks_) world().queueStart(*this);
  } else if (!on && liveHooks_) {
    liveHooks_ = false;
    onDisabled();
  }
}

void Component::invoke(std::string_view name, float delaySeconds, DelayedCall call) {
  World& w = world();
  w.delayedCalls().add(this, token_, name, w.timeMicros() + World::toMicros(delaySeconds), 0, std::move(call));
}

void Component::invokeRepeating(std::string_view name, float firstDelay, float period,
                                DelayedCall call) {
  World& w = world();
  int64_t periodMicros = World::toMicros(period);
  // A period that comes out as zero would be due again at the same instant, so one fixed step is
  // used instead.
  if (periodMicros <= 0) periodMicros = World::toMicros(w.fixedStep());  // never a loop in one pass
  w.delayedCalls().add(this, token_, name, w.timeMicros() + World::toMicros(firstDelay), periodMicros,
                       std::move(call));
}

void Component::cancelInvoke(std::string_view name) { world().delayedCalls().cancel(this, name); }
void Component::cancelInvoke() { world().delayedCalls().cancelAll(this); }
bool Component::isInvoking(std::string_view name) const {
  return object_->world().delayedCalls().pending(this, name);
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (destroyed() || !object_->activeInHierarchy()) return {};  // an inactive object runs none
  return world().startRoutineFor(this, routine.release());
}

void Component::stopRoutine(RoutineHandle handle) { world().routines().stop(handle); }
void Component::stopAllRoutines() { world().routines().stopOwnedBy(this); }

void Component::listenToTransform() { object_->addTransformListener(this); }

}  // namespace platform
