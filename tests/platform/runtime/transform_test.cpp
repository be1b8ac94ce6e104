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

// A parent, a child and a grandchild; worked by hand as parent matrix x child TRS x point.
TEST(TransformTest, WorldPoseIsTheMatrixChainUnderMirroredAndStretchedParents) {
  struct Case {
    const char* name;
    Vec2 parentScale;
    float parentDegrees;
    Vec2 childPosition;
    float childDegrees;
    Vec2 expectedPosition;  // of the grandchild at (1, 0) in the child
    float expectedDegrees;  // its world rotation (its own is 0)
    Vec2 expectedScale;     // its scale along its own axes
  };
  const Case cases[] = {
      // (1,0) turned 30 = (1.866, 0.5), mirrored in x.
      {"mirrored", {-1, 1}, 0, {1, 0}, 30, {-1.8660254f, 0.5f}, -30, {-1, 1}},
      // x axis turned onto +y, where the stretch does not reach.
      {"stretched", {2, 1}, 0, {0, 0}, 90, {0, 1}, 90, {1, 2}},
      // Mirrored in both axes is a half turn on top: the turns still add up, 90 + 30.
      {"mirrored twice", {-1, -1}, 90, {1, 0}, 30, {0.5f, -1.8660254f}, 120, {-1, -1}},
      // Sheared: (2, 0) + (2 cos 30, sin 30); x axis (1.732, 0.5), y axis (-1, 0.866).
      {"sheared", {2, 1}, 0, {1, 0}, 30, {3.7320508f, 0.5f}, 16.102114f, {1.8027756f, 1.3228757f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    SceneObject* parent = world.createObject("p");
    SceneObject* child = world.createObject("c", parent);
    SceneObject* grandchild = world.createObject("g", child);
    parent->transform().setLocalScale({c.parentScale.x, c.parentScale.y, 1});
    parent->transform().setLocalRotation(c.parentDegrees);
    child->transform().setLocalPose(c.childPosition, c.childDegrees);
    grandchild->transform().setLocalPosition({1, 0, 0});
    Transform& g = grandchild->transform();
    EXPECT_NEAR(g.position().x, c.expectedPosition.x, kEps);
    EXPECT_NEAR(g.position().y, c.expectedPosition.y, kEps);
    EXPECT_NEAR(wrapAngle(g.rotation() - c.expectedDegrees), 0.0f, kEps);
    EXPECT_NEAR(g.lossyScale().x, c.expectedScale.x, kEps);
    EXPECT_NEAR(g.lossyScale().y, c.expectedScale.y, kEps);
    // A point of the grandchild goes through the same chain, and back.
    Vec2 viaChild = child->transform().transformPoint({1.0f + 0.5f, 0.25f});
    Vec2 direct = g.transformPoint({0.5f, 0.25f});
    EXPECT_NEAR(direct.x, viaChild.x, kEps);
    EXPECT_NEAR(direct.y, viaChild.y, kEps);
    Vec2 back = g.inverseTransformPoint(direct);
    EXPECT_NEAR(back.x, 0.5f, kEps);
    EXPECT_NEAR(back.y, 0.25f, kEps);
    // World writes land where they were asked for, whatever the chain above.
    g.setPose({5, 6, 0}, 50.0f);
    EXPECT_NEAR(g.position().x, 5.0f, kEps);
    EXPECT_NEAR(g.position().y, 6.0f, kEps);
    EXPECT_NEAR(g.rotation(), 50.0f, kEps);
    g.setWorldPoseSilently({-2, 1}, -400.0f);
    EXPECT_NEAR(g.position().x, -2.0f, kEps);
    EXPECT_NEAR(g.rotation(), -400.0f, 1e-3f);  // whole turns are kept
  }
}

TEST(TransformTest, ReparentingUnderAMirrorKeepsTheWorldPose) {
  World world;
  SceneObject* mirror = world.createObject("mirror");
  mirror->transform().setLocalScale({-1, 1, 1});
  SceneObject* o = world.createObject("o");
  o->transform().setPose({2, 1, 0}, 30.0f);
  Vec2 tip = o->transform().transformPoint({1, 0});
  o->transform().setParent(&mirror->transform());
  EXPECT_NEAR(o->transform().localRotation(), -30.0f, kEps);
  Vec2 after = o->transform().transformPoint({1, 0});
  EXPECT_NEAR(after.x, tip.x, kEps);
  EXPECT_NEAR(after.y, tip.y, kEps);
  EXPECT_NEAR(o->transform().rotation(), 30.0f, kEps);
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
