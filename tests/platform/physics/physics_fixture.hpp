#pragma once
// A world with physics and small builders for hand-worked set-ups: a ground slab, boxes, circles,
// and a component that records every contact hook it gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/physics.hpp"
#include "platform/runtime/world.hpp"

namespace platform::testing {

struct Recorder : Component {
  std::vector<Contact> begins, stays, ends;
  std::vector<Collider*> triggerBegins, triggerStays, triggerEnds;
  std::vector<std::string>* log = nullptr;
  void note(const char* what) {
    if (log) log->push_back(what);
  }
  void onContactBegin(const Contact& c) override { begins.push_back(c), note("begin"); }
  void onContactStay(const Contact& c) override { stays.push_back(c), note("stay"); }
  void onContactEnd(const Contact& c) override { ends.push_back(c), note("end"); }
  void onTriggerBegin(Collider& o) override { triggerBegins.push_back(&o), note("trigger-begin"); }
  void onTriggerStay(Collider& o) override { triggerStays.push_back(&o), note("trigger-stay"); }
  void onTriggerEnd(Collider& o) override { triggerEnds.push_back(&o), note("trigger-end"); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  PhysicsWorld* physics = world.addSystem(std::make_unique<PhysicsWorld>());

  // A static slab whose top face is at y = top.
  BoxCollider* ground(float top = 0.0f, float width = 40.0f) {
    SceneObject* o = world.createObject("ground");
    o->transform().setPosition({0.0f, top - 0.5f});
    auto* box = o->addComponent<BoxCollider>();
    box->setSize({width, 1.0f});
    return box;
  }
  // A dynamic body with a box of the given size.
  RigidBody* box(Vec2 at, Vec2 size = {1.0f, 1.0f}, const char* name = "box") {
    SceneObject* o = world.createObject(name);
    o->transform().setPosition(at);
    auto* rb = o->addComponent<RigidBody>();
    o->addComponent<BoxCollider>()->setSize(size);
    return rb;
  }
  RigidBody* circle(Vec2 at, float radius = 0.5f, const char* name = "circle") {
    SceneObject* o = world.createObject(name);
    o->transform().setPosition(at);
    auto* rb = o->addComponent<RigidBody>();
    o->addComponent<CircleCollider>()->setRadius(radius);
    return rb;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  float dt() const { return world.fixedStep(); }
  static bool asleep(const RigidBody* rb) { return !box2dBody(*rb)->IsAwake(); }
};

}  // namespace platform::testing
