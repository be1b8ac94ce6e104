// Physics step cost through our runtime (World + PhysicsWorld) against the same bodies and joints
// built straight on Box2D, in one process. Four stick figures (12 bodies, 11 limited hinges each)
// stand on the ground, two pairs whose hands touch; each side is stepped 10,000 times.
// Sleeping is off on both sides: left on, every figure falls asleep within a second or so and the
// ratio would compare two sleeping worlds. Each run reports the dynamic bodies awake at its end.
// Prints the per-step times and "physics step ratio (runtime/bare): X"; the target is at most 1.5.
#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.hpp"
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ragdoll_layout.hpp"
#include "platform/physics/box2d_access.hpp"
#include "platform/physics/physics.hpp"
#include "platform/runtime/world.hpp"

namespace {

// At 0.02 s a step this is 200 s of simulated time. It sets the iterations of both benchmarks and
// the length of the untimed runs at the end of main.
constexpr int kSteps = 10000;
// Drives the bare side only: RuntimeScene calls World::step without an argument and so uses that
// world's own step. The ratio is meaningful only while the two are equal.
constexpr float kStep = 0.02f;
// In the layout the hands sit 0.23 to either side with radius 0.07. The first pair therefore has
// hands at 0.23 and 0.55 - 0.23 = 0.32, 0.09 apart and less than the 0.14 of two radii, so they
// are in contact from the first step.
constexpr float kFigureX[] = {0.0f, 0.55f, 4.0f, 4.55f};  // hands of each pair touch
constexpr float kAngularDrag = 0.05f;                     // the rigid body's default
const char* const kRuntimeName = "PhysicsStep/runtime";
const char* const kBareName = "PhysicsStep/bare";

// ---- Through the runtime

struct RuntimeScene {
  platform::World world;
  // Must stay declared after world, since members are initialised in declaration order and this
  // one calls into it. The world receives the unique_ptr; this pointer is only for access.
  platform::PhysicsWorld* physics = world.addSystem(std::make_unique<platform::PhysicsWorld>());

  RuntimeScene() {
    using namespace platform;
    box2dWorld(*physics).SetAllowSleeping(false);
    SceneObject* ground = world.createObject("ground");
    ground->transform().setPosition({0.0f, -0.5f});
    ground->addComponent<BoxCollider>()->setSize({40.0f, 1.0f});
    for (float fx : kFigureX) {
      World::BuildScope build(world);
      SceneObject* root = world.createObject("fighter");
      root->transform().setPosition({fx, 0.0f});
      std::vector<RigidBody*> bodies;
      for (const bench::PartLayout& p : bench::ragdollLayout()) {
        SceneObject* o = world.createObject(p.name, root);
        o->transform().setLocalPosition({p.x, p.y});
        RigidBody* rb = o->addComponent<RigidBody>();
        rb->setAngularDrag(kAngularDrag);
        // The meaning of width changes here: for a circle it is the radius, for a capsule the full
        // thickness.
        if (p.height == 0.0f) {
          o->addComponent<CircleCollider>()->setRadius(p.width);
        } else {
          o->addComponent<CapsuleCollider>()->setSize({p.width, p.height});
        }
        if (p.parent >= 0) {
          auto* hinge = o->addComponent<HingeJoint>();
          hinge->setConnectedBody(bodies[static_cast<size_t>(p.parent)]);
          // The layout gives hinge points from the foot point, but the joint wants them relative
          // to its own part. For hand1 that is (-0.23 + 0.23, 0.80 - 0.75) = (0, 0.05), just above
          // the hand's centre.
          hinge->setAnchor({p.anchorX - p.x, p.anchorY - p.y});
          hinge->setLimits(p.lowerDeg, p.upperDeg);
          hinge->setUseLimits(true);
        }
        bodies.push_back(rb);
      }
    }
  }
  void step() { world.step(); }
  b2World& box2d() { return platform::box2dWorld(*physics); }
};

// ---- Straight on Box2D

struct BareScene {
  b2World world{b2Vec2(0.0f, -9.81f)};

  // CreateFixture clones the shape, so callers may pass stack shapes and change them afterwards
  // for the next fixture.
  static void addFixture(b2Body* body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = 0.4f;
    body->CreateFixture(&def);
  }

  BareScene() {
    world.SetAllowSleeping(false);
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -0.5f);
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape slab;
    // SetAsBox takes half extents, so this is the runtime side's 40 by 1 slab, with its top at
    // -0.5 + 0.5 = 0.
    slab.SetAsBox(20.0f, 0.5f);
    addFixture(ground, slab);
    for (float fx : kFigureX) {
      std::vector<b2Body*> bodies;
      for (const bench::PartLayout& p : bench::ragdollLayout()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(fx + p.x, p.y);
        def.angularDamping = kAngularDrag;
        b2Body* body = world.CreateBody(&def);
        if (p.height == 0.0f) {
          b2CircleShape circle;
          circle.m_radius = p.width;
          addFixture(body, circle);
        } else {
          // Box2D has no capsule shape, so a box with a circle at each end stands in for it. An
          // upper arm of 0.12 by 0.50 gives r = 0.06 and middle = 0.38: circles at +0.19 and
          // -0.19, total height 0.38 + 0.12 = 0.50.
          float r = 0.5f * p.width, middle = p.height - p.width;
          b2PolygonShape box;
          box.SetAsBox(r, 0.5f * middle);
          addFixture(body, box);
          b2CircleShape end;
          end.m_radius = r;
          end.m_p.Set(0.0f, 0.5f * middle);
          addFixture(body, end);
          end.m_p.Set(0.0f, -0.5f * middle);
          addFixture(body, end);
        }
        if (p.parent >= 0) {
          b2Body* parent = bodies[static_cast<size_t>(p.parent)];
          b2Vec2 anchor(fx + p.anchorX, p.anchorY);
          b2RevoluteJointDef joint;
          joint.bodyA = parent;
          joint.bodyB = body;
          // Both bodies must already be at their starting pose, because GetLocalPoint converts the
          // anchor through their current transforms. All start unrotated, hence the reference
          // angle of 0.
          joint.localAnchorA = parent->GetLocalPoint(anchor);
          joint.localAnchorB = body->GetLocalPoint(anchor);
          joint.referenceAngle = 0.0f;
          joint.enableLimit = true;
          joint.lowerAngle = p.lowerDeg * b2_pi / 180.0f;
          joint.upperAngle = p.upperDeg * b2_pi / 180.0f;
          world.CreateJoint(&joint);
        }
        bodies.push_back(body);
      }
    }
  }
  void step() { world.Step(kStep, 8, 3); }
  b2World& box2d() { return world; }
};

// The static ground is left out, so four figures of twelve parts give at most 48.
int awakeBodies(b2World& world) {
  int awake = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
  return awake;
}

// Scene needs a default constructor, step() and box2d(). Each repetition enters this function
// again and builds a new scene before the timed loop, so construction is not measured and every
// repetition starts from the same pose.
template <class Scene>
void stepScene(benchmark::State& state) {
  auto scene = std::make_unique<Scene>();
  for (auto _ : state) scene->step();
  state.SetItemsProcessed(state.iterations());
  state.counters["awake"] = awakeBodies(scene->box2d());
}

void BM_PhysicsStepRuntime(benchmark::State& state) { stepScene<RuntimeScene>(state); }
void BM_PhysicsStepBare(benchmark::State& state) { stepScene<BareScene>(state); }

// The name is the key main later passes to RatioReporter::best, and the microsecond unit is what
// makes the "us" in its printout true. Change them for both benchmarks together.
BENCHMARK(BM_PhysicsStepRuntime)->Name(kRuntimeName)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepBare)->Name(kBareName)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// What each side looks like after the run, to show both simulate the same scene.
void describeEnd(const char* side, b2World& world, int steps, auto&& step) {
  for (int i = 0; i < steps; ++i) step();
  int awake = awakeBodies(world), touching = 0;
  // Box2D also lists contacts whose bounding boxes merely overlap, so only those really touching
  // are counted. The count is per fixture pair, and one bare capsule has three fixtures.
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
  std::printf("%s after %d steps: %d bodies awake, %d touching fixture pairs\n", side, steps, awake, touching);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double runtime = reporter.best(kRuntimeName), bare = reporter.best(kBareName);
  // best returns 0 for a benchmark that did not run, for instance when a command-line filter left
  // it out; the ratio is then skipped instead of dividing by zero.
  if (runtime > 0.0 && bare > 0.0) {
    std::printf("physics step runtime: %.3f us, bare: %.3f us (best of 5 runs of %d steps)\n", runtime, bare, kSteps);
    std::printf("physics step ratio (runtime/bare): %.3f\n", runtime / bare);
  }
  // The measured scenes were destroyed when their benchmark functions returned, so the end state
  // comes from new scenes stepped equally often, outside any timing.
  RuntimeScene runtimeScene;
  describeEnd("runtime", runtimeScene.box2d(), kSteps, [&] { runtimeScene.step(); });
  BareScene bareScene;
  describeEnd("bare", bareScene.world, kSteps, [&] { bareScene.step(); });
  benchmark::Shutdown();
  return 0;
}
