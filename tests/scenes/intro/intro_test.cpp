// The logo intro: the word slides in from 15 m to the left in 0.4 s and turns its last 30 degrees
// from 0.4 s to 0.8 s; the fighter drops 5.1 m from 0.6 s to 1.2 s; each move ends with the blip.
// An offscreen run saves pictures mid-way and at the end (INTRO_PNG_DIR, else a temporary folder
// under the build tree) and checks that they show the logo, not one fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/props/logo_cinematic.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "scenes/intro/intro_settings.hpp"
#include "tests/support/harness.hpp"
#include "tests/support/png_colours.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace platform;
namespace is = scenes::intro::settings;

constexpr float kFrame = 0.02f;

struct Intro {
  explicit Intro(bool offscreen) : h(test_support::HarnessOptions{offscreen}) {
    scenes::intro::buildIntroScene(h.world());
    root = h.world().find(is::kIntroRootObject);
    word = root->findChild(is::kSlidingPartObject);
    fighter = root->findChild(is::kFallingPartObject);
    wordPlace = word->transform().localPosition();
    fighterPlace = fighter->transform().localPosition();
  }
  // Runs frames until the game clock reaches `seconds`.
  void runTo(float seconds) {
    while (h.world().time() < seconds - 1e-4f) h.frames(1, kFrame);
  }
  test_support::Harness h;
  SceneObject* root = nullptr;
  SceneObject* word = nullptr;
  SceneObject* fighter = nullptr;
  Vec3 wordPlace, fighterPlace;
};

TEST(LogoIntro, PartsMoveIntoPlaceOnTime) {
  Intro intro(false);
  intro.h.frames(1, kFrame);  // started: both parts moved out of place
  EXPECT_NEAR(intro.word->transform().localPosition().x, intro.wordPlace.x - 15.0f, 1.0f);
  EXPECT_NEAR(intro.word->transform().rotation(), -30.0f, 1e-3f);
  EXPECT_NEAR(intro.fighter->transform().localPosition().y, intro.fighterPlace.y + 5.1f, 1e-3f);
  intro.runTo(0.2f);  // linear slide: half way
  EXPECT_NEAR(intro.word->transform().localPosition().x, intro.wordPlace.x - 7.5f, 1.0f);
  intro.runTo(0.42f);
  EXPECT_NEAR(intro.word->transform().localPosition().x, intro.wordPlace.x, 1e-4f);
  EXPECT_NEAR(intro.word->transform().rotation(), -30.0f, 0.5f) << "the turn waits 0.4 s";
  EXPECT_NEAR(intro.fighter->transform().localPosition().y, intro.fighterPlace.y + 5.1f, 1e-3f);
  intro.runTo(0.84f);
  EXPECT_NEAR(intro.word->transform().rotation(), 0.0f, 1e-3f);
  EXPECT_LT(intro.fighter->transform().localPosition().y, intro.fighterPlace.y + 5.1f) << "falling from 0.6 s";
  intro.runTo(1.24f);
  EXPECT_NEAR(intro.fighter->transform().localPosition().y, intro.fighterPlace.y, 1e-4f);
  EXPECT_NEAR(intro.fighter->transform().localPosition().x, intro.fighterPlace.x, 1e-4f);
}

TEST(LogoIntro, EachMoveEndsWithTheBlip) {
  Intro intro(false);
  auto* source = intro.root->getComponent<AudioSource>();
  intro.runTo(0.38f);
  EXPECT_FALSE(source->isPlayingOneShot());
  EXPECT_EQ(intro.h.audio().playingVoiceCount(), 0);
  intro.runTo(0.44f);
  EXPECT_TRUE(source->isPlayingOneShot()) << "the slide's blip";
  intro.runTo(0.84f);
  EXPECT_EQ(intro.h.audio().playingVoiceCount(), 2) << "the slide's and the turn's";
  intro.runTo(1.24f);
  EXPECT_GE(intro.h.audio().playingVoiceCount(), 2) << "the fall's, with the turn's";
}

TEST(LogoIntro, BlipIsHalfASecondAt11025Hz) {
  AudioClipRef clip = core::LogoCinematic::makeLogoBlip();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->sampleRate(), 11025);
  EXPECT_EQ(clip->frames(), 5513);
  float loudest = 0.0f;
  for (float s : clip->samples()) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.5f);
}

TEST(LogoIntro, OffscreenPicturesShowTheLogo) {
  const char* dir = std::getenv("INTRO_PNG_DIR");
  const test_support::TempFolder pictures("intro");
  std::string base = dir ? std::string(dir) + "/" : pictures.path().string() + "/";
  Intro intro(true);
  intro.runTo(0.7f);
  std::string mid = base + "intro_mid.png";
  ASSERT_TRUE(intro.h.savePng(mid));
  intro.runTo(1.5f);
  std::string end = base + "intro_end.png";
  ASSERT_TRUE(intro.h.savePng(end));
  EXPECT_GT(test_support::pngColours(mid).colours, 10);
  EXPECT_GT(test_support::pngColours(end).colours, 10);  // the gradient, the bar, the word and the fighter
}

}  // namespace
