#pragma once
// A scene object: name, tag, layer, an active switch, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/object_name.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/type_match.hpp"

namespace platform {

class World;
struct Template;

class SceneObject {
 public:
  SceneObject(World& world, std::string name, uint64_t serial);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  ObjectName name;  // assigning it keeps the world's finds by name up to date
  std::string tag = "Untagged";
  int layer() const { return layer_; }
  void setLayer(int layer);  // 0-31; tells the object's components (physics refilters)

  // Active switch: activeSelf is the object's own; activeInHierarchy also needs every parent on.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  bool destroyed() const { return !token_->alive; }
  uint64_t serial() const { return serial_; }  // creation order, for "the oldest"
  Ref<SceneObject> ref() { return Ref<SceneObject>(this, token_); }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // The template whose builder made this object's tree (cloning re-runs it), or null.
  const Template* madeBy() const { return madeBy_; }

  // Components. addComponent runs onCreated and onEnabled at once when the object is active,
  // except while a template or scene is being built (then they run when the build returns).
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    raw->watchesVisibility_ = OverridesVisibilityHooks<T>::value;
    static const uint32_t classNumber = type_match::idOf(typeid(T));  // looked up once per class
    raw->typeId_ = classNumber;
    attach(std::move(owned));
    return raw;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Look-ups. Disabled components count; inactive children are skipped unless asked.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (type_match::is<T>(c.get(), c->typeId()) && !c->destroyed()) return type_match::as<T>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    appendComponents<T>(out);
    return out;
  }
  // Calls f(T*) for each component getComponents would list, in its order, without a list (f must
  // not add or remove components of this object).
  template <class T, class F>
  void forEachComponent(F&& f) const {
    for (auto& c : components_)
      if (type_match::is<T>(c.get(), c->typeId()) && !c->destroyed()) f(type_match::as<T>(c.get()));
  }
  // getComponents into a list the caller keeps (no allocation once it has grown).
  template <class T>
  void appendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (type_match::is<T>(c.get(), c->typeId()) && !c->destroyed()) out.push_back(type_match::as<T>(c.get()));
  }
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      SceneObject& o = t->object();
      if (!includeInactive && !o.activeInHierarchy() && &o != this) continue;
      if (auto* c = o.getComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (auto* c = getComponent<T>()) return c;
    for (Transform* child : transform_.children()) {
      SceneObject& o = child->object();
      if (!includeInactive && !o.activeInHierarchy()) continue;
      if (auto* c = o.getComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // getComponentsInChildren into a list the caller keeps (no allocation once it has grown).
  template <class T>
  void appendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    collectInChildren<T>(out, includeInactive);
  }
  // A direct child by name, or null.
  SceneObject* findChild(std::string_view childName) const;

  // Engine side: the world's hooks for transform writes and activation changes.
  void notifyTransformWritten();
  void activeInHierarchyMayHaveChanged(bool wasActive);
  void addTransformListener(Component* c) { transformListeners_.push_back(c); }

 private:
  friend class World;
  friend class Component;
  friend class ObjectName;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    appendComponents<T>(out);
    for (Transform* child : transform_.children()) {
      SceneObject& o = child->object();
      if (!includeInactive && !o.activeInHierarchy()) continue;
      o.collectInChildren<T>(out, includeInactive);
    }
  }
  void attach(std::unique_ptr<Component> component);
  // Whether T's class (or a base between it and Component) overrides a visibility hook; when the
  // hooks cannot be named from here (an override that is not public), it is taken to.
  template <class T, class = void>
  struct OverridesVisibilityHooks : std::true_type {};
  template <class T>
  struct OverridesVisibilityHooks<T, std::void_t<decltype(&T::onBecameVisible), decltype(&T::onBecameInvisible)>>
      : std::bool_constant<!std::is_same_v<decltype(&T::onBecameVisible), void (Component::*)()> ||
                           !std::is_same_v<decltype(&T::onBecameInvisible), void (Component::*)()>> {};

  World& world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> transformListeners_;
  std::shared_ptr<LifeToken> token_;
  const Template* madeBy_ = nullptr;
  uint64_t serial_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool keptAcrossLoads_ = false;
};

}  // namespace platform
