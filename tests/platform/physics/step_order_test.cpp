// The order inside one physics step: step hooks, then the requested moves, then the Box2D step,
// then the contact hooks of that step.
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

struct MoveProbe : Component {
  RigidBody* rb = nullptr;
  std::vector<std::string> log;
  std::vector<float> stepX, hookX;
  void onStep() override {
    stepX.push_back(transform().position().x);
    log.push_back("step");
    float x = rb->position().x;
    rb->movePosition({x + 5.0f, 0.0f});  // replaced by the next request
    rb->movePosition({x + 1.0f, 0.0f});
  }
  void onTriggerBegin(Collider&) override { seen("trigger-begin"); }
  void onTriggerStay(Collider&) override { seen("trigger-stay"); }
  void seen(const char* what) {
    log.push_back(what);
    hookX.push_back(transform().position().x);
  }
};

TEST_F(PhysicsTest, StepHooksThenMovesThenSolverThenContactHooks) {
  SceneObject* zone = world.createObject("zone");
  auto* area = zone->addComponent<BoxCollider>();
  area->setSize({100.0f, 100.0f});
  area->setTrigger(true);

  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setGravityScale(0.0f);
  auto* probe = rb->object().addComponent<MoveProbe>();
  probe->rb = rb;
  steps(3);

  // Each step hook sees the pose before its own move; the contact hook of the same step sees it done.
  ASSERT_EQ(probe->log, (std::vector<std::string>{"step", "trigger-begin", "step", "trigger-stay", "step",
                                                  "trigger-stay"}));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(probe->stepX[i], float(i), 1e-4f);
    EXPECT_NEAR(probe->hookX[i], float(i + 1), 1e-4f);  // the later request won (1, not 5)
  }
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);  // the moves left no velocity behind
}

struct ForceInContactHook : Component {
  RigidBody* rb = nullptr;
  bool pushed = false;
  Vec2 velocityAfterHook;
  void onTriggerBegin(Collider&) override {
    rb->addForce({100.0f, 0.0f});  // acts in the next step, not this one
    velocityAfterHook = rb->velocity();
    pushed = true;
  }
};

TEST_F(PhysicsTest, ForceAppliedInContactHookActsInNextStep) {
  SceneObject* zone = world.createObject("zone");
  auto* area = zone->addComponent<BoxCollider>();
  area->setSize({10.0f, 10.0f});
  area->setTrigger(true);
  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setGravityScale(0.0f);
  rb->setMass(2.0f);
  auto* hook = rb->object().addComponent<ForceInContactHook>();
  hook->rb = rb;
  world.step();
  ASSERT_TRUE(hook->pushed);
  EXPECT_FLOAT_EQ(hook->velocityAfterHook.x, 0.0f);
  world.step();
  EXPECT_NEAR(rb->velocity().x, 100.0f / 2.0f * dt(), 1e-4f);
}

}  // namespace
}  // namespace platform::testing
