#pragma once
// The world: every scene object, the game clock, the frame loop, scenes and engine services.
//
// One frame (runFrame), in this order:
//   1. services read input (beginFrame);
//   2. physics steps while the accumulator holds a whole step. Each step: pending starts; every
//      step hook; services step (moves, the solver, then the contact hooks of that step); the
//      delayed calls that have come due; routines waiting for the next step. The clock advances by
//      the step length (read after the step hooks, so a hook may change it for its own step) before
//      services step, so contact hooks and delayed calls see the step's end time;
//   3. pending starts, then every frame hook;
//   4. routines (time waits, next-frame waits, conditions);
//   5. services frame (tweens, particles), then every after-frame hook, then drawing;
//   6. objects destroyed this frame are freed; a requested scene load happens.
// Step, frame and after-frame hooks run in activation order: the order in which components started.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/runtime/component_list.hpp"
#include "platform/runtime/delayed_calls.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/routine_scheduler.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/system.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/type_match.hpp"

namespace platform {

struct SceneInfo {
  int number = -1;
  std::string name;
  std::function<void(World&)> build;  // creates the scene's objects
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Objects
  // A new empty object, active, at the origin (of its parent, when given).
  SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
  // A fresh tree from a template, at the top of the scene at a world pose...
  SceneObject* instantiate(const Template& t, Vec3 position = {}, float rotation = 0.0f);
  // ... or under a parent at a local pose. Created and switched-on hooks run before the return.
  SceneObject* instantiateUnder(const Template& t, SceneObject* parent, Vec3 localPosition = {},
                                float localRotation = 0.0f);
  // Re-runs the builder that made `original` and copies its pose, scale and active switch; returns
  // null (logged) for an object not made by a template.
  SceneObject* clone(SceneObject& original);
  // Destroys the object and its children now (no further hooks; freed at the end of the frame).
  void destroy(SceneObject* object);
  void destroy(SceneObject* object, float delaySeconds);
  void destroy(Component* component);
  // Keeps the object's whole tree across scene loads.
  void keepAcrossLoads(SceneObject* object);
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // While a builder runs, created and switched-on hooks wait until the outermost build returns.
  class BuildScope {
   public:
    explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
    ~BuildScope() { world_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  bool building() const { return buildDepth_ > 0; }
  // Moves on whenever the scene's shape changes: an object made, destroyed, switched on or off or
  // given a new parent, a component added, destroyed or switched on or off. Passes that derive
  // something from the hierarchy compare it to know whether theirs still stands.
  uint64_t structureRevision() const { return structureRevision_; }
  void noteStructureChange() { ++structureRevision_; }

  // ---- Finds: never an object marked for destruction; where several match, the oldest.
  SceneObject* find(std::string_view name, bool includeInactive = false) const;
  SceneObject* findWithTag(std::string_view tag) const;  // active objects only
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    for (Component* c : componentsOfType<T>().items())
      if (foundByType(*c, includeInactive)) return type_match::as<T>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : componentsOfType<T>().items())
      if (foundByType(*c, includeInactive)) out.push_back(type_match::as<T>(c));
    return out;
  }
  // Every component whose class overrides a visibility hook (the renderer follows their sprites).
  const ComponentList& visibilityWatchers() const;
  // Every component that is a T, kept by the world from the first request on (see ComponentList).
  template <class T>
  const ComponentList& componentsOfType() const {
    const uint32_t slot = type_match::slotOf<T>();
    if (slot < lists_.size() && lists_[slot]) return *lists_[slot];
    return makeList(slot, &type_match::is<T, Component>);
  }

  // ---- Scenes: loads happen at the end of the frame; several requests in one frame make one load.
  void registerScene(int number, std::string name, std::function<void(World&)> build);
  void loadScene(int number);
  bool hasScene(int number) const;  // a scene of that number is registered
  void loadScene(std::string_view name);
  // Runs a requested load now (start-up and tests); false when none was requested.
  bool applyPendingLoad();
  int sceneNumber() const { return scene_.number; }
  const std::string& sceneName() const { return scene_.name; }
  // Called before a load removes the objects (stores make their writes durable there).
  void addSceneLoadListener(std::function<void()> listener) { loadListeners_.push_back(std::move(listener)); }

  // ---- Engine services
  template <class T>
  T* addSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemCache_.clear();
    return raw;
  }
  // The first service that is a T, or null. Answers are remembered until a service is added.
  template <class T>
  T* system() const {
    const uint32_t slot = type_match::slotOf<T>();
    if (!tearingDown_ && slot < systemCache_.size() && systemCache_[slot].known)
      return static_cast<T*>(systemCache_[slot].found);
    T* found = nullptr;
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        found = t;
        break;
      }
    if (tearingDown_) return found;
    if (slot >= systemCache_.size()) systemCache_.resize(static_cast<size_t>(slot) + 1);
    systemCache_[slot] = {found, true};
    return found;
  }

  // ---- Time
  void runFrame(float seconds);             // one frame of the given real length
  void runFrames(int count, float seconds);
  void step();                              // exactly one physics step, no frame
  float time() const { return static_cast<float>(clock_ * 1e-6); }  // game clock, seconds
  int64_t timeMicros() const { return clock_; }
  float unscaledTime() const { return static_cast<float>(unscaledClock_ * 1e-6); }
  int64_t unscaledTimeMicros() const { return unscaledClock_; }
  // The step length inside a step or contact hook, the scaled frame length elsewhere.
  float deltaTime() const { return inStep_ ? fixedStep_ : frameDelta_; }
  float unscaledDeltaTime() const { return unscaledFrameDelta_; }
  float fixedStep() const { return fixedStep_; }
  void setFixedStep(float seconds);
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // The most game time one frame runs, at any time scale: at most maxCatchUp / fixedStep steps.
  float maxCatchUp() const { return maxCatchUp_; }
  void setMaxCatchUp(float seconds) { maxCatchUp_ = seconds; }
  int64_t frameCount() const { return frameCount_; }
  int64_t stepCount() const { return stepCount_; }
  bool inStep() const { return inStep_; }

  // ---- For components
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineScheduler& routines() { return routines_; }
  RoutineHandle startRoutineFor(Component* owner, Routine::Handle routine) {
    return routines_.start(*this, owner, routine);
  }
  static int64_t toMicros(float seconds);

 private:
  friend class SceneObject;
  friend class Component;
  friend class ObjectName;

  void endBuild();
  void indexName(SceneObject& o);
  void unindexName(SceneObject& o);
  bool foundByType(const Component& c, bool includeInactive) const;
  const ComponentList& makeList(uint32_t slot, bool (*matches)(const Component*, uint32_t)) const;
  const std::vector<ComponentList*>& listsHolding(const Component& c) const;
  void listComponent(Component& c);  // when attached
  void unlistDestroyed();
  void wakeObject(SceneObject& o);             // created + switched-on hooks of its components
  void wakeComponent(Component& c);
  void putToSleep(SceneObject& o, bool destroying);  // switched-off hooks, routines stop
  void queueStart(Component& c);
  void runPendingStarts();
  void runHooks(uint32_t hook);
  void destroyTree(SceneObject& o);
  // Calls f on each of o's children as they are now (a hook may reparent them meanwhile). The
  // snapshot lives on a stack kept by the world, so switching a parent on or off allocates
  // nothing once the stack has grown to the deepest tree.
  template <class F>
  void forEachChildAsNow(SceneObject& o, F&& f);
  void endOfFrame();
  void freeDestroyed();
  void performLoad(const SceneInfo& scene);

  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  // Name -> the objects of that name in creation order (freed and renamed ones leave it).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> byName_;
  std::vector<Component*> started_;                    // activation order
  std::vector<Component*> pendingStarts_;
  std::vector<SceneObject*> buildQueue_;
  uint64_t structureRevision_ = 0;
  std::vector<Transform*> childStack_;  // snapshots of forEachChildAsNow, nested calls on top
  std::vector<std::unique_ptr<System>> systems_;
  // Lists by type are made on first request, also from const finds.
  mutable std::vector<std::unique_ptr<ComponentList>> lists_;      // by type_match::slotOf
  mutable std::vector<std::vector<ComponentList*>> listsOfClass_;  // by concrete class number
  mutable std::vector<bool> listsOfClassKnown_;
  uint64_t nextComponentSerial_ = 0;
  struct CachedSystem {
    void* found = nullptr;
    bool known = false;
  };
  mutable std::vector<CachedSystem> systemCache_;  // by type_match::slotOf
  bool tearingDown_ = false;
  std::vector<SceneInfo> scenes_;
  std::vector<std::function<void()>> loadListeners_;
  SceneInfo scene_;
  int pendingScene_ = -1;  // index into scenes_
  int buildDepth_ = 0;
  bool anyDestroyed_ = false;
  std::vector<Component*> destroyedComponents_;  // this frame, freed at its end
  std::vector<SceneObject*> losingComponents_;   // scratch: live objects whose components go
  uint64_t oldestDestroyedSerial_ = UINT64_MAX;   // of the objects destroyed this frame
  uint64_t nextSerial_ = 0;

  DelayedCalls delayedCalls_;
  RoutineScheduler routines_;

  int64_t clock_ = 0;
  int64_t unscaledClock_ = 0;
  int64_t accumulator_ = 0;
  int64_t lastStepMicros_ = 0;
  float fixedStep_ = 0.02f;
  float timeScale_ = 1.0f;
  float maxCatchUp_ = 1.0f / 3.0f;
  float frameDelta_ = 0.0f;
  float unscaledFrameDelta_ = 0.0f;
  int64_t frameCount_ = 0;
  int64_t stepCount_ = 0;
  bool inStep_ = false;
};

}  // namespace platform
