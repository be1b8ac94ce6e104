#pragma once
// A bare Box2D copy of a live physics world, for benchmarks that compare the game's step with
// Box2D's own: the same bodies (type, pose, velocities, damping, flags), fixtures (shape, density,
// friction, restitution, sensor), joints (hinges, distance and weld joints with their limits,
// motors and springs), the same layer filter decision and the same sleeping settings. No contact
// listener, no game code: what is left is the solver's own cost on that world.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace bench {

class BareWorldCopy {
 public:
  explicit BareWorldCopy(b2World& live);
  BareWorldCopy(const BareWorldCopy&) = delete;
  BareWorldCopy& operator=(const BareWorldCopy&) = delete;

  void step(float seconds, int velocityIterations, int positionIterations) {
    world_->Step(seconds, velocityIterations, positionIterations);
  }
  int bodyCount() const { return world_->GetBodyCount(); }
  int awakeBodies() const;

 private:
  // What the game's filter decides on, read from the live colliders at copy time.
  struct FixtureTag {
    int layer = 0;
    const void* carrierBody = nullptr;  // the game body a trigger belongs to, or null
    bool game = false;                  // made by a game collider
  };
  class Filter : public b2ContactFilter {
   public:
    explicit Filter(const uint32_t* masks) : masks_(masks) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    const uint32_t* masks_;
  };

  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<FixtureTag>> tags_;
  uint32_t masks_[32] = {};
  Filter filter_{masks_};
};

}  // namespace bench
