// A steady physics step allocates nothing: bodies, joints, contacts beginning and ending, moves,
// a frozen body, an effector and queries, once the lists have grown to what the scene keeps.
// Its own program, because it counts every allocation of the process.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/physics/physics.hpp"
#include "platform/runtime/world.hpp"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// Every allocation of the process goes through malloc (operator new and Box2D's own allocator
// too): count them while asked. The sanitizers keep malloc for themselves.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounts = false;
#else
constexpr bool kCounts = true;
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* malloc(std::size_t size) {
  if (counting) ++allocations;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (counting) ++allocations;
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (counting) ++allocations;
  return __libc_realloc(p, size);
}
}
#endif

namespace platform {
namespace {

// Keeps the scene moving: pushes the figures to and fro, kicks a box off the ground now and then
// (its contact ends and begins again), slides the platform, spins the frozen wheel, asks queries.
struct Stirrer : Component {
  std::vector<RigidBody*> figures;
  RigidBody* hopper = nullptr;
  RigidBody* platform = nullptr;
  RigidBody* wheel = nullptr;
  PhysicsWorld* physics = nullptr;
  std::vector<Collider*> found;
  int stepIndex = 0;
  int contacts = 0;
  void onStep() override {
    ++stepIndex;
    float side = (stepIndex / 40) % 2 == 0 ? 1.0f : -1.0f;
    for (RigidBody* f : figures) f->addForce({30.0f * side, 0.0f});
    if (stepIndex % 25 == 0) hopper->addImpulse({0.0f, 6.0f});
    platform->movePosition({8.0f + 2.0f * side, 0.5f});
    wheel->addTorque(5.0f);
    physics->raycast({-10.0f, 0.3f}, {1.0f, 0.0f});
    physics->overlapBoxAll({0.0f, 1.0f}, {6.0f, 2.0f}, 0.0f, found);
  }
};

struct ContactCounter : Component {
  int* count = nullptr;
  void onContactBegin(const Contact&) override { ++*count; }
  void onContactStay(const Contact&) override { ++*count; }
  void onContactEnd(const Contact&) override { ++*count; }
  void onTriggerBegin(Collider&) override { ++*count; }
  void onTriggerEnd(Collider&) override { ++*count; }
};

TEST(StepAllocationTest, ASteadyPhysicsStepAllocatesNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own malloc";
  World world;
  PhysicsWorld* physics = world.addSystem(std::make_unique<PhysicsWorld>());
  SceneObject* ground = world.createObject("ground");
  ground->transform().setPosition({0.0f, -0.5f});
  ground->addComponent<BoxCollider>()->setSize({60.0f, 1.0f});
  auto* stir = world.createObject("stirrer")->addComponent<Stirrer>();
  stir->physics = physics;
  for (int f = 0; f < 4; ++f) {
    // A figure: a torso and a chain of four limbs on limited, motored hinges.
    World::BuildScope build(world);
    RigidBody* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
      SceneObject* o = world.createObject("part");
      o->transform().setPosition({-6.0f + 3.0f * static_cast<float>(f), 0.3f + 0.5f * static_cast<float>(i)});
      RigidBody* rb = o->addComponent<RigidBody>();
      o->addComponent<CapsuleCollider>()->setSize({0.2f, 0.5f});
      o->addComponent<ContactCounter>()->count = &stir->contacts;
      if (previous) {
        auto* hinge = o->addComponent<HingeJoint>();
        hinge->setConnectedBody(previous);
        hinge->setAnchor({0.0f, -0.25f});
        hinge->setLimits(-30.0f, 30.0f);
        hinge->setUseLimits(true);
        hinge->setMotorSpeed(20.0f);
        hinge->setUseMotor(true);
      } else {
        stir->figures.push_back(rb);
      }
      previous = rb;
    }
  }
  SceneObject* hop = world.createObject("hopper");
  hop->transform().setPosition({5.0f, 0.5f});
  stir->hopper = hop->addComponent<RigidBody>();
  hop->addComponent<BoxCollider>();
  hop->addComponent<ContactCounter>()->count = &stir->contacts;
  SceneObject* plate = world.createObject("platform");
  plate->transform().setPosition({8.0f, 0.5f});
  stir->platform = plate->addComponent<RigidBody>();
  stir->platform->setBodyType(BodyType::Static);
  plate->addComponent<BoxCollider>()->setSize({2.0f, 0.2f});
  SceneObject* wheelObject = world.createObject("wheel");
  wheelObject->transform().setPosition({-9.0f, 1.0f});
  stir->wheel = wheelObject->addComponent<RigidBody>();
  stir->wheel->setConstraints(Constraints::FreezePosition);
  wheelObject->addComponent<BoxCollider>()->setSize({1.5f, 0.2f});
  SceneObject* fan = world.createObject("fan");
  fan->transform().setPosition({0.0f, 1.0f});
  auto* zone = fan->addComponent<BoxCollider>();
  zone->setSize({6.0f, 2.0f});
  zone->setTrigger(true);
  fan->addComponent<ContactCounter>()->count = &stir->contacts;
  fan->addComponent<AreaEffector>()->setForceMagnitude(5.0f);

  for (int i = 0; i < 400; ++i) world.step();  // the lists grow to what the scene keeps
  int before = stir->contacts;
  counting = true;
  for (int i = 0; i < 200; ++i) world.step();
  counting = false;
  EXPECT_GT(stir->contacts, before);  // contacts went on all along
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace platform
