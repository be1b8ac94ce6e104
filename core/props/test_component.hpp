#pragma once
// testComponent: takes its own box collider when it starts and does nothing with it (a leftover
// test aid that some scene objects carry).
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class BoxCollider;
}

namespace core {

class testComponent : public platform::Component {
 public:
  platform::Ref<platform::BoxCollider> box;  // its own box collider

  void onStart() override;
};

}  // namespace core
