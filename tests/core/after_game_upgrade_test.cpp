// The reward panel: level thresholds and the level bar's fill, the texts of each call, the timed
// steps after a payment (gold total at 1 s, coin sound at 1.1 s, experience gain at 1.7 s), the
// level shown 1 s after ExpF, the level-up banner 2.5 s after LevelUp, and the panel working
// while it is still hidden.
#include "core/fight/after_game_upgrade.hpp"
#include "core/fight/stickman_manag.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/harness.hpp"

namespace core {
namespace {

using platform::AudioSource;
using platform::Image;
using platform::Ref;
using platform::SceneObject;
using platform::Text;

// A clip that sounds for `seconds` (long enough to be heard at every later check of a test).
platform::AudioClipRef blip(const char* name, float seconds) {
  return platform::generateClip(name, platform::Curve::linear(0.0f, 0.5f, seconds, 0.0f),
                                platform::Curve::constant(0.002f), {}, 11025);
}

// A hidden panel with its texts (each pair on its own objects, entry 0 of the gain labels and the
// banner hidden), the store with some gold, and the shared sound source.
class RewardPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANGUAGE", "en_US", 1);  // no consent panel
    platform::World& w = h.world();
    store = w.createObject(std::string(settings::kGameManagerObject))->addComponent<GameManager>();
    store->coins = 250;
    sound = w.createObject(std::string(settings::kSoundObject))->addComponent<AudioSource>();

    panelObject = w.createObject("RewardPanel");
    panelObject->setActive(false);  // as the scene has it: created only when the fight's end shows it
    panel = panelObject->addComponent<AfterGameUpgrade>();
    panel->Golds = {text("Gold"), text("GoldOutline")};
    panel->addGold = {text("GoldGain"), text("GoldGainOutline")};
    panel->Exp = {text("Level"), text("LevelOutline")};
    panel->addExp = {text("ExpGain"), text("ExpGainOutline")};
    panel->levelUp = {text("Banner"), text("Caption"), text("Number"), text("NumberOutline")};
    panel->LevelBar = w.createObject("Bar", panelObject)->addComponent<Image>()->ref<Image>();
    panel->coin = blip("coin", 2.0f);
    panel->levelUpSound = blip("levelUp", 0.3f);
    for (auto* label : {panel->addGold[0].get(), panel->addExp[0].get(), panel->levelUp[0].get()})
      label->object().setActive(false);
  }
  void TearDown() override { GameManager::instance.reset(); }

  Ref<Text> text(const char* name) {
    return h.world().createObject(name, panelObject)->addComponent<Text>()->ref<Text>();
  }
  static bool shown(const Ref<Text>& t) { return t->object().activeSelf(); }
  // Shows the panel as the fight's end does.
  void showPanel() { panelObject->setActive(true); }

  test_support::Harness h;
  GameManager* store = nullptr;
  AudioSource* sound = nullptr;
  SceneObject* panelObject = nullptr;
  AfterGameUpgrade* panel = nullptr;
};

TEST(LevelThresholds, IntegerPartOfLevelOverPointThreeSquaredInSinglePrecision) {
  struct Case {
    int level, threshold;
  };
  for (Case c : {Case{0, 0}, {1, 11}, {2, 44}, {3, 100}, {4, 177}, {5, 277}, {6, 400}, {8, 711}, {10, 1111}})
    EXPECT_EQ(StickmanManag::thresholdOf(c.level), c.threshold) << "level " << c.level;
}

TEST_F(RewardPanelTest, LevelBarFillsFromTheLevelsThresholdToTheNextOnes) {
  struct Case {
    int level, exp;
    float fill;
    int last, next;
  };
  const Case cases[] = {
      {0, 0, 0.0f, 0, 11},         // a fresh profile: empty bar
      {0, 11, 1.0f, 0, 11},        // the last point of level 0 fills the bar exactly
      {1, 12, 1.0f / 33.0f, 11, 44},
      {1, 44, 1.0f, 11, 44},
      {3, 100, 0.0f, 100, 177},    // a whole square: the threshold is the level's first point
      {4, 200, 23.0f / 100.0f, 177, 277},
  };
  for (const Case& c : cases) {
    panel->levelCalc(c.level, c.exp);
    EXPECT_FLOAT_EQ(panel->LevelBar->fillAmount, c.fill) << "level " << c.level << " exp " << c.exp;
    EXPECT_EQ(panel->expLastLevelTot, c.last);
    EXPECT_EQ(panel->expNextLevelTot, c.next);
  }
}

TEST_F(RewardPanelTest, TextsShowTheirValuesInBothCopies) {
  panel->GoldF(42);
  panel->addGoldF(5);
  panel->addExpF(11);
  panel->LevelUp(3);
  for (int i : {0, 1}) {
    EXPECT_EQ(panel->Golds[i]->text, "42");
    EXPECT_EQ(panel->addGold[i]->text, "+5");
    EXPECT_EQ(panel->addExp[i]->text, "+11exp");  // the suffix is the experience entry's key
  }
  EXPECT_EQ(panel->levelUp[2]->text, "3");
  EXPECT_EQ(panel->levelUp[3]->text, "3");
  EXPECT_EQ(panel->levelUp[0]->text, "");  // the banner's own title is the scene's
}

TEST_F(RewardPanelTest, PaymentStepsRunAtOneSecondOnePointOneAndOnePointSeven) {
  showPanel();
  panel->GoldF(store->coins);
  store->coins += 5;  // what the fight's end does before addGoldF
  panel->addGoldF(5);
  EXPECT_FALSE(shown(panel->addGold[0]));
  // One 0.02 s step per frame; the step that reaches a call's due time runs it.
  struct Moment {
    int step;
    bool goldShown, coinSounding, expShown;
  };
  const Moment moments[] = {
      {49, false, false, false}, {50, true, false, false}, {54, true, false, false},
      {55, true, true, false},   {84, true, true, false},  {85, true, true, true},
  };
  int done = 0;
  for (const Moment& m : moments) {
    h.steps(m.step - done);
    done = m.step;
    EXPECT_EQ(shown(panel->addGold[0]), m.goldShown) << "step " << m.step;
    EXPECT_EQ(panel->Golds[0]->text, m.goldShown ? "255" : "250") << "step " << m.step;
    EXPECT_EQ(sound->isPlayingOneShot(), m.coinSounding) << "step " << m.step;
    EXPECT_EQ(shown(panel->addExp[0]), m.expShown) << "step " << m.step;
  }
}

TEST_F(RewardPanelTest, LevelTextFollowsExpFAfterOneSecond) {
  panel->ExpF(2);
  EXPECT_EQ(panel->levelNext, 2);
  h.steps(49);
  EXPECT_EQ(panel->Exp[0]->text, "");
  h.steps(1);
  EXPECT_EQ(panel->Exp[0]->text, "Level 2");
  EXPECT_EQ(panel->Exp[1]->text, "Level 2");
}

TEST_F(RewardPanelTest, LevelUpBannerAndSoundComeAfterTwoAndAHalfSeconds) {
  showPanel();
  panel->LevelUp(1);
  h.steps(124);
  EXPECT_FALSE(shown(panel->levelUp[0]));
  EXPECT_FALSE(sound->isPlayingOneShot());
  h.steps(1);
  EXPECT_TRUE(shown(panel->levelUp[0]));
  EXPECT_TRUE(sound->isPlayingOneShot());
}

TEST_F(RewardPanelTest, HiddenPanelTakesTheSceneStartCallsAndFindsItsReferencesWhenShown) {
  // The fight scene's start: the panel is still hidden, so it has not been created yet.
  panel->GoldF(store->coins);
  panel->ExpF(0);
  panel->changeLevel();
  panel->levelCalc(0, 5);
  EXPECT_EQ(panel->Golds[0]->text, "250");
  EXPECT_EQ(panel->Exp[0]->text, "Level 0");
  EXPECT_FALSE(panel->source);
  EXPECT_FALSE(panel->gameManager);

  auto* front = h.world().createObject("Front")->addComponent<platform::Sprite>();
  auto* behind = h.world().createObject("Behind")->addComponent<platform::Sprite>();
  panel->firstPlan = {front->ref<platform::Renderable>(), nullptr};  // a missing entry is skipped
  panel->seconPlan = {behind->ref<platform::Renderable>()};
  showPanel();
  EXPECT_EQ(panel->source.get(), sound);
  EXPECT_EQ(panel->gameManager.get(), store);
  EXPECT_EQ(front->sortingOrder, settings::kFirstPlanOrder);
  EXPECT_EQ(behind->sortingOrder, settings::kSecondPlanOrder);
}

TEST_F(RewardPanelTest, MissingTextsSoundAndStoreAreSkipped) {
  showPanel();
  panel->Golds.clear();
  panel->addGold = {nullptr};
  panel->levelUp.resize(1);
  panel->source = nullptr;
  panel->gameManager = nullptr;
  panel->LevelBar = nullptr;
  panel->GoldF(1);
  panel->addGoldF(1);
  panel->LevelUp(2);
  panel->levelCalc(0, 3);
  h.steps(130);  // every timed step has run
  EXPECT_TRUE(shown(panel->levelUp[0]));
}

}  // namespace
}  // namespace core
