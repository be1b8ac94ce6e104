// The physics world's own lists stay right as bodies and contacts come and go in any order: the
// bodies by depth (poses written back parents first), each collider's contact pairs, and the
// index that finds a pair from its two colliders.
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/pair_index.hpp"
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

TEST(PairIndexTest, FindsWhatIsInAndNothingElseThroughInsertsAndErases) {
  PairIndex index;
  std::map<std::pair<uint64_t, uint64_t>, uint32_t> reference;
  // Keys that crowd one another (small indices, shared sides), inserted and erased in turns.
  uint32_t next = 0;
  for (uint64_t a = 1; a <= 40; ++a)
    for (uint64_t b = a + 1; b <= a + 12; ++b) {
      index.insert(b, a, next);  // either order of the sides
      reference[{a, b}] = next++;
    }
  for (auto it = reference.begin(); it != reference.end();) {
    if ((it->second % 3) == 0) {
      index.erase(it->first.first, it->first.second);
      it = reference.erase(it);
    } else {
      ++it;
    }
  }
  for (uint64_t a = 1; a <= 40; ++a)
    for (uint64_t b = a + 1; b <= a + 12; ++b) {
      auto it = reference.find({a, b});
      uint32_t expected = it == reference.end() ? PairIndex::kNone : it->second;
      ASSERT_EQ(index.find(a, b), expected) << a << " " << b;
      ASSERT_EQ(index.find(b, a), expected);
    }
  EXPECT_EQ(index.size(), reference.size());
  EXPECT_EQ(index.find(1, 100), PairIndex::kNone);
}

// Five boxes in a lift zone; two are destroyed and one leaves: the zone keeps exactly the pairs of
// those still inside, and pushes each of them once.
TEST_F(PhysicsTest, ColliderKeepsExactlyItsLivePairsAsOthersComeAndGo) {
  physics->setGravity({0.0f, 0.0f});
  SceneObject* zone = world.createObject("zone");
  auto* area = zone->addComponent<BoxCollider>();
  area->setSize({20.0f, 4.0f});
  area->setTrigger(true);
  auto* lift = zone->addComponent<AreaEffector>();
  lift->setForceAngle(90.0f);
  lift->setForceMagnitude(10.0f);
  std::vector<RigidBody*> boxes;
  for (int i = 0; i < 5; ++i) boxes.push_back(box({-8.0f + 4.0f * static_cast<float>(i), 0.0f}, {0.5f, 0.5f}));
  world.step();
  ASSERT_EQ(area->contactPairCount(), 5u);
  world.destroy(&boxes[0]->object());
  world.destroy(&boxes[3]->object());
  boxes[1]->setPosition({0.0f, 30.0f});
  world.runFrame(world.fixedStep());  // frees the destroyed objects
  world.step();
  EXPECT_EQ(area->contactPairCount(), 2u);
  for (RigidBody* rb : {boxes[2], boxes[4]}) rb->setVelocity({});
  boxes[1]->setVelocity({});
  world.step();
  EXPECT_NEAR(boxes[2]->velocity().y, 10.0f / boxes[2]->mass() * dt(), 1e-4f);
  EXPECT_NEAR(boxes[4]->velocity().y, 10.0f / boxes[4]->mass() * dt(), 1e-4f);
  EXPECT_EQ(boxes[1]->velocity().y, 0.0f);
}

// A chain of bodies is rearranged (depths change) and some are destroyed; after each step every
// object stands where its body is, which needs each parent written back before its children.
TEST_F(PhysicsTest, PosesComeBackParentsFirstAfterBodiesAreReparentedAndDestroyed) {
  std::vector<RigidBody*> chain;
  SceneObject* parent = nullptr;
  for (int i = 0; i < 6; ++i) {
    SceneObject* o = world.createObject("link", parent);
    o->transform().setPosition({static_cast<float>(i), 2.0f * static_cast<float>(i)});
    o->transform().setLocalRotation(15.0f);
    RigidBody* rb = o->addComponent<RigidBody>();
    o->addComponent<CircleCollider>()->setRadius(0.2f);
    rb->setVelocity({1.0f, 0.0f});
    rb->setAngularVelocity(60.0f * static_cast<float>(i));
    chain.push_back(rb);
    parent = o;
  }
  auto standsOnItsBody = [&](const char* when) {
    for (RigidBody* rb : chain) {
      if (!rb) continue;
      Vec2 p = rb->object().transform().position().xy();
      EXPECT_NEAR(p.x, rb->position().x, 1e-3f) << when;
      EXPECT_NEAR(p.y, rb->position().y, 1e-3f) << when;
      EXPECT_NEAR(rb->object().transform().rotation(), rb->rotation(), 1e-2f) << when;
    }
  };
  // Loose bodies beside it, on the top level too.
  for (int i = 0; i < 6; ++i) chain.push_back(circle({-5.0f - static_cast<float>(i), 0.0f}, 0.2f));
  steps(3);
  standsOnItsBody("a chain of six");
  // Split in two, then the top half goes under the bottom one: every depth changes.
  chain[3]->object().transform().setParent(nullptr);
  chain[0]->object().transform().setParent(&chain[5]->object().transform());
  steps(3);
  standsOnItsBody("the top half at the bottom");
  // Loose bodies leave, the second from where the first one's leaving moved it.
  world.destroy(&chain[6]->object());
  world.destroy(&chain[11]->object());
  world.destroy(chain[4]);
  chain[6] = chain[11] = chain[4] = nullptr;
  steps(3);
  standsOnItsBody("bodies gone");
}

}  // namespace
}  // namespace platform::testing
