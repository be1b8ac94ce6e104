/*
 * Carries scene objects and components from creation through their hooks to deferred freeing, and
 * drives the step and frame loop over them. Waking runs created and enabled hooks and queues
 * starts; inside a BuildScope it waits until the outermost scope ends. Destroying runs the last
 * hooks, clears life tokens and records pointers, while the memory stays until freeDestroyed,
 * which endOfFrame, performLoad and the destructor call. objects_, the type lists and the name
 * lists all keep creation order, so removal from the first two can start at a binary-searched
 * place.
 */
#include "platform/runtime/world.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime_settings.hpp"

namespace platform {

World::World() {
  started_.reserve(runtime_settings::kReservedStartedComponents);
  pendingStarts_.reserve(runtime_settings::kReservedStartedComponents);
  childStack_.reserve(runtime_settings::kReservedChildSnapshots);
}

World::~World() {
  // Objects go first, with their hooks, so services can drop what they hold; then the services.
  for (auto& o : objects_)
    if (!o->destroyed() && !o->transform().parent()) destroyTree(*o);
  freeDestroyed();
  // From here system() neither reads nor fills the cache, so no remembered pointer outlives its
  // service.
  tearingDown_ = true;
  systemCache_.clear();
  systems_.clear();
}

// Rounds to the nearest microsecond in double: 0.02f gives 20000. Zero, negative and NaN all fail
// the comparison and give 0.
int64_t World::toMicros(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

void World::setFixedStep(float seconds) {
  if (seconds > 0.0f) fixedStep_ = seconds;
}

// ---- Objects

SceneObject* World::createObject(std::string name, SceneObject* parent) {
  // Serials only grow and new objects are appended, so objects_ stays sorted by serial; the binary
  // search in freeDestroyed relies on that.
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), nextSerial_++));
  SceneObject* o = objects_.back().get();
  noteStructureChange();
  indexName(*o);
  if (parent) o->transform().setParent(&parent->transform(), false);
  return o;
}

SceneObject* World::instantiate(const Template& t, Vec3 position, float rotation) {
  BuildScope scope(*this);
  SceneObject* root = createObject(t.name);
  root->madeBy_ = &t;
  t.build(*root);
  // Replaces whatever root pose the builder set. The scope closes after this, so the hooks already
  // see the final pose.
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

// Re-running the builder means that components or children added to the original since it was made
// are not carried over.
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
  // Only the outermost scope goes on: with two nested, the first end takes the count from 2 to 1
  // and returns, the second reaches 0 and runs the hooks.
  if (--buildDepth_ > 0) return;
  // Hooks of what the build made, parents before children, components in the order they were added.
  // A hook may build more: that build wakes its own objects.
  std::vector<SceneObject*> queue;
  // Swapped out, so a build started by a hook below fills an empty queue instead of changing the
  // one being walked.
  queue.swap(buildQueue_);
  // Sorting by serial also brings duplicates together for unique: wakeObject can queue a child
  // both by itself and through its parent.
  std::sort(queue.begin(), queue.end(), [](SceneObject* a, SceneObject* b) { return a->serial() < b->serial(); });
  queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
  // onBuilt runs on all queued objects before the second loop wakes one, so created and enabled
  // hooks find the whole build finished.
  for (SceneObject* o : queue) {
    // Room for every component that may listen to the transform: waking it allocates nothing.
    o->transformListeners_.reserve(o->components_.size());
    // The size is read again each turn because a hook may add components to this object.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.built_ || c.destroyed()) continue;
      c.built_ = true;
      c.onBuilt();
    }
  }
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
  // The flag is set before the hook, so waking the component again from inside onCreated does not
  // run it twice.
  if (!c.created_) {
    c.created_ = true;
    c.onCreated();
  }
  // Read after onCreated, which may have destroyed or disabled the component. A disabled component
  // is therefore created but not enabled, and one that is already live is left alone.
  if (c.destroyed() || !c.enabled_ || c.liveHooks_ || !c.object_->activeInHierarchy()) return;
  c.liveHooks_ = true;
  c.onEnabled();
  if (c.liveHooks_) queueStart(c);
}

template <class F>
void World::forEachChildAsNow(SceneObject& o, F&& f) {
  const std::vector<Transform*>& children = o.transform().children();
  // With 5 entries already on the stack and two children, this call walks slots 5 and 6 and then
  // cuts the stack back to 5.
  const size_t base = childStack_.size();
  childStack_.insert(childStack_.end(), children.begin(), children.end());
  const size_t end = childStack_.size();
  // Indices: nested calls push above `end` (the stack may move) and pop back to it.
  for (size_t i = base; i < end; ++i) f(childStack_[i]->object());
  childStack_.resize(base);
}

void World::wakeObject(SceneObject& o) {
  if (building()) {
    // Hooks wait for the build; children join through their own entries.
    buildQueue_.push_back(&o);
    // Walked without a snapshot: queuing runs no hooks, so the list of children cannot change
    // here.
    for (Transform* child : o.transform().children())
      if (child->object().activeSelf()) wakeObject(child->object());
    return;
  }
  for (size_t i = 0; i < o.components_.size(); ++i) {
    if (!o.activeInHierarchy() || o.destroyed()) return;  // a hook switched it off again
    wakeComponent(*o.components_[i]);
  }
  // An earlier hook may have switched off part of the tree, so both the child's own switch and its
  // whole chain are checked just before waking it.
  forEachChildAsNow(o, [this](SceneObject& child) {
    if (child.activeSelf() && child.activeInHierarchy()) wakeObject(child);
  });
}

void World::putToSleep(SceneObject& o, bool destroying) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    routines_.stopOwnedBy(&c);
    if (c.liveHooks_) {
      // Cleared before the hook, so a nested call cannot send onDisabled twice and runHooks
      // already skips the component.
      c.liveHooks_ = false;
      c.onDisabled();
    }
  }
  // A plain switch-off leaves out children that are switched off themselves; destroying visits
  // them too, so their routines stop as well.
  forEachChildAsNow(o, [this, destroying](SceneObject& child) {
    if (destroying || child.activeSelf()) putToSleep(child, destroying);
  });
}

void World::queueStart(Component& c) {
  // A component switched off and on again before its start has run stays in the queue once, and
  // one that has started is not queued again.
  if (c.started_ || c.startPending_) return;
  c.startPending_ = true;
  pendingStarts_.push_back(&c);
}

void World::runPendingStarts() {
  // Components switched on during this pass join it.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    // Cleared even when the component is skipped below, otherwise queueStart would refuse it when
    // it is switched on later.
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
  // Only the top of the tree is detached; descendants stay linked to it while their hooks run.
  object->transform().detachFromParent();
  destroyTree(*object);
}

void World::destroyTree(SceneObject& o) {
  // Switched-off hooks first (while the tree still stands), then destroyed hooks, children first.
  putToSleep(o, true);
  forEachChildAsNow(o, [this](SceneObject& child) { destroyTree(child); });
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyed()) continue;
    delayedCalls_.cancelAll(&c);
    // Marked dead and recorded before the hook, so a destroy call made from inside onDestroyed
    // returns at once.
    c.token_->alive = false;
    destroyedComponents_.push_back(&c);
    c.onDestroyed();
  }
  o.token_->alive = false;
  noteStructureChange();
  // Keeps the lowest serial: once 12 and then 7 are destroyed, freeDestroyed starts at 7 and does
  // not visit older objects.
  oldestDestroyedSerial_ = std::min(oldestDestroyedSerial_, o.serial());
  anyDestroyed_ = true;
}

void World::destroy(SceneObject* object, float delaySeconds) {
  if (!object || object->destroyed()) return;
  if (delaySeconds <= 0.0f) return destroy(object);
  // The call holds a Ref instead of the bare pointer, since the object may be destroyed and freed
  // before the delay is over.
  Ref<SceneObject> target = object->ref();
  // Due times are on the game clock: 1.5 seconds asked for at 2000000 comes due at 3500000.
  // Delayed calls run in step(), so while runFrame makes no steps, as at time scale 0, the object
  // stays.
  delayedCalls_.add(object, object->lifeToken(), runtime_settings::kDelayedDestroyName,
                    clock_ + toMicros(delaySeconds), 0, [this, target] { destroy(target.get()); });
}

// Follows the order of destroyTree for a single component. The object lives on, and freeDestroyed
// later takes the component out of it.
void World::destroy(Component* component) {
  if (!component || component->destroyed()) return;
  routines_.stopOwnedBy(component);
  if (component->liveHooks_) {
    component->liveHooks_ = false;
    component->onDisabled();
  }
  delayedCalls_.cancelAll(component);
  component->token_->alive = false;
  noteStructureChange();
  destroyedComponents_.push_back(component);
  component->onDestroyed();
  anyDestroyed_ = true;
}

void World::keepAcrossLoads(SceneObject* object) {
  if (!object) return;
  // The flag goes on the root because performLoad tests roots only. A kept object that is later
  // moved under an unkept root is destroyed with that root.
  object->transform().root()->object().keptAcrossLoads_ = true;
}

void World::freeDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  // Only what was destroyed this frame is visited; the lists below are compacted once each.
  auto deadComponent = [](Component* c) { return c->destroyed(); };
  unlistDestroyed();  // first: it reads the destroyed components, which the loop below frees
  bool startedDied = false;
  losingComponents_.clear();
  for (Component* c : destroyedComponents_) {
    startedDied = startedDied || c->started_ || c->startPending_;
    if (!c->object_->destroyed()) losingComponents_.push_back(c->object_);  // else freed with it below
  }
  // These two lists are scanned only when a dead component stood in one of them. The scan reads
  // the components, so it has to come before they are freed below.
  if (startedDied) {
    started_.erase(std::remove_if(started_.begin(), started_.end(), deadComponent), started_.end());
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), deadComponent),
                         pendingStarts_.end());
  }
  destroyedComponents_.clear();
  // Frees the components; an object listed twice finds nothing left the second time.
  for (SceneObject* o : losingComponents_) {
    auto& listeners = o->transformListeners_;
    // Listeners point at components owned by comps, so the dead ones leave this list before comps
    // frees them.
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), deadComponent), listeners.end());
    auto& comps = o->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& k) { return k->destroyed(); }), comps.end());
  }
  if (oldestDestroyedSerial_ != UINT64_MAX) {
    // Objects are in creation order: start at the oldest one destroyed.
    auto first = std::lower_bound(objects_.begin(), objects_.end(), oldestDestroyedSerial_,
                                  [](const auto& o, uint64_t serial) { return o->serial() < serial; });
    objects_.erase(std::remove_if(first, objects_.end(),
                                  [this](auto& o) {
                                    if (!o->destroyed()) return false;
                                    // remove_if tests each object once, before its pointer is
                                    // overwritten, so the object still exists while its name entry
                                    // is removed.
                                    unindexName(*o);
                                    return true;
                                  }),
                   objects_.end());
    oldestDestroyedSerial_ = UINT64_MAX;
  }
}

// ---- Lists by type

bool World::foundByType(const Component& c, bool includeInactive) const {
  // Type lists hold destroyed components until the end of the frame, so finds have to filter them
  // out.
  if (c.destroyed() || c.object_->destroyed()) return false;
  return includeInactive || c.object_->activeInHierarchy();
}

namespace {
struct VisibilityWatchersList {};  // the slot of that list
bool watchesVisibility(const Component* c, uint32_t) { return c->watchesVisibility(); }
}  // namespace

const ComponentList& World::visibilityWatchers() const {
  // The empty tag type gives this list its own slot, so it is filled and compacted by the same
  // code as the lists by type.
  const uint32_t slot = type_match::slotOf<VisibilityWatchersList>();
  if (slot < lists_.size() && lists_[slot]) return *lists_[slot];
  return makeList(slot, &watchesVisibility);
}

const ComponentList& World::makeList(uint32_t slot, bool (*matches)(const Component*, uint32_t)) const {
  if (slot >= lists_.size()) lists_.resize(static_cast<size_t>(slot) + 1);
  // Held by pointer, so a list keeps its address when lists_ grows for a higher slot; returned
  // references and the entries of listsOfClass_ depend on it.
  lists_[slot] = std::make_unique<ComponentList>();
  ComponentList& list = *lists_[slot];
  list.matches_ = matches;
  // The one walk over everything: components that are already there, in creation order.
  for (auto& o : objects_) {
    if (o->destroyed()) continue;
    for (auto& c : o->components_)
      if (!c->destroyed() && matches(c.get(), c->typeId())) list.items_.push_back(c.get());
  }
  // The remembered answers per class do not know the new list, so they are dropped and asked again
  // on demand.
  listsOfClass_.clear();
  listsOfClassKnown_.clear();
  return list;
}

const std::vector<ComponentList*>& World::listsHolding(const Component& c) const {
  const uint32_t id = c.typeId();
  if (id >= listsOfClass_.size()) {
    listsOfClass_.resize(static_cast<size_t>(id) + 1);
    listsOfClassKnown_.resize(static_cast<size_t>(id) + 1, false);
  }
  if (!listsOfClassKnown_[id]) {
    // The first component seen of a class settles the answer for that class number, so a predicate
    // must depend on the class alone and not on the instance's state.
    listsOfClassKnown_[id] = true;
    for (auto& list : lists_)
      if (list && list->matches_(&c, id)) listsOfClass_[id].push_back(list.get());
  }
  return listsOfClass_[id];
}

void World::listComponent(Component& c) {
  c.serial_ = nextComponentSerial_++;
  for (ComponentList* list : listsHolding(c)) {
    auto& items = list->items_;
    ++list->version_;
    const uint64_t objectSerial = c.object_->serial();
    // With entries of objects 3, 5 and 8, a component of object 8 or 9 is appended, while one of
    // object 5 goes between 5 and 8.
    if (items.empty() || items.back()->object_->serial() <= objectSerial) {
      items.push_back(&c);
      continue;
    }
    // Added to an older object: after that object's other components, before newer objects.
    auto at = std::upper_bound(items.begin(), items.end(), objectSerial,
                               [](uint64_t serial, const Component* k) { return serial < k->object_->serial(); });
    items.insert(at, &c);
  }
}

void World::unlistDestroyed() {
  for (Component* c : destroyedComponents_)
    for (ComponentList* list : listsHolding(*c)) {
      list->holdsDestroyed_ = true;
      list->oldestDestroyed_ = std::min(list->oldestDestroyed_, c->object_->serial());
    }
  for (auto& list : lists_) {
    if (!list || !list->holdsDestroyed_) continue;
    auto& items = list->items_;
    // Entries are in object order: start at the oldest object that lost one.
    auto first = std::lower_bound(items.begin(), items.end(), list->oldestDestroyed_,
                                  [](const Component* k, uint64_t serial) { return k->object_->serial() < serial; });
    list->holdsDestroyed_ = false;
    list->oldestDestroyed_ = UINT64_MAX;
    // A list made after the component died never held it, since makeList leaves out the dead; then
    // nothing is removed and the version stays.
    const size_t before = items.size();
    items.erase(std::remove_if(first, items.end(), [](Component* k) { return k->destroyed(); }), items.end());
    if (items.size() != before) ++list->version_;
  }
}

// ---- Finds

void World::indexName(SceneObject& o) {
  auto it = byName_.find(std::string_view(o.name));
  if (it == byName_.end()) it = byName_.emplace(std::string(o.name), std::vector<SceneObject*>{}).first;
  std::vector<SceneObject*>& list = it->second;
  // Creation order; a new object goes last, a renamed one where its age puts it.
  auto at = list.end();
  while (at != list.begin() && (*(at - 1))->serial() > o.serial()) --at;
  // With serials 2, 6 and 9 in the list, a renamed object 4 steps back past 9 and 6 and lands
  // after 2.
  list.insert(at, &o);
}

void World::unindexName(SceneObject& o) {
  // Looks under the object's current name, so a rename must call this before the name changes.
  auto it = byName_.find(std::string_view(o.name));
  if (it == byName_.end()) return;
  std::vector<SceneObject*>& list = it->second;
  // Most objects that go are recent: look from the back.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i] == &o) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

SceneObject* World::find(std::string_view name, bool includeInactive) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (SceneObject* o : it->second)
    if (!o->destroyed() && (includeInactive || o->activeInHierarchy())) return o;
  return nullptr;
}

// Tags have no index, so this walks all objects from the oldest on.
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
  // A known number is replaced in place, so a pendingScene_ index that is already set still points
  // at the same entry.
  for (auto& s : scenes_) {
    if (s.number == number) {
      s.name = std::move(name);
      s.build = std::move(build);
      return;
    }
  }
  scenes_.push_back({number, std::move(name), std::move(build)});
}

// Only records the request. A later one in the same frame replaces it, and an unknown number is
// logged and leaves an earlier request standing.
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
  // Copied, because the builder may register scenes and so move the entries of scenes_ during the
  // load.
  SceneInfo scene = scenes_[static_cast<size_t>(pendingScene_)];
  // Reset before the load, so a request made by the new scene's builder or hooks is kept for the
  // next load.
  pendingScene_ = -1;
  performLoad(scene);
  return true;
}

void World::performLoad(const SceneInfo& scene) {
  for (auto& listener : loadListeners_) listener();
  for (auto& s : systems_) s->sceneUnloading();
  // Walked by index because destroy hooks may create objects; these land at the end and the same
  // loop reaches them.
  for (size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    if (!o.destroyed() && !o.transform().parent() && !o.keptAcrossLoads_) destroyTree(o);
  }
  freeDestroyed();
  // Set before the builder runs, so sceneNumber() and sceneName() already give the new scene
  // there.
  scene_ = scene;
  BuildScope scope(*this);
  if (scene.build) scene.build(*this);
}

// ---- Time

void World::runHooks(uint32_t hook) {
  for (size_t i = 0; i < started_.size(); ++i) {
    Component* c = started_[i];
    // Switched-off components stay in started_ and are passed over here, so they keep their place
    // in the order when they are switched on again.
    if (!c->liveHooks_ || (c->unusedHooks_ & hook)) continue;
    switch (hook) {
      case Component::kStepHook: c->onStep(); break;
      case Component::kFrameHook: c->onFrame(); break;
      default: c->onLateFrame(); break;
    }
  }
}

void World::step() {
  // While this is set deltaTime() gives the step length, for hooks, services, delayed calls and
  // routines alike.
  inStep_ = true;
  runPendingStarts();
  runHooks(Component::kStepHook);
  lastStepMicros_ = toMicros(fixedStep_);  // the length this step runs, after its hooks
  clock_ += lastStepMicros_;
  ++stepCount_;
  for (auto& s : systems_) s->step(fixedStep_);
  delayedCalls_.runDue(clock_);
  routines_.resumeStepPass();
  inStep_ = false;
}

void World::runFrame(float seconds) {
  // Written as a negated test so that NaN becomes 0 as well as negative lengths.
  if (!(seconds >= 0.0f)) seconds = 0.0f;
  unscaledFrameDelta_ = seconds;
  unscaledClock_ += toMicros(seconds);
  for (auto& s : systems_) s->beginFrame(seconds);

  // The cap limits game time, whatever the time scale: a frame adds at most the cap to the
  // accumulator and runs at most cap / step length steps (at least one, for a cap under a step).
  float capped = std::min(seconds, maxCatchUp_);
  // With the default cap of a third of a second, a 0.25 second frame at time scale 2 asks for 0.5
  // and gets 0.333.
  const float gameSeconds = std::min(capped * timeScale_, maxCatchUp_);
  // A 0.05 second frame with a 0.02 second step adds 50000: two steps run and 10000 carries over
  // to the next frame.
  accumulator_ += toMicros(gameSeconds);
  // The defaults give 0.333 / 0.02 = 16.67, so 16 steps. The small addend keeps a quotient that
  // float rounding leaves just under a whole number from losing a step.
  const int64_t maxSteps =
      fixedStep_ > 0.0f ? std::max<int64_t>(1, static_cast<int64_t>(std::floor(maxCatchUp_ / fixedStep_ + 1e-4f))) : 0;
  int64_t stepsRun = 0;
  // The time scale is read before each step, so a hook that sets it to 0 stops the remaining steps
  // of this frame.
  while (timeScale_ > 0.0f) {
    int64_t stepMicros = toMicros(fixedStep_);
    // A step length that rounds to 0 microseconds would keep the loop from ending by itself, so it
    // runs no steps.
    if (stepMicros <= 0 || accumulator_ < stepMicros) break;
    if (stepsRun == maxSteps) {
      // For example, 50000 left with a step of 20000 becomes 19999, so no backlog of whole steps
      // reaches the next frame.
      accumulator_ = std::min(accumulator_, stepMicros - 1);  // what the cap cut is dropped
      break;
    }
    step();
    ++stepsRun;
    // The clock moved by the length the step ran (a step hook may change it for its own step);
    // the frame's time is counted in the steps it was due as.
    accumulator_ -= std::max<int64_t>(stepMicros, 1);
  }
  // A pause also drops the part of a step already gathered, so time starts from an empty
  // accumulator afterwards.
  if (timeScale_ <= 0.0f) accumulator_ = 0;

  frameDelta_ = gameSeconds;
  // Catches components woken during the steps, or in a frame that ran none, so they start before
  // their first onFrame.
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
  // Comes after the frame's hook passes, because a load destroys and frees objects those passes
  // work on.
  applyPendingLoad();
}

}  // namespace platform
