// Transforms: local and world values through a parent chain, and the write notices.
#include <gtest/gtest.h>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {

constexpr float kEps = 1e-4f;

TEST(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
  World world;
  SceneObject* parent = world.createObject("p");
  SceneObject* child = world.createObject("c", parent);
  parent->transform().setPose({10, 0, 0}, 90.0f);
  parent->transform().setLocalScale({2, 2, 1});
  child->transform().setLocalPosition({1, 0, 0});
  child->transform().setLocalRotation(10.0f);
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10.0f, kEps);
  EXPECT_NEAR(p.y, 2.0f, kEps);
  EXPECT_NEAR(child->transform().rotation(), 100.0f, kEps);
  EXPECT_NEAR(child->transform().lossyScale().x, 2.0f, kEps);

  child->transform().setPosition({10, 4, 0});  // world write goes back through the parent
  EXPECT_NEAR(child->transform().localPosition().x, 2.0f, kEps);
  EXPECT_NEAR(child->transform().localPosition().y, 0.0f, kEps);
}

TEST(TransformTest, SetParentKeepsTheWorldPoseByDefaultAndRefusesLoops) {
  World world;
  SceneObject* a = world.createObject("a");
  SceneObject* b = world.createObject("b");
  a->transform().setPose({3, 4, 0}, 45.0f);
  b->transform().setPose({1, 1, 0}, 0.0f);
  b->transform().setParent(&a->transform());
  EXPECT_NEAR(b->transform().position().x, 1.0f, kEps);
  EXPECT_NEAR(b->transform().position().y, 1.0f, kEps);
  EXPECT_NEAR(b->transform().rotation(), 0.0f, kEps);
  a->transform().setParent(&b->transform());  // would be a loop
  EXPECT_EQ(a->transform().parent(), nullptr);
  b->transform().setParent(nullptr, false);
  EXPECT_NEAR(b->transform().position().x, b->transform().localPosition().x, kEps);
}

TEST(TransformTest, PointConversionsRoundTripAndTranslateUsesOwnAxes) {
  World world;
  SceneObject* o = world.createObject("o");
  o->transform().setPose({2, -1, 0}, 30.0f);
  o->transform().setLocalScale({-1, 2, 1});
  Vec2 local{0.5f, -0.25f};
  Vec2 back = o->transform().inverseTransformPoint(o->transform().transformPoint(local));
  EXPECT_NEAR(back.x, local.x, kEps);
  EXPECT_NEAR(back.y, local.y, kEps);
  o->transform().setLocalScale({1, 1, 1});
  o->transform().setRotation(90.0f);
  o->transform().translate({1, 0, 0});
  EXPECT_NEAR(o->transform().position().x, 2.0f, kEps);
  EXPECT_NEAR(o->transform().position().y, 0.0f, kEps);
  o->transform().rotateAround({0, 0}, 90.0f);
  EXPECT_NEAR(o->transform().position().x, 0.0f, kEps);
  EXPECT_NEAR(o->transform().position().y, 2.0f, kEps);
  EXPECT_NEAR(o->transform().rotation(), 180.0f, kEps);
}

TEST(TransformTest, WritesNotifyListenersOfTheObjectAndItsDescendantsButSilentWritesDoNot) {
  struct Listener : Component {
    int notices = 0;
    void onCreated() override { listenToTransform(); }
    void onTransformWritten() override { ++notices; }
  };
  World world;
  SceneObject* parent = world.createObject("p");
  SceneObject* child = world.createObject("c", parent);
  auto* onParent = parent->addComponent<Listener>();
  auto* onChild = child->addComponent<Listener>();
  parent->transform().setPosition({1, 0, 0});
  EXPECT_EQ(onParent->notices, 1);
  EXPECT_EQ(onChild->notices, 1);
  child->transform().setLocalRotation(5.0f);
  EXPECT_EQ(onParent->notices, 1);
  EXPECT_EQ(onChild->notices, 2);
  child->transform().hasChanged = false;
  child->transform().setWorldPoseSilently({4, 4}, 0.0f);
  EXPECT_EQ(onChild->notices, 2);
  EXPECT_TRUE(child->transform().hasChanged);
  EXPECT_NEAR(child->transform().position().x, 4.0f, kEps);
}

TEST(TransformTest, ZeroScaleParentGivesFiniteValues) {
  World world;
  SceneObject* parent = world.createObject("p");
  SceneObject* child = world.createObject("c", parent);
  parent->transform().setLocalScale({0, 0, 0});
  child->transform().setPosition({3, 3, 0});
  EXPECT_TRUE(std::isfinite(child->transform().localPosition().x));
  EXPECT_EQ(parent->transform().localScale().x, 0.0f);  // keeps what was written
}

}  // namespace
}  // namespace platform
