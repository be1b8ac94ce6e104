// The fight interface as built: what is hidden at the start, the panel's wiring, and taps on its
// buttons reaching the in-fight menu (pause, continue, home, replay, both rating answers).
#include "scenes/fight_hud/fight_hud.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fight/after_game_upgrade.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/in_game_manag.hpp"
#include "core/fight/ready_go.hpp"
#include "platform/app/app_services.hpp"
#include "platform/app/engine.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "scenes/fight_hud/fight_hud_settings.hpp"
#include "tests/support/harness.hpp"

namespace scenes::fight_hud {
namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::World;

constexpr float kFrame = 1.0f / 60.0f;

// The interface built into scene 1 on a 1280 x 720 screen (one canvas unit is one pixel), with a
// menu scene 0 to go home to and app services that only record links.
class FightHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANGUAGE", "en_US", 1);  // no consent panel
    World& w = h.world();
    w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    w.registerScene(core::settings::kMenuSceneNumber, "Menu", [this](World&) { ++menuBuilds; });
    w.registerScene(core::settings::kFightSceneNumber, "Fight", [this](World& world) {
      ++fightBuilds;
      hud = buildFightHud(world);
    });
    h.loadScene(core::settings::kFightSceneNumber);
    h.frames(1, kFrame);
  }
  void TearDown() override { core::GameManager::instance.reset(); }

  SceneObject* named(std::string_view name) { return h.world().find(name, true); }
  Vec2 centreOf(std::string_view name) {
    return named(name)->getComponent<platform::RectTransform>()->screenCenter();
  }
  void tap(std::string_view name) {
    h.input().script().tap(1, centreOf(name));
    h.frames(2, kFrame);
  }

  test_support::Harness h;  // records the links it is asked to open, never starts a browser
  std::vector<std::string>& opened = h.openedLinks();
  FightHud hud;
  int fightBuilds = 0, menuBuilds = 0;
};

TEST_F(FightHudTest, OnlyThePauseButtonAndTheCountdownShowAtTheStart) {
  for (std::string_view name : {settings::kPausePanel, settings::kPausePanel2, settings::kStatCanvas,
                                settings::kReplayButton, settings::kRateButton, settings::kRewardPanel,
                                settings::kGoldGain, settings::kExpGain, settings::kLevelUpBanner,
                                settings::kWifiWarning, settings::kTransition})
    EXPECT_FALSE(named(name)->activeInHierarchy()) << name;
  EXPECT_TRUE(named(settings::kPauseButton)->activeInHierarchy());
  for (SceneObject* popUp : {hud.ready, hud.go}) {
    EXPECT_TRUE(popUp->activeInHierarchy());
    EXPECT_EQ(popUp->transform().localScale().x, 0.0f);  // the countdown grows them
  }
}

TEST_F(FightHudTest, ComponentsAreWiredToTheirObjectsAndSounds) {
  ASSERT_NE(hud.menu, nullptr);
  ASSERT_NE(hud.rewards, nullptr);
  EXPECT_EQ(&hud.rewards->object(), named(settings::kRewardPanel));
  EXPECT_EQ(hud.rewards->wifiWarning.get(), hud.wifiWarning);
  EXPECT_EQ(hud.menu->ReplayButton.get(), hud.replayButton);
  EXPECT_EQ(hud.menu->RateButton.get(), hud.rateButton);
  EXPECT_EQ(hud.menu->source3.get(), hud.music);
  EXPECT_TRUE(hud.music->loop());
  EXPECT_EQ(hud.readyGo->ReadyGo1 != nullptr, true);
  EXPECT_NE(hud.koClip, nullptr);
  EXPECT_NE(hud.rewards->coin, nullptr);
  EXPECT_NE(hud.rewards->levelUpSound, nullptr);
  // The music: an intro before the two-slot fights' own loop, and a loop each for the bigger
  // fights and survival, all different.
  ASSERT_NE(hud.menu->Intro, nullptr);
  ASSERT_NE(hud.music->clip(), nullptr);
  ASSERT_NE(hud.menu->PlayerMusic2, nullptr);
  ASSERT_NE(hud.menu->PlayerMusicSurvival, nullptr);
  EXPECT_GT(hud.menu->Intro->length(), 0.5f);
  EXPECT_GT(hud.music->clip()->length(), hud.menu->Intro->length());
  EXPECT_NE(hud.music->clip(), hud.menu->PlayerMusic2);
  EXPECT_NE(hud.menu->PlayerMusic2, hud.menu->PlayerMusicSurvival);
  // Every text pair is two texts, the level-up entries four, and the bar a horizontal fill.
  for (auto* texts : {&hud.rewards->Golds, &hud.rewards->addGold, &hud.rewards->Exp, &hud.rewards->addExp})
    EXPECT_EQ(texts->size(), 2u);
  EXPECT_EQ(hud.rewards->levelUp.size(), 4u);
  ASSERT_TRUE(hud.rewards->LevelBar);
  EXPECT_EQ(hud.rewards->LevelBar->fillMethod, platform::ImageFillMethod::Horizontal);

  // The fight's end shows the panel and pays: the gain label comes on one second later.
  hud.rewards->object().setActive(true);
  hud.rewards->addGoldF(4);
  h.steps(50);
  EXPECT_TRUE(named(settings::kGoldGain)->activeInHierarchy());
  EXPECT_EQ(hud.rewards->addGold[0]->text, "+4");
}

TEST_F(FightHudTest, PauseContinueAndHomeButtons) {
  tap(settings::kPauseButton);
  EXPECT_EQ(h.world().timeScale(), 0.0f);
  EXPECT_TRUE(named(settings::kPausePanel2)->activeInHierarchy());
  EXPECT_TRUE(named(settings::kStatCanvas)->activeInHierarchy());
  EXPECT_TRUE(hud.music->mute());

  tap(settings::kContinueButton);
  EXPECT_EQ(h.world().timeScale(), 1.0f);
  EXPECT_FALSE(named(settings::kPausePanel2)->activeInHierarchy());
  EXPECT_FALSE(hud.music->mute());

  tap(settings::kPauseButton);
  EXPECT_TRUE(named(settings::kHomeButton)->activeInHierarchy());
  tap(settings::kHomeButton);
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_EQ(h.world().timeScale(), 1.0f);
}

// Each press reloads the fight (a fresh interface); the overlay blocks further taps until then.
TEST_F(FightHudTest, EndOfFightButtonsReplayAndRate) {
  struct Case {
    bool rate;
    std::string_view button;
    size_t linksOpened;
  };
  const Case cases[] = {{false, settings::kReplayButton, 0}, {true, settings::kRateNoButton, 0},
                        {true, settings::kRateYesButton, 1}};
  int builds = fightBuilds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    opened.clear();
    SceneObject* shown = c.rate ? hud.rateButton : hud.replayButton;
    shown->setActive(true);
    tap(c.button);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(named(settings::kTransition)->activeSelf());
    EXPECT_EQ(core::GameManager::preferences().getInt(core::settings::kKeyRated, 0), c.rate ? 1 : 0);
    EXPECT_EQ(opened.size(), c.linksOpened);
    h.frames(48, kFrame);
    EXPECT_EQ(fightBuilds, ++builds);
  }
}

TEST(FightHudWithoutMenu, WithoutAMenuSceneThePauseHasNoHomeAndHomeResumesTheFight) {
  // Regression: with no scene 0 the home press logged a failed load and left the fight running
  // under the pause panel with every sound muted.
  ::setenv("LANGUAGE", "en_US", 1);
  test_support::Harness h;
  World& w = h.world();
  w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  FightHud hud;
  w.registerScene(core::settings::kFightSceneNumber, "Fight", [&hud](World& world) { hud = buildFightHud(world); });
  h.loadScene(core::settings::kFightSceneNumber);
  h.frames(1, kFrame);
  auto shown = [&w](std::string_view name) { return w.find(name, true)->activeInHierarchy(); };

  hud.menu->PauseG();
  EXPECT_TRUE(shown(settings::kPausePanel2));
  EXPECT_FALSE(shown(settings::kHomeButton)) << "no menu to go home to";
  hud.menu->HomeG();  // a scene control may still call it
  h.frames(2, kFrame);
  EXPECT_EQ(w.sceneNumber(), core::settings::kFightSceneNumber);
  EXPECT_EQ(w.timeScale(), 1.0f);
  EXPECT_FALSE(shown(settings::kPausePanel));
  EXPECT_FALSE(shown(settings::kPausePanel2));
  EXPECT_FALSE(shown(settings::kStatCanvas));
  EXPECT_TRUE(shown(settings::kPauseButton));
  EXPECT_FALSE(hud.music->mute());
  core::GameManager::instance.reset();
}

}  // namespace
}  // namespace scenes::fight_hud
