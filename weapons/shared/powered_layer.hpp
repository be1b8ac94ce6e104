#pragma once
// A weapon part's move between its team's weapon layer and its powered layer (9 <-> 18,
// 12 <-> 19, 24 <-> 26, 25 <-> 27) while a power runs; any other layer is left as it is.
#include <cstddef>

#include "core/fight/layers.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

// `powered` true: weapon layer -> powered layer; false: back.
inline void swapPoweredLayer(platform::SceneObject& object, bool powered) {
  const int layer = object.layer();
  for (std::size_t t = 0; t < core::layers::kWeapon.size(); ++t) {
    const int from = powered ? core::layers::kWeapon[t] : core::layers::kPowered[t];
    if (layer == from) {
      object.setLayer(powered ? core::layers::kPowered[t] : core::layers::kWeapon[t]);
      return;
    }
  }
}

}  // namespace weapons
