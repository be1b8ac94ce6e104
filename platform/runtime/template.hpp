#pragma once
// Templates: named builder functions that fill a fresh object tree with its authored values.
// Creating from a template (World::instantiate) runs the builder and then, before returning, the
// created and switched-on hooks of the new tree. Cloning a live object re-runs its builder.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

struct Template {
  std::string name;                            // the object name of the root
  std::function<void(SceneObject& root)> build;  // adds components and children to `root`
};

// The process-wide list of templates, filled at start-up by each subsystem's registration.
class TemplateRegistry {
 public:
  // Registers (or replaces) a template; the returned pointer stays valid for the process.
  const Template* add(std::string name, std::function<void(SceneObject&)> build);
  const Template* find(std::string_view name) const;  // null when unknown (logged)
  static TemplateRegistry& global();

 private:
  std::vector<std::unique_ptr<Template>> templates_;
};

}  // namespace platform
