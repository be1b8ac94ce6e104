#include "platform/tween/tween_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "easing_table.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace {

using namespace platform;

// A colour holder as sprites and UI images implement it.
class Tinted : public Component, public Colorable {
 public:
  Color tweenColor() const override { return color_; }
  void setTweenColor(Color c) override { color_ = c; }

 private:
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

// Starts a tween from its frame hook, the way game components do.
class StartsTweenInFrame : public Component {
 public:
  void onFrame() override {
    if (done_) return;
    done_ = true;
    world().system<TweenSystem>()->moveLocalX(transform(), 10.0f, 0.4f);
  }

 private:
  bool done_ = false;
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : tweens(world.addSystem(std::make_unique<TweenSystem>(world))), obj(world.createObject("popup")) {}

  // Frames of 0.1 s: a 0.4 s tween made between frames is a quarter further after each one.
  void frames(int n) { world.runFrames(n, 0.1f); }

  World world;
  TweenSystem* tweens;
  SceneObject* obj;
};

TEST_F(TweenTest, ValuesAtQuarterTimesFollowEachEasingCurve) {
  for (const auto& row : easing_table::kRows) {
    SCOPED_TRACE(row.name);
    obj->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    tweens->scaleTo(obj->transform(), {2.0f, 4.0f, 0.0f}, 0.4f, {.ease = row.ease});
    for (int quarter = 0; quarter < 3; ++quarter) {
      frames(1);
      EXPECT_NEAR(obj->transform().localScale().x, 2.0f * row.at[static_cast<size_t>(quarter)], 1e-5f);
      EXPECT_NEAR(obj->transform().localScale().y, 4.0f * row.at[static_cast<size_t>(quarter)], 2e-5f);
    }
    frames(1);
    EXPECT_EQ(obj->transform().localScale(), Vec3(2.0f, 4.0f, 0.0f));
  }
}

TEST_F(TweenTest, CompletionComesOnceAfterTheEndValueIsWritten) {
  int calls = 0;
  float xSeenByCompletion = -1.0f;
  tweens->moveLocalTo(obj->transform(), {3.0f, 1.0f, 0.0f}, 0.3f, {.ease = Ease::OutCubic, .onComplete = [&] {
    ++calls;
    xSeenByCompletion = obj->transform().localPosition().x;
  }});
  frames(2);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(xSeenByCompletion, 3.0f);
  frames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(tweens->isTweening(*obj));
}

TEST_F(TweenTest, ZeroLengthTweenJumpsAndCompletesInTheNextFrame) {
  int calls = 0;
  tweens->scaleTo(obj->transform(), {5.0f, 5.0f, 5.0f}, 0.0f, {.onComplete = [&] { ++calls; }});
  frames(1);
  EXPECT_EQ(obj->transform().localScale(), Vec3(5.0f, 5.0f, 5.0f));
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  obj->transform().setLocalPosition({0.0f, 7.0f, 0.0f});
  tweens->moveLocalX(obj->transform(), 10.0f, 0.2f, {.delay = 0.2f});
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0.0f);
  obj->transform().setLocalPosition({4.0f, 7.0f, 0.0f});  // moved by someone else during the delay
  frames(1);                                               // delay over: starts from 4
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 4.0f);
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 7.0f);
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 10.0f);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 7.0f);  // only x is tweened
}

// Hiding a pop-up and showing it again before the hide has finished: the window grows back from
// where it was, the hide neither finishes nor calls its completion.
TEST_F(TweenTest, NewTweenOfTheSamePropertyReplacesTheRunningOneWithoutItsCompletion) {
  int hideCompletions = 0, showCompletions = 0;
  obj->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  tweens->scaleTo(obj->transform(), {0.0f, 0.0f, 0.0f}, 0.8f, {.onComplete = [&] { ++hideCompletions; }});
  frames(4);  // half way: 0.5
  EXPECT_FLOAT_EQ(obj->transform().localScale().x, 0.5f);
  tweens->scaleTo(obj->transform(), {1.0f, 1.0f, 1.0f}, 0.4f, {.onComplete = [&] { ++showCompletions; }});
  EXPECT_EQ(tweens->runningCount(), 1);
  frames(2);
  EXPECT_FLOAT_EQ(obj->transform().localScale().x, 0.75f);
  frames(10);
  EXPECT_EQ(obj->transform().localScale(), Vec3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(hideCompletions, 0);
  EXPECT_EQ(showCompletions, 1);
}

TEST_F(TweenTest, PositionTweensOfAnyKindShareOneProperty) {
  tweens->moveTo(obj->transform(), {5.0f, 5.0f, 0.0f}, 0.4f);
  tweens->moveLocalX(obj->transform(), -2.0f, 0.4f);
  frames(5);
  EXPECT_EQ(obj->transform().localPosition(), Vec3(-2.0f, 0.0f, 0.0f));
}

// The logo intro moves one object and turns it after a delay: different properties run together,
// and value tweens never replace each other.
TEST_F(TweenTest, DifferentPropertiesAndValueTweensRunSideBySide) {
  int completions = 0;
  auto count = [&] { ++completions; };
  float a = 0.0f, b = 0.0f;
  tweens->moveLocalX(obj->transform(), 15.0f, 0.4f, {.onComplete = count});
  tweens->rotateBy(obj->transform(), 30.0f, 0.4f, {.ease = Ease::InQuad, .delay = 0.4f, .onComplete = count});
  tweens->scaleTo(obj->transform(), {2.0f, 2.0f, 2.0f}, 0.4f, {.onComplete = count});
  tweens->value(*obj, 0.0f, 1.0f, 0.4f, [&](float v) { a = v; }, {.onComplete = count});
  tweens->value(*obj, 0.0f, 2.0f, 0.4f, [&](float v) { b = v; }, {.onComplete = count});
  frames(8);
  EXPECT_EQ(completions, 5);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 15.0f);
  EXPECT_FLOAT_EQ(obj->transform().localRotation(), 30.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(TweenTest, ScaledTweensStandStillUnderTimeScaleZeroAndUnscaledOnesGoOn) {
  SceneObject* other = world.createObject("pause panel");
  tweens->moveLocalX(obj->transform(), 4.0f, 0.4f);
  tweens->moveLocalX(other->transform(), 4.0f, 0.4f, {.unscaledTime = true});
  world.setTimeScale(0.0f);
  frames(2);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 2.0f);
  world.setTimeScale(1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 3.0f);
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweens) {
  world.setTimeScale(0.5f);
  tweens->moveLocalX(obj->transform(), 4.0f, 0.4f);
  frames(2);  // 0.1 s of game time: a quarter
  EXPECT_NEAR(obj->transform().localPosition().x, 1.0f, 1e-5f);
}

// A tween made in a frame hook counts from that moment: the frame it was made in adds nothing.
TEST_F(TweenTest, TweenMadeDuringAFrameStartsCountingWithTheNextFrame) {
  obj->addComponent<StartsTweenInFrame>();
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0.0f);
  frames(1);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 2.5f);
}

// The countdown scales a label up and, when that ends, down again from the completion call.
TEST_F(TweenTest, CompletionMayStartTheNextTweenOfTheSameProperty) {
  bool hidden = false;
  obj->transform().setLocalScale({0.0f, 0.0f, 0.0f});
  tweens->scaleTo(obj->transform(), {2.8f, 2.8f, 0.0f}, 0.2f, {.ease = Ease::OutBack, .onComplete = [&] {
    tweens->scaleTo(obj->transform(), {0.0f, 0.0f, 0.0f}, 0.2f,
                    {.ease = Ease::InCubic, .onComplete = [&] { hidden = true; }});
  }});
  frames(2);
  EXPECT_FLOAT_EQ(obj->transform().localScale().x, 2.8f);
  frames(1);  // first frame of the hide: 0.1 of 0.2 s with in-cubic
  EXPECT_NEAR(obj->transform().localScale().x, 2.8f * (1.0f - 0.125f), 1e-5f);
  frames(1);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(obj->transform().localScale(), Vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(TweenTest, CancelByObjectStopsItsTweensWithoutCompletion) {
  SceneObject* other = world.createObject("other");
  int completions = 0;
  tweens->moveLocalX(obj->transform(), 4.0f, 0.4f, {.onComplete = [&] { ++completions; }});
  tweens->value(*obj, 0.0f, 1.0f, 0.4f, [](float) {}, {.onComplete = [&] { ++completions; }});
  tweens->moveLocalX(other->transform(), 4.0f, 0.4f);
  frames(1);
  tweens->cancel(*obj);
  EXPECT_FALSE(tweens->isTweening(*obj));
  EXPECT_TRUE(tweens->isTweening(*other));
  frames(5);
  EXPECT_EQ(completions, 0);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 4.0f);
}

TEST_F(TweenTest, CancelByIdStopsOnlyThatTween) {
  TweenId move = tweens->moveLocalX(obj->transform(), 4.0f, 0.4f);
  TweenId grow = tweens->scaleTo(obj->transform(), {3.0f, 3.0f, 3.0f}, 0.4f);
  tweens->cancel(move);
  EXPECT_FALSE(tweens->isRunning(move));
  EXPECT_TRUE(tweens->isRunning(grow));
  frames(5);
  EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(obj->transform().localScale().x, 3.0f);
}

TEST_F(TweenTest, DestroyedTargetsAreDroppedWithoutCompletion) {
  int completions = 0;
  SceneObject* sprite = world.createObject("sprite");
  auto* tint = sprite->addComponent<Tinted>();
  tweens->moveLocalX(obj->transform(), 4.0f, 0.4f, {.onComplete = [&] { ++completions; }});
  tweens->alphaTo(*tint, 0.0f, 0.4f, {.onComplete = [&] { ++completions; }});
  frames(1);
  world.destroy(obj);
  world.destroy(tint);
  frames(5);  // the objects are freed at the end of the frame; the tweens must not touch them
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens->runningCount(), 0);
}

TEST_F(TweenTest, ColourAndAlphaTweensOfAHolder) {
  auto* tint = obj->addComponent<Tinted>();
  tint->setTweenColor({1.0f, 0.0f, 0.0f, 1.0f});
  tweens->colorTo(*tint, {0.0f, 1.0f, 0.0f, 0.0f}, 0.4f);
  frames(2);
  EXPECT_EQ(tint->tweenColor(), (Color{0.5f, 0.5f, 0.0f, 0.5f}));
  // An alpha tween replaces the colour tween and keeps the colour's channels as they are.
  tweens->alphaTo(*tint, 1.0f, 0.2f);
  frames(1);
  EXPECT_EQ(tint->tweenColor(), (Color{0.5f, 0.5f, 0.0f, 0.75f}));
  frames(3);
  EXPECT_EQ(tint->tweenColor(), (Color{0.5f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(TweenTest, ColourHolderThatIsNoComponentIsRefused) {
  struct Loose : Colorable {
    Color tweenColor() const override { return {}; }
    void setTweenColor(Color) override {}
  } loose;
  log::setQuiet(true);
  log::resetCounts();
  EXPECT_EQ(tweens->colorTo(loose, {}, 1.0f), 0u);
  EXPECT_EQ(log::errorCount(), 1);
  log::setQuiet(false);
}

TEST_F(TweenTest, RotationsToAngleByAngleAndAboutAPoint) {
  SceneObject* parent = world.createObject("parent");
  parent->transform().setLocalRotation(90.0f);
  SceneObject* child = world.createObject("child", parent);
  tweens->rotateTo(child->transform(), 180.0f, 0.2f);  // world angle: the child turns by 90 locally
  obj->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
  tweens->rotateAround(obj->transform(), {0.0f, 0.0f}, 90.0f, 0.2f);
  frames(1);
  obj->transform().setLocalRotation(obj->transform().localRotation() + 5.0f);  // another turn meanwhile
  frames(1);
  EXPECT_FLOAT_EQ(child->transform().rotation(), 180.0f);
  EXPECT_FLOAT_EQ(child->transform().localRotation(), 90.0f);
  EXPECT_NEAR(obj->transform().position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(obj->transform().position().y, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(obj->transform().rotation(), 95.0f);  // the extra 5 degrees are kept
}

TEST_F(TweenTest, RotateLocalToGoesTheLongWayWhenAsked) {
  tweens->rotateLocalTo(obj->transform(), 270.0f, 0.4f);
  frames(2);
  EXPECT_FLOAT_EQ(obj->transform().localRotation(), 135.0f);
}

}  // namespace
