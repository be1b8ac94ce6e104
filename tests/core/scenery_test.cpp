// Scenery components on a headless world: the parallax layers (the zoom scale, the sky colours,
// the horizontal-only layer, the layer against the camera), the fade's rise and fall, the
// frame-rate label (every third frame, and frames of zero length), the noise texture and the
// self-hiding button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "core/props/frame_pers.hpp"
#include "core/props/paralax_two.hpp"
#include "core/props/parralax.hpp"
#include "core/props/parralax_tree.hpp"
#include "core/props/remove_quit_button.hpp"
#include "core/props/texture_change.hpp"
#include "core/props/transition_in_scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/writable_texture.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/harness.hpp"

namespace {

using namespace platform;

// Seconds in one fixed step, so 50 steps make one second.
constexpr float kStep = 0.02f;

// A camera and a sky line found by their names, as in the scenes.
class Scenery : public ::testing::Test {
 protected:
  // Both objects carry their settings names and exist before a test adds its layer, because the
  // layers are given no reference to them and look them up when they start.
  void SetUp() override {
    World& w = h.world();
    camObject = w.createObject(std::string(core::settings::kCameraObject));
    camera = camObject->addComponent<Camera>();
    camera->orthographicSize = 5.0f;
    sky = w.createObject(std::string(core::settings::kSkyLineObject))->addComponent<LineRenderer>();
    sky->setColors({0.2f, 0.4f, 0.8f, 1.0f}, {0.6f, 0.8f, 1.0f, 1.0f});
  }
  // Owns the world; the pointers below only refer to objects in it and are valid as long as it
  // lives.
  test_support::Harness h;
  SceneObject* camObject = nullptr;
  Camera* camera = nullptr;
  LineRenderer* sky = nullptr;
};

TEST_F(Scenery, TreeLayerScaleFollowsPartOfTheZoom) {
  SceneObject* layer = h.world().createObject("Hills");
  auto* tree = layer->addComponent<core::ParralaxTree>();
  h.steps(1);
  // The camera size at the start becomes the reference against which later zooms are measured.
  EXPECT_EQ(tree->referenceSize, 5.0f);
  EXPECT_EQ(layer->transform().localScale(), (Vec3{1.0f, 1.0f, 0.0f}));
  struct Case {
    float size, scale;
  };
  // The scale takes a fifth of the relative zoom: 1 + 0.2 * (size / 5 - 1), so 10 gives 1.2 and
  // 2.5 gives 0.9. The sizes go up, down, back to 5 and up again, which shows that each scale is
  // computed from the reference and does not build up on the last one.
  for (Case c : {Case{10.0f, 1.2f}, Case{2.5f, 0.9f}, Case{5.0f, 1.0f}, Case{20.0f, 1.6f}}) {
    camera->orthographicSize = c.size;
    h.steps(1);
    EXPECT_FLOAT_EQ(layer->transform().localScale().x, c.scale) << c.size;
    EXPECT_FLOAT_EQ(layer->transform().localScale().y, c.scale) << c.size;
    EXPECT_EQ(layer->transform().localScale().z, 0.0f);
    EXPECT_FLOAT_EQ(tree->newSized.x, c.scale);
  }
}

TEST_F(Scenery, TreeLayerFollowsTheCameraWithoutTimeAndTakesTheSkyColours) {
  SceneObject* layer = h.world().createObject("Hills");
  SceneObject* piece = h.world().createObject("Hill", layer);
  // The sprite sits on a child, so the colour has to reach the pieces below the layer.
  auto* sprite = piece->addComponent<Sprite>();
  auto* tree = layer->addComponent<core::ParralaxTree>();
  tree->Speed = 0.5f;
  tree->AdaptColor = true;
  tree->ratioColor = 2.0f;
  h.steps(1);
  // (end + start) / 2, alpha too.
  EXPECT_FLOAT_EQ(sprite->color.r, 0.4f);
  EXPECT_FLOAT_EQ(sprite->color.g, 0.6f);
  EXPECT_FLOAT_EQ(sprite->color.b, 0.9f);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
  camObject->transform().setPosition({4.0f, -2.0f, -10.0f});
  h.frames(1, 0.05f);  // one frame whatever its length
  // 4 * 0.5 = 2: camera travel times Speed, without the frame length. A factor of 0.05 would give
  // only 0.1.
  EXPECT_FLOAT_EQ(layer->transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(layer->transform().position().y, -1.0f);
}

TEST_F(Scenery, SecondLayerNeverMovesVertically) {
  SceneObject* layer = h.world().createObject("Clouds");
  // A height other than zero, so that a layer reset to 0 would show as well as one that follows
  // the camera.
  layer->transform().setPosition({0.0f, 3.0f});
  auto* two = layer->addComponent<core::ParalaxTwo>();
  two->Speed = 2.0f;
  h.frames(1, kStep);
  camObject->transform().setPosition({1.0f, 7.0f, -10.0f});
  h.frames(1, 0.05f);
  // Unlike the tree layer, this one does multiply by the frame length: 1 * 2 * 0.05 = 0.1.
  EXPECT_FLOAT_EQ(layer->transform().position().x, 1.0f * 2.0f * 0.05f);
  EXPECT_EQ(layer->transform().position().y, 3.0f);
  camObject->transform().setPosition({1.0f, -9.0f, -10.0f});
  h.frames(1, 0.05f);
  EXPECT_EQ(layer->transform().position().y, 3.0f);
}

TEST_F(Scenery, FirstLayerMovesAgainstTheCameraEachStepAndTakesTheSkyTop) {
  SceneObject* layer = h.world().createObject("Mountains");
  auto* sprite = layer->addComponent<Sprite>();
  auto* p = layer->addComponent<core::Parralax>();
  p->Speed = 10.0f;
  p->AdaptColor = true;
  h.steps(1);
  camObject->transform().setPosition({2.0f, 1.0f, -10.0f});
  h.steps(1);
  // The minus sign is the point: the camera goes right and up, the layer left and down, by 2 * 10
  // * 0.02 = 0.4 and 1 * 10 * 0.02 = 0.2.
  EXPECT_NEAR(layer->transform().position().x, -2.0f * 10.0f * kStep, 1e-5f);
  EXPECT_NEAR(layer->transform().position().y, -1.0f * 10.0f * kStep, 1e-5f);
  h.steps(1);  // no camera motion, no move
  EXPECT_NEAR(layer->transform().position().x, -0.4f, 1e-5f);
  // The sky's start colour is taken as it is, not averaged with the end colour as on the tree
  // layer.
  EXPECT_EQ(sprite->color, sky->startColor) << "0.04 s after start";
}

// ---- Fade

struct FadeRun {
  // Index i holds the value after i + 1 steps.
  std::vector<float> alphas;
};

// Continues from the fade's present state, so a second call on the same harness carries on where
// the first stopped.
FadeRun runFade(test_support::Harness& h, core::transitionInScene* fade, int steps) {
  FadeRun run;
  for (int i = 0; i < steps; ++i) {
    h.steps(1);
    run.alphas.push_back(fade->Transparent);
  }
  return run;
}

TEST(Fade, WithoutOneTimeFirstOnlyFadesOutThenFlashesEachTimeSwitchedOn) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Transition");
  auto* sprite = o->addComponent<Sprite>();
  sprite->color = {0.1f, 0.2f, 0.3f, 1.0f};
  auto* fade = o->addComponent<core::transitionInScene>();
  fade->SpeedTrans = 0.1f;
  fade->Transparent = 0.5f;
  FadeRun first = runFade(h, fade, 6);
  EXPECT_NEAR(first.alphas[0], 0.4f, 1e-5f);
  // 0.5 is used up after five steps of 0.1; the sixth must stop at exactly 0 and not go below it.
  EXPECT_EQ(first.alphas[5], 0.0f);
  // Switching off and on again begins a new flash, which now rises first instead of only falling.
  fade->setEnabled(false);
  fade->setEnabled(true);
  FadeRun flash = runFade(h, fade, 20);
  float peak = 0.0f;
  size_t peakAt = 0;
  for (size_t i = 0; i < flash.alphas.size(); ++i)
    if (flash.alphas[i] > peak) peak = flash.alphas[i], peakAt = i;
  EXPECT_NEAR(peak, 0.8f, 1e-4f);
  // Eight steps of 0.1 reach 0.8 at index 7, where the fade turns; index 8 is already back at 0.7.
  // About eight more steps bring it to 0, well within the 20 recorded.
  EXPECT_EQ(peakAt, 7u);
  EXPECT_NEAR(flash.alphas[8], 0.7f, 1e-4f);
  EXPECT_EQ(flash.alphas.back(), 0.0f);
  EXPECT_EQ(sprite->color.r, 0.1f) << "the colour is kept";
  EXPECT_EQ(sprite->color.a, 0.0f);
}

TEST(Fade, WithOneTimeRisesToOneAndStays) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Transition");
  auto* sprite = o->addComponent<Sprite>();
  auto* fade = o->addComponent<core::transitionInScene>();
  fade->SpeedTrans = 0.15f;
  fade->OneTime = true;
  FadeRun run = runFade(h, fade, 12);
  EXPECT_NEAR(run.alphas[5], 0.9f, 1e-4f);
  // Six steps of 0.15 make 0.9; the seventh would make 1.05 and is held at exactly 1. The
  // remaining five steps show that no fall follows.
  EXPECT_EQ(run.alphas[6], 1.0f);
  EXPECT_EQ(run.alphas.back(), 1.0f);
  EXPECT_EQ(sprite->color.a, 1.0f);
}

// ---- Frame-rate label

TEST(FrameRate, LabelShowsTheMeanOfThreeFramesOnlyEveryThirdFrame) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Fps");
  auto* text = o->addComponent<Text>(std::string("-"));
  auto* fps = o->addComponent<core::framePers>();
  h.frames(1, 0.02f);  // 50
  // The rate is updated on each of these frames, while the label waits for the third.
  EXPECT_EQ(fps->FrameRate, 50.0f);
  EXPECT_EQ(text->text, "-");
  h.frames(1, 0.04f);  // 25
  EXPECT_EQ(text->text, "-");
  h.frames(1, 0.05f);  // 20
  EXPECT_EQ(fps->fpsIndex, 0);
  // (50 + 25 + 20) / 3 = 31.6667: the mean of the three rates, not three frames divided by their
  // total time, which would give about 27.3. The index is back at 0 for the next group.
  EXPECT_FLOAT_EQ(fps->avgFps, 95.0f / 3.0f);
  EXPECT_EQ(text->text, "31.6667");
  h.frames(2, 0.1f);
  EXPECT_EQ(text->text, "31.6667");
  h.frames(1, 0.1f);
  // Exactly 10 means that the earlier three rates no longer count; the groups do not overlap.
  EXPECT_EQ(text->text, "10");
}

TEST(FrameRate, FrameOfZeroLengthIsLeftOut) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Fps");
  auto* text = o->addComponent<Text>(std::string("-"));
  auto* fps = o->addComponent<core::framePers>();
  h.frames(1, 0.02f);
  h.frames(3, 0.0f);  // time stands still: no rate, nothing stored
  EXPECT_EQ(fps->FrameRate, 50.0f);
  // Still 1 after three empty frames: they neither divide by zero nor use up a place, so two more
  // real frames complete the group.
  EXPECT_EQ(fps->fpsIndex, 1);
  EXPECT_EQ(text->text, "-");
  h.frames(2, 0.02f);
  EXPECT_EQ(text->text, "50");
  // An infinite rate stored even once would spoil the mean, so the stored values are checked as
  // well as the label.
  for (float v : fps->avgFpsMemo) EXPECT_TRUE(std::isfinite(v));
}

// ---- Noise texture, self-hiding button

TEST(NoiseTexture, RepaintsEveryTwoSecondsFromOneSecondOpaqueFromTheStartColour) {
  test_support::Harness h;
  SceneObject* o = h.world().createObject("Noise");
  auto* noise = o->addComponent<core::textureChange>();
  // Starts fully transparent, so the alpha check below proves that every pixel was painted.
  noise->texture = std::make_shared<WritableTexture>(8, 6, Color{0.0f, 0.0f, 0.0f, 0.0f});
  uint64_t before = noise->texture->version();
  // 49 steps are 0.98 s; the next one reaches the first repaint at 1 s.
  h.steps(49);
  EXPECT_EQ(noise->texture->version(), before) << "nothing before 1 s";
  h.steps(1);
  // The version rises by one for a whole repaint, not per pixel, so it serves here as a count of
  // repaints.
  EXPECT_EQ(noise->texture->version(), before + 1);
  Color first = noise->texture->getPixel(0, 0);
  // Limits on one side only: from the start colour, red may not rise, and green and blue may not
  // fall.
  EXPECT_LE(first.r, 0.3f + 0.003f);
  EXPECT_GE(first.g, 0.3f - 0.003f);
  EXPECT_GE(first.b, 0.6f - 0.003f);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) EXPECT_EQ(noise->texture->getPixel(x, y).a, 1.0f);
  // The second repaint is due 100 steps after the first, so 99 must still leave the texture alone.
  h.steps(99);
  EXPECT_EQ(noise->texture->version(), before + 1);
  h.steps(1);
  EXPECT_EQ(noise->texture->version(), before + 2);
  noise->texture.reset();
  // 100 steps span a full interval, so a repaint falls due while the texture is gone.
  h.steps(100);  // no texture: nothing to paint, no fault
}

TEST(QuitButton, HidesItselfOnceItsIndicatorIsInactiveInTheScene) {
  test_support::Harness h;
  SceneObject* panel = h.world().createObject("Panel");
  SceneObject* indicator = h.world().createObject("Indicator", panel);
  // Created outside the panel, so switching the panel off does not switch the button off with it.
  SceneObject* button = h.world().createObject("Quit");
  button->addComponent<core::removeQuitButton>()->IndiCQuit = indicator->ref();
  // While the indicator is active, the button has to stay visible.
  h.steps(3);
  EXPECT_TRUE(button->activeSelf());
  panel->setActive(false);  // the indicator itself stays on, its parent goes
  h.steps(1);
  // The button looks at whether the indicator is active in the scene, parents included; its own
  // switch alone would still read as on.
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
