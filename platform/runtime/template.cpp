/*
 * Holds templates by name, each in its own allocation, so pointers handed out survive growth of
 * the list.
 */
#include "platform/runtime/template.hpp"

#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime_settings.hpp"

namespace platform {

const Template* TemplateRegistry::add(std::string name, std::function<void(SceneObject&)> build) {
  for (auto& t : templates_) {
    if (t->name == name) {
      // Replacing only the builder keeps earlier pointers valid, and their holders get the new
      // builder.
      t->build = std::move(build);
      return t.get();
    }
  }
  templates_.push_back(std::make_unique<Template>(Template{std::move(name), std::move(build)}));
  return templates_.back().get();
}

const Template* TemplateRegistry::find(std::string_view name) const {
  for (auto& t : templates_)
    if (t->name == name) return t.get();
  log::error(std::string(runtime_settings::kLogNoTemplateNamed) + std::string(name));
  return nullptr;
}

TemplateRegistry& TemplateRegistry::global() {
  // Built on the first call, so registrations made during static initialisation find it ready.
  static TemplateRegistry registry;
  return registry;
}

}  // namespace platform
