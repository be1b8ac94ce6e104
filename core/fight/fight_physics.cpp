/*
 * Fills the layer collision matrix in passes: every pair on, then team layers by team, then the
 * exceptions for solid and pass-through layers. Later passes overwrite earlier ones, so their
 * order matters.
 */
#include "core/fight/fight_physics.hpp"

#include <array>

#include "core/fight/layers.hpp"
#include "platform/physics/physics_world.hpp"

namespace core {

void applyFightCollisionMatrix(platform::PhysicsWorld& physics) {
  using namespace layers;
  constexpr int kLayers = 32;
  for (int a = 0; a < kLayers; ++a)
    for (int b = a; b < kLayers; ++b) physics.setLayersCollide(a, b, true);

  // Team layers against each other: only across teams.
  auto teamLayers = [](int team) {
    size_t t = static_cast<size_t>(team);
    return std::array<int, 3>{kBody[t], kWeapon[t], kPowered[t]};
  };
  // Equal t and u switch off all pairs within one team, a layer with itself included.
  for (int t = 0; t < kTeams; ++t)
    for (int u = 0; u < kTeams; ++u)
      for (int a : teamLayers(t))
        for (int b : teamLayers(u)) physics.setLayersCollide(a, b, t != u);

  const int solid[] = {kGround, kLava, kInk};
  for (int t = 0; t < kTeams; ++t) {
    size_t i = static_cast<size_t>(t);
    // kPowered is left out, so it keeps the first pass's contact with these layers.
    for (int s : solid) physics.setLayersCollide(kWeapon[i], s, false);
    physics.setLayersCollide(kWeapon[i], kPassThrough, false);
    physics.setLayersCollide(kBody[i], kPassThrough, false);
    physics.setLayersCollide(kPowered[i], kPassThrough, false);
  }
  physics.setLayersCollide(kPassThrough, kPassThrough, false);
}

}  // namespace core
