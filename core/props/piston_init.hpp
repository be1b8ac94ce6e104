#pragma once
// PistonInit: puts the piston's moving part back at its rest place each time the piston is
// switched on, so a reused piston starts from the same pose.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class PistonInit : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> PistonMovible;  // the moving part of the piston

  static constexpr platform::Vec3 kRestPosition{0.04f, 0.0f, 0.0f};  // local to its parent

  void onEnabled() override;
};

}  // namespace core
