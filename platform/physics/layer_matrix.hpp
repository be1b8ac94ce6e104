#pragma once
// The authored 32 x 32 collision matrix between layers (symmetric). Box2D's 16-bit category bits
// are too few for the game's layers, so the physics world's contact filter asks this instead.
#include <array>
#include <cstdint>

#include "platform/physics/physics_settings.hpp"

namespace platform {

// Whether a layer's bit is set in a mask of one bit per layer (queries, effectors).
inline bool inLayerMask(int layer, uint32_t mask) { return (mask >> (static_cast<unsigned>(layer) & 31u)) & 1u; }

class LayerMatrix {
 public:
  LayerMatrix() { masks_.fill(physics_settings::kAllLayers); }
  // Whether layers a and b touch (both 0-31).
  bool collide(int a, int b) const { return (masks_[index(a)] >> index(b)) & 1u; }
  void set(int a, int b, bool touch) {
    uint32_t bitA = 1u << index(a), bitB = 1u << index(b);
    masks_[index(a)] = touch ? (masks_[index(a)] | bitB) : (masks_[index(a)] & ~bitB);
    masks_[index(b)] = touch ? (masks_[index(b)] | bitA) : (masks_[index(b)] & ~bitA);
  }
  uint32_t mask(int layer) const { return masks_[index(layer)]; }  // layers that touch `layer`

 private:
  static unsigned index(int layer) { return static_cast<unsigned>(layer) & 31u; }
  std::array<uint32_t, physics_settings::kLayerCount> masks_;
};

}  // namespace platform
