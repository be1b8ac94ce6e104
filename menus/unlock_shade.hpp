#pragma once
// UnlockShade: on the lock icon of a locked picker item. When the icon shows (its list opens) the
// shadow draws one step below the lock and the shadow label copies the price; when it hides (its
// list closes) the lock icon destroys itself, so every opening and redraw makes a fresh set.
#include <array>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Renderable;
class TextMesh;
}  // namespace platform

namespace menus {

class UnlockShade : public platform::Component {
 public:
  std::array<platform::Ref<platform::Renderable>, 2> mRend;  // [0] the lock icon, [1] its shadow
  std::array<platform::Ref<platform::TextMesh>, 2> tMesh;    // [0] the price label, [1] its shadow

  void onEnabled() override;
  void onDisabled() override;
};

}  // namespace menus
