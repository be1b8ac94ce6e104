// Visibility against the camera rectangles: events on changes only, every camera counts,
// switched-off sprites count as unseen, and it works without a back end.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

struct VisibilityCounter : Component {
  int becameVisible = 0;
  int becameInvisible = 0;
  void onBecameVisible() override { ++becameVisible; }
  void onBecameInvisible() override { ++becameInvisible; }
};

class VisibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = world.addSystem(std::make_unique<Renderer>(world, nullptr));  // headless
    renderer->setHeadlessScreenSize(200, 100);
    camera = world.createObject("cam")->addComponent<Camera>();
    camera->orthographicSize = 5.0f;  // sees x -10..10, y -5..5
    SceneObject* o = world.createObject("thing");
    sprite = o->addComponent<Sprite>(SpriteShape::Circle, Vec2{2, 2}, Color{});
    counter = o->addComponent<VisibilityCounter>();
  }
  void frame() { world.runFrame(1.0f / 60.0f); }

  World world;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  Sprite* sprite = nullptr;
  VisibilityCounter* counter = nullptr;
};

TEST_F(VisibilityTest, EventsFireOnChangesOnlyAsTheSpriteLeavesAndReturns) {
  frame();
  EXPECT_TRUE(sprite->isVisible());
  EXPECT_EQ(counter->becameVisible, 1);
  frame();
  EXPECT_EQ(counter->becameVisible, 1);  // still in view: nothing new
  // Bounds 1 unit each side: at x = 10.9 the edge still touches the view, at 11.1 it is out.
  sprite->transform().setPosition({10.9f, 0});
  frame();
  EXPECT_EQ(counter->becameInvisible, 0);
  sprite->transform().setPosition({11.1f, 0});
  frame();
  EXPECT_EQ(counter->becameInvisible, 1);
  EXPECT_FALSE(sprite->isVisible());
  frame();
  EXPECT_EQ(counter->becameInvisible, 1);
  camera->transform().setPosition({5, 0});  // the camera moving counts as well
  frame();
  EXPECT_EQ(counter->becameVisible, 2);
}

TEST_F(VisibilityTest, AnyCameraMakesItVisibleAndScaleGrowsTheBounds) {
  sprite->transform().setPosition({30, 0});
  frame();
  EXPECT_EQ(counter->becameVisible, 0);
  sprite->transform().setLocalScale({20, 1, 1});  // 40 units wide: reaches into the view
  frame();
  EXPECT_EQ(counter->becameVisible, 1);
  sprite->transform().setLocalScale({1, 1, 1});
  frame();
  EXPECT_EQ(counter->becameInvisible, 1);
  Camera* second = world.createObject("cam2")->addComponent<Camera>();
  second->transform().setPosition({30, 0});
  frame();
  EXPECT_EQ(counter->becameVisible, 2);
  second->setEnabled(false);
  frame();
  EXPECT_EQ(counter->becameInvisible, 2);
}

TEST_F(VisibilityTest, SwitchingTheSpriteOrObjectOffEndsVisibility) {
  frame();
  ASSERT_EQ(counter->becameVisible, 1);
  sprite->setEnabled(false);
  frame();
  EXPECT_EQ(counter->becameInvisible, 1);
  sprite->setEnabled(true);
  frame();
  EXPECT_EQ(counter->becameVisible, 2);
  sprite->object().setActive(false);
  frame();
  EXPECT_EQ(counter->becameInvisible, 2);
}

struct SelfDestroyer : Component {
  int* calls = nullptr;  // outside the object, which is freed
  void onBecameInvisible() override {
    ++*calls;
    world().destroy(&object());
  }
};

TEST_F(VisibilityTest, AHookMayDestroyItsObject) {
  SceneObject* o = world.createObject("leaver");
  o->addComponent<Sprite>();
  int calls = 0;
  o->addComponent<SelfDestroyer>()->calls = &calls;
  frame();
  o->transform().setPosition({100, 0});
  frame();
  EXPECT_EQ(calls, 1);
  frame();  // freed at the end of the last frame; nothing more happens
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(world.find("leaver"), nullptr);
}

// Sprites nobody watches are not followed each frame, but still answer isVisible, and a watcher
// added later hears the sprite's state as a new sprite's would be told.
TEST_F(VisibilityTest, UnwatchedSpritesAnswerWhenAskedAndALateWatcherHearsTheState) {
  SceneObject* o = world.createObject("plain");
  auto* plain = o->addComponent<Sprite>(SpriteShape::Rectangle, Vec2{2, 2}, Color{});
  EXPECT_FALSE(plain->isVisible());  // no frame drawn yet
  frame();
  EXPECT_TRUE(plain->isVisible());
  o->transform().setPosition({50, 0});
  frame();
  EXPECT_FALSE(plain->isVisible());
  o->transform().setPosition({0, 0});
  frame();
  auto* late = o->addComponent<VisibilityCounter>();
  frame();
  EXPECT_EQ(late->becameVisible, 1);
  EXPECT_TRUE(plain->isVisible());
  plain->setEnabled(false);
  EXPECT_TRUE(plain->isVisible());  // followed now: the state of the last frame
  frame();
  EXPECT_FALSE(plain->isVisible());
  EXPECT_EQ(late->becameInvisible, 1);
  world.destroy(late);  // unwatched again: it answers when asked, as before
  frame();
  plain->setEnabled(true);
  EXPECT_TRUE(plain->isVisible());
}

}  // namespace
}  // namespace platform
