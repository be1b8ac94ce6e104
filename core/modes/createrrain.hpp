#pragma once
// Createrrain: drops blocks from a small pool while the survival run goes on. Every `fireTime`
// seconds, from `TimeDepartBloc` seconds after it starts, the first switched-off block of the pool
// is placed at a random point of its range, turned like the dropper, and switched on; with every
// block in use a drop does nothing. The run stops the drops at its end (`active`) and starts them
// again with a continue.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
struct Template;
}  // namespace platform

namespace core {

class Createrrain : public platform::Component {
 public:
  platform::Vec2 blocPoolPosition{10.0f, 3.0f};  // where the last block went, metres
  float fireTime = 10.0f;                        // seconds between drops
  const platform::Template* bloc = nullptr;      // the block
  float MinPosition = 0.0f;                      // range of the block's x, metres
  float MaxPosition = 0.0f;
  int pooledAmount = 3;                          // blocks in the pool
  float xpos = 0.0f;                             // the drawn place, metres
  float ypos = 0.0f;
  float hauteurObjectmin = 0.0f;                 // range of the block's y, metres
  float hauteurObjectmax = 0.0f;
  float TimeDepartBloc = 0.0f;                   // seconds before the first drop
  int mirroir = 0;                               // not read
  std::vector<platform::Ref<platform::SceneObject>> blocPool;
  bool active = true;                            // drops are allowed

  void onStart() override;
  void CreaBlocs();  // one drop
};

}  // namespace core
