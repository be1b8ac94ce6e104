#pragma once
// DangerAlert: a meteor's warning. When the dropper lets a meteor go, every survival enemy standing
// in the column below it (one box query, at the drop) is steered sideways out from under it by its
// AiManaj, which puts its brain into the short avoiding state.
#include <vector>

#include "platform/runtime/component.hpp"

namespace platform {
class Collider;
}

namespace scenes::survival {

class DangerAlert : public platform::Component {
 public:
  float halfWidth = 4.0f;  // metres either side of the meteor's fall line
  float depth = 90.0f;     // metres below the drop height the warning reaches

  void onEnabled() override;

 private:
  std::vector<platform::Collider*> found_;  // kept between drops
};

}  // namespace scenes::survival
