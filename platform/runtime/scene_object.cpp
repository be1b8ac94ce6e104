/*
 * Changes to an object's name, active switch and components are passed on from here to the world,
 * which keeps its index and lists and wakes or puts to sleep what is affected. The life token is
 * shared with every Ref, so marking it dead makes them all read as null.
 */
#include "platform/runtime/scene_object.hpp"

#include "platform/runtime/world.hpp"

namespace platform {

SceneObject::SceneObject(World& world, std::string objectName, uint64_t serial)
    : name(std::move(objectName), this),
      world_(world),
      transform_(*this),
      token_(std::make_shared<LifeToken>()),
      serial_(serial) {}

SceneObject::~SceneObject() { token_->alive = false; }

ObjectName& ObjectName::rename(std::string text) {
  if (text == static_cast<const std::string&>(*this)) return *this;
  // The old entry must be removed while the old text is still in place, and the new one added
  // after the assignment.
  owner_->world_.unindexName(*owner_);
  std::string::operator=(std::move(text));
  owner_->world_.indexName(*owner_);
  return *this;
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer > 31 || layer == layer_) return;
  layer_ = layer;
  // Indexing, unlike iterators, survives a hook that adds a component and so reallocates the
  // vector.
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed()) components_[i]->onLayerChanged();
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->object().activeSelf_) return false;
  return true;
}

void SceneObject::setActive(bool active) {
  if (active == activeSelf_ || destroyed()) return;
  // Taken before the switch flips, to compare with afterwards: switching on a child of an inactive
  // parent leaves both values false, so nothing is woken.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  world_.noteStructureChange();
  activeInHierarchyMayHaveChanged(wasActive);
}

void SceneObject::activeInHierarchyMayHaveChanged(bool wasActive) {
  if (destroyed()) return;
  bool isActive = activeInHierarchy();
  if (isActive == wasActive) return;
  if (isActive)
    world_.wakeObject(*this);
  else
    world_.putToSleep(*this, false);
}

void SceneObject::notifyTransformWritten() {
  for (size_t i = 0; i < transformListeners_.size(); ++i)
    if (!transformListeners_[i]->destroyed()) transformListeners_[i]->onTransformWritten();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  // typeid of the dereferenced pointer gives the actual class, for a component that arrives
  // without a number.
  if (c->typeId_ == type_match::kNoType) c->typeId_ = type_match::idOf(typeid(*c));
  components_.push_back(std::move(component));
  world_.noteStructureChange();
  if (destroyed()) return;  // freed with its object at the end of the frame
  world_.listComponent(*c);
  // During a build the object is queued instead of woken, so the hooks do not run before the
  // builder has set its values.
  if (world_.building()) {
    world_.buildQueue_.push_back(this);
    return;
  }
  if (activeInHierarchy()) world_.wakeComponent(*c);
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
  for (Transform* child : transform_.children())
    if (child->object().name == childName && !child->object().destroyed()) return &child->object();
  return nullptr;
}

}  // namespace platform
