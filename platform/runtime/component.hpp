#pragma once
// A component: one behaviour on a scene object. The world calls its hooks at fixed moments (see
// world.hpp for the order). Hooks that a component does not override cost one call: the default
// body marks the hook unused and the world skips it from then on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/delayed_call.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {

class SceneObject;
class Transform;
class World;
class Collider;
struct Contact;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  // The enabled switch. Switched-on / switched-off hooks run inside this call, on real changes of
  // (enabled and object active in the scene).
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the scene.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return !token_->alive; }

  // A handle that reads as missing once this component is destroyed.
  template <class T = Component>
  Ref<T> ref() {
    return Ref<T>(static_cast<T*>(this), token_);
  }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  // Delayed calls by name, on the game clock. They fire even when this component or its object is
  // switched off, and are dropped when the component is destroyed.
  // The call is kept without allocating when its captures are small (see DelayedCall).
  void invoke(std::string_view name, float delaySeconds, DelayedCall call);
  void invokeRepeating(std::string_view name, float firstDelay, float period, DelayedCall call);
  template <class T>
  void invoke(std::string_view name, float delaySeconds, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    invoke(name, delaySeconds, DelayedCall([self, method] { (self->*method)(); }));
  }
  template <class T>
  void invokeRepeating(std::string_view name, float firstDelay, float period, void (T::*method)()) {
    T* self = static_cast<T*>(this);
    invokeRepeating(name, firstDelay, period, DelayedCall([self, method] { (self->*method)(); }));
  }
  void cancelInvoke(std::string_view name);  // only calls of that name
  void cancelInvoke();                       // every call of this component
  bool isInvoking(std::string_view name) const;

  // Routines: run at once up to their first wait. They survive this component being switched off
  // and stop when the object leaves the active scene or the component is destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Lifecycle hooks.
  // Once, when the build that made it ends (switched on or not), its builder's fields set: the
  // place to make room it will need, so that using it later allocates nothing.
  virtual void onBuilt() {}
  virtual void onCreated() {}    // once, when the object is first active in the scene
  virtual void onEnabled() {}    // switched on (and after onCreated when it starts on)
  virtual void onStart() {}      // once, before the first step or frame hook
  virtual void onStep() { unusedHooks_ |= kStepHook; }             // each physics step
  virtual void onFrame() { unusedHooks_ |= kFrameHook; }           // each frame
  virtual void onLateFrame() { unusedHooks_ |= kLateFrameHook; }   // after every frame hook
  virtual void onDisabled() {}   // switched off (also before onDestroyed)
  virtual void onDestroyed() {}  // once, when destroyed

  // Contact hooks (after the physics step). They reach components whether switched on or not.
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactStay(const Contact&) { unusedHooks_ |= kContactStayHook; }
  virtual void onContactEnd(const Contact&) {}
  virtual void onTriggerBegin(Collider&) {}
  virtual void onTriggerStay(Collider&) { unusedHooks_ |= kTriggerStayHook; }
  virtual void onTriggerEnd(Collider&) {}

  // Visibility against the cameras, computed by the renderer for the sprites of objects that
  // hold a component overriding one of these.
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  // True for a component whose class overrides a visibility hook (known when it is added).
  bool watchesVisibility() const { return watchesVisibility_; }

  // For engine services (physics): a write to this object's or an ancestor's transform, and a
  // change of the object's layer. Only components that asked with listenToTransform get them.
  virtual void onTransformWritten() {}
  virtual void onLayerChanged() {}

  // Hook bookkeeping for the world.
  static constexpr uint32_t kStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kContactStayHook = 8,
                            kTriggerStayHook = 16;
  bool hookUnused(uint32_t hook) const { return (unusedHooks_ & hook) != 0; }
  // The number of this component's concrete class for look-ups by type (set when attached).
  uint32_t typeId() const { return typeId_; }

 protected:
  // Asks for onTransformWritten calls (physics components do, in their constructor or onCreated).
  void listenToTransform();

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  std::shared_ptr<LifeToken> token_;
  bool enabled_ = true;
  bool created_ = false;      // onCreated has run
  bool built_ = false;        // onBuilt has run
  bool started_ = false;      // onStart has run
  bool startPending_ = false; // queued for the next start pass
  bool liveHooks_ = false;    // switched-on hooks delivered (enabled, active, created)
  uint32_t unusedHooks_ = 0;
  uint32_t typeId_ = 0xFFFFFFFFu;
  bool watchesVisibility_ = false;
  uint64_t serial_ = 0;  // attach order across the world
};

}  // namespace platform
