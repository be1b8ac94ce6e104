#include "platform/runtime/world.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime_settings.hpp"

namespace platform {

World::World() = default;

World::~World() {
  // Objects go first, with their hooks, so services can drop what they hold; then the services.
  for (auto& o : objects_)
    if (!o->destroyed() && !o->transform().parent()) destroyTree(*o);
  freeDestroyed();
  systems_.clear();
}

int64_t World::toMicros(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

void World::setFixedStep(float seconds) {
  if (seconds > 0.0f) fixedStep_ = seconds;
}

// ---- Objects

SceneObject* World::createObject(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextSerial_++));
  SceneObject* o = objects_.back().get();
  if (parent) o->transform().setParent(&parent->transform(), false);
  return o;
}

SceneObject* World::instantiate(const Template& t, Vec3 position, float rotation) {
  BuildScope scope(*this);
  SceneObject* root = createObject(t.name);
  root->madeBy_ = &t;
  t.build(*root);
  root->transform().setPose(position, rotation);
  return root;
}

SceneObject* World::instantiateUnder(const Template& t, SceneObject* parent, Vec3 localPosition,
                                     float localRotation) {
  BuildScope scope(*this);
  SceneObject* root = createObject(t.name, parent);
  root->madeBy_ = &t;
  t.build(*root);
  root->transform().setLocalPose(localPosition, localRotation);
  return root;
}

SceneObject* World::clone(SceneObject& original) {
  if (!original.madeBy_) {
    log::error(std::string(runtime_settings::kLogCannotClone) + original.name +
               std::string(runtime_settings::kLogNotFromTemplate));
    return nullptr;
  }
  BuildScope scope(*this);
  Transform* parent = original.transform().parent();
  SceneObject* copy = createObject(original.madeBy_->name, parent ? &parent->object() : nullptr);
  copy->madeBy_ = original.madeBy_;
  original.madeBy_->build(*copy);
  copy->name = original.name;
  copy->transform().setLocalPose(original.transform().localPosition(), original.transform().localRotation());
  copy->transform().setLocalScale(original.transform().localScale());
  copy->setActive(original.activeSelf());
  return copy;
}

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  // Hooks of what the build made, parents before children, components in the order they were added.
  // A hook may build more: that build wakes its own objects.
  std::vector<SceneObject*> queue;
  queue.swap(buildQueue_);
  std::sort(queue.begin(), queue.end(), [](SceneObject* a, SceneObject* b) { return a->serial() < b->serial(); });
  queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
  for (SceneObject* o : queue) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!o->activeInHierarchy()) break;
      wakeComponent(c);
    }
  }
}

void World::wakeComponent(Component& c) {
  if (c.destroyed()) return;
  if (!c.created_) {
    c.created_ = true;
    c.onCreated();
  }
  if (c.destroyed() || !c.enabled_ || c.liveHooks_ || !c.object_->activeInHierarchy()) return;
  c.liveHooks_ = true;
  c.onEnabled();
  if (c.liveHooks_) queueStart(c);
}

void World::wakeObject(SceneObject& o) {
  if (building()) {
    // Hooks wait for the build; children join through their own entries.
    buildQueue_.push_back(&o);
    for (Transform* child : o.transform().children())
      if (child->object().activeSelf()) wakeObject(child->object());
    return;
  }
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.activeInHierarchy() || o.destroyed()) return;  // a hook switched it off again
    wakeComponent(*o.components_[i]);
  }
  // Copy: a hook may reparent children.
  std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children)
    if (child->object().activeSelf() && child->object().activeInHierarchy()) wakeObject(child->object());
}

void World::putToSleep(SceneObject& o, bool destroying) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    routines_.stopOwnedBy(&c);
    if (c.liveHooks_) {
      c.liveHooks_ = false;
      c.onDisabled();
    }
  }
  std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children)
    if (destroying || child->object().activeSelf()) putToSleep(child->object(), destroying);
}

void World::queueStart(Component& c) {
  if (c.started_ || c.startPending_) return;
  c.startPending_ = true;
  pendingStarts_.push_back(&c);
}

void World::runPendingStarts() {
  // Components switched on during this pass join it.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    c->startPending_ = false;
    if (c->destroyed() || c->started_ || !c->liveHooks_) continue;  // queued again when switched on
    c->started_ = true;
    started_.push_back(c);
    c->onStart();
  }
  pendingStarts_.clear();
}

void World::destroy(SceneObject* object) {
  if (!object || object->destroyed()) return;
  object->transform().detachFromParent();
  destroyTree(*object);
}

void World::destroyTree(SceneObject& o) {
  // Switched-off hooks first (while the tree still stands), then destroyed hooks, children first.
  putToSleep(o, true);
  std::vector<Transform*> children = o.transform().children();
  for (Transform* child : children) destroyTree(child->object());
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed()) continue;
    delayedCalls_.cancelAll(&c);
    c.token_->alive = false;
    c.onDestroyed();
  }
  o.token_->alive = false;
  anyDestroyed_ = true;
}

void World::destroy(SceneObject* object, float delaySeconds) {
  if (!object || object->destroyed()) return;
  if (delaySeconds <= 0.0f) return destroy(object);
  Ref<SceneObject> target = object->ref();
  delayedCalls_.add(object, object->lifeToken(), runtime_settings::kDelayedDestroyName,
                    clock_ + toMicros(delaySeconds), 0, [this, target] { destroy(target.get()); });
}

void World::destroy(Component* component) {
  if (!component || component->destroyed()) return;
  routines_.stopOwnedBy(component);
  if (component->liveHooks_) {
    component->liveHooks_ = false;
    component->onDisabled();
  }
  delayedCalls_.cancelAll(component);
  component->token_->alive = false;
  component->onDestroyed();
  anyDestroyed_ = true;
}

void World::keepAcrossLoads(SceneObject* object) {
  if (!object) return;
  object->transform().root()->object().keptAcrossLoads_ = true;
}

void World::freeDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  auto deadComponent = [](Component* c) { return c->destroyed(); };
  started_.erase(std::remove_if(started_.begin(), started_.end(), deadComponent), started_.end());
  pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), deadComponent),
                       pendingStarts_.end());
  for (auto& o : objects_) {
    if (o->destroyed()) continue;
    auto& listeners = o->transformListeners_;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), deadComponent), listeners.end());
    auto& comps = o->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return c->destroyed(); }), comps.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed(); }),
                 objects_.end());
}

// ---- Finds

SceneObject* World::find(std::string_view name, bool includeInactive) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->name == name && (includeInactive || o->activeInHierarchy())) return o.get();
  return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// ---- Scenes

void World::registerScene(int number, std::string name, std::function<void(World&)> build) {
  for (auto& s : scenes_) {
    if (s.number == number) {
      s.name = std::move(name);
      s.build = std::move(build);
      return;
    }
  }
  scenes_.push_back({number, std::move(name), std::move(build)});
}

void World::loadScene(int number) {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].number == number) {
      pendingScene_ = static_cast<int>(i);
      return;
    }
  log::error(std::string(runtime_settings::kLogNoSceneNumber) + std::to_string(number));
}

bool World::hasScene(int number) const {
  for (const SceneInfo& scene : scenes_)
    if (scene.number == number) return true;
  return false;
}

void World::loadScene(std::string_view name) {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) {
      pendingScene_ = static_cast<int>(i);
      return;
    }
  log::error(std::string(runtime_settings::kLogNoSceneNamed) + std::string(name));
}

bool World::applyPendingLoad() {
  if (pendingScene_ < 0) return false;
  SceneInfo scene = scenes_[static_cast<size_t>(pendingScene_)];
  pendingScene_ = -1;
  performLoad(scene);
  return true;
}

void World::performLoad(const SceneInfo& scene) {
  for (auto& listener : loadListeners_) listener();
  for (auto& s : systems_) s->sceneUnloading();
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (!o.destroyed() && !o.transform().parent() && !o.keptAcrossLoads_) destroyTree(o);
  }
  freeDestroyed();
  scene_ = scene;
  BuildScope scope(*this);
  if (scene.build) scene.build(*this);
}

// ---- Time

void World::runHooks(uint32_t hook) {
  for (size_t i = 0; i < started_.size(); ++i) {
    Component* c = started_[i];
    if (!c->liveHooks_ || (c->unusedHooks_ & hook)) continue;
    switch (hook) {
      case Component::kStepHook: c->onStep(); break;
      case Component::kFrameHook: c->onFrame(); break;
      default: c->onLateFrame(); break;
    }
  }
}

void World::step() {
  inStep_ = true;
  runPendingStarts();
  runHooks(Component::kStepHook);
  clock_ += toMicros(fixedStep_);
  ++stepCount_;
  for (auto& s : systems_) s->step(fixedStep_);
  delayedCalls_.runDue(clock_);
  routines_.resumeStepPass();
  inStep_ = false;
}

void World::runFrame(float seconds) {
  if (!(seconds >= 0.0f)) seconds = 0.0f;
  unscaledFrameDelta_ = seconds;
  unscaledClock_ += toMicros(seconds);
  for (auto& s : systems_) s->beginFrame(seconds);

  float capped = std::min(seconds, maxCatchUp_);
  accumulator_ += toMicros(capped * timeScale_);
  while (timeScale_ > 0.0f) {
    int64_t stepMicros = toMicros(fixedStep_);
    if (stepMicros <= 0 || accumulator_ < stepMicros) break;
    step();
    accumulator_ -= std::max<int64_t>(stepMicros, 1);
  }
  if (timeScale_ <= 0.0f) accumulator_ = 0;

  frameDelta_ = capped * timeScale_;
  runPendingStarts();
  runHooks(Component::kFrameHook);
  routines_.resumeFramePass(clock_, unscaledClock_);
  for (auto& s : systems_) s->frame(frameDelta_, seconds);
  runHooks(Component::kLateFrameHook);
  for (auto& s : systems_) s->draw();
  endOfFrame();
  ++frameCount_;
}

void World::runFrames(int count, float seconds) {
  for (int i = 0; i < count; ++i) runFrame(seconds);
}

void World::endOfFrame() {
  for (auto& s : systems_) s->endFrame();
  freeDestroyed();
  applyPendingLoad();
}

}  // namespace platform
