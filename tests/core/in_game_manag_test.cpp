// The in-fight menu: the fight's time settings and volumes at the start, the music by mode, pause
// and continue (time scale and every sound source), the replay and rating countdown (one reload of
// the active scene, in the 48th frame), the rated flag and the store page, and home.
#include "core/fight/in_game_manag.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/app/engine.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "tests/support/harness.hpp"

namespace core {
namespace {

using platform::AudioClipRef;
using platform::AudioSource;
using platform::SceneObject;
using platform::World;

constexpr int kFightScene = 1;
constexpr const char* kFightSceneName = "Fight";

AudioClipRef clip(const char* name, float seconds) {
  return platform::generateClip(name, platform::Curve::linear(0.0f, 0.5f, seconds, 0.0f),
                                platform::Curve::constant(0.002f), {}, 11025);
}

// A menu scene and a fight scene that carries the in-fight menu with its sources, clips, buttons
// and panels; the store lives across loads; the app services record the links they are asked to
// open instead of starting a browser.
class InGameMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANGUAGE", "en_US", 1);  // no consent panel
    World& w = h.world();
    store = w.createObject(std::string(settings::kGameManagerObject))->addComponent<GameManager>();
    w.registerScene(settings::kMenuSceneNumber, "Menu", [this](World&) { ++menuBuilds; });
    w.registerScene(kFightScene, kFightSceneName, [this](World& world) { buildFight(world); });
  }
  void TearDown() override { GameManager::instance.reset(); }

  void buildFight(World& w) {
    ++fightBuilds;
    auto object = [&w](const char* name, bool active) {
      SceneObject* o = w.createObject(name);
      o->setActive(active);
      return o->ref();
    };
    menu = w.createObject("InGameManager")->addComponent<inGameManag>();
    menu->Pause = object("Pause", true);
    menu->Home = object("Home", true);
    menu->PausePanel = object("PausePanel", false);
    menu->PausePane2 = object("PausePane2", false);
    menu->StatCanvas = object("StatCanvas", false);
    menu->transition = object("Transition", false);
    menu->ReplayButton = object("Replay", true);
    menu->RateButton = object("Rate", true);
    for (auto* slot : {&menu->source1, &menu->source2, &menu->source3})
      *slot = w.createObject("Source")->addComponent<AudioSource>()->ref<AudioSource>();
    menu->source3->setClip(sceneMusic);
    menu->source3->setLoop(true);
    menu->Intro = intro;
    menu->PlayerMusic2 = versusMusic;
    menu->PlayerMusicSurvival = survivalMusic;
  }
  void startFight() { h.loadScene(kFightScene); h.steps(1); }
  platform::storage::PreferencesStore& prefs() { return GameManager::preferences(); }

  test_support::Harness h;  // records the links it is asked to open, never starts a browser
  std::vector<std::string>& opened = h.openedLinks();
  GameManager* store = nullptr;
  inGameManag* menu = nullptr;
  int fightBuilds = 0, menuBuilds = 0;
  AudioClipRef sceneMusic = clip("sceneMusic", 4.0f);
  AudioClipRef intro = clip("intro", 1.0f);
  AudioClipRef versusMusic = clip("versusMusic", 4.0f);
  AudioClipRef survivalMusic = clip("survivalMusic", 4.0f);
};

TEST_F(InGameMenuTest, StartSetsTheFightsTimeSettingsAndTheVolumesFromTheStore) {
  World& w = h.world();
  w.setTimeScale(0.5f);
  w.setFixedStep(0.05f);
  w.setMaxCatchUp(1.0f);
  store->VolumeMusic = 0.3f;
  store->VolumeSoundEffect = 0.6f;
  startFight();
  EXPECT_EQ(w.timeScale(), 1.0f);
  EXPECT_EQ(w.fixedStep(), 0.02f);
  EXPECT_EQ(w.maxCatchUp(), 0.3333333f);
  EXPECT_FLOAT_EQ(menu->source3->volume(), 0.3f);
  EXPECT_FLOAT_EQ(menu->source1->volume(), 0.6f);
  EXPECT_FLOAT_EQ(menu->source2->volume(), 0.6f);
}

TEST_F(InGameMenuTest, MusicByMode) {
  struct Case {
    int mode;
    const AudioClipRef* clip;  // the music source's clip after the start
    bool playing;              // it sounds or waits to
    bool introPlaying;
  };
  const Case cases[] = {
      {1, &sceneMusic, true, true},  // the intro now, the scene's own loop scheduled after it
      {2, &sceneMusic, true, true},
      {3, &versusMusic, true, false},
      {4, &versusMusic, true, false},
      {5, &survivalMusic, true, false},
      {6, &sceneMusic, false, false},  // level fights and the editor test keep what the scene set
      {-1, &sceneMusic, false, false},
  };
  for (const Case& c : cases) {
    store->Mode = c.mode;
    startFight();
    EXPECT_EQ(menu->source3->clip(), *c.clip) << "mode " << c.mode;
    EXPECT_EQ(menu->source3->isPlaying(), c.playing) << "mode " << c.mode;
    EXPECT_EQ(menu->source3->isPlayingOneShot(), c.introPlaying) << "mode " << c.mode;
  }
}

TEST_F(InGameMenuTest, PauseStopsTimeAndMutesEverySourceContinueUndoesBoth) {
  startFight();
  World& w = h.world();
  auto* elsewhere = w.createObject("OtherSound")->addComponent<AudioSource>();
  SceneObject* hidden = w.createObject("HiddenSound");
  auto* hiddenSource = hidden->addComponent<AudioSource>();
  hidden->setActive(false);
  const std::vector<AudioSource*> sources = {menu->source1.get(), menu->source2.get(), menu->source3.get(),
                                             elsewhere, hiddenSource};

  menu->PauseG();
  EXPECT_EQ(w.timeScale(), 0.0f);
  for (AudioSource* s : sources) EXPECT_TRUE(s->mute());
  EXPECT_FALSE(menu->Pause->activeSelf());
  EXPECT_TRUE(menu->PausePanel->activeSelf());
  EXPECT_TRUE(menu->PausePane2->activeSelf());
  EXPECT_TRUE(menu->StatCanvas->activeSelf());
  const int64_t stepsBefore = w.stepCount();
  h.frames(10, 1.0f / 60.0f);
  EXPECT_EQ(w.stepCount(), stepsBefore);  // the fight stands still

  menu->Continue();
  EXPECT_EQ(w.timeScale(), 1.0f);
  for (AudioSource* s : sources) EXPECT_FALSE(s->mute());
  EXPECT_TRUE(menu->Pause->activeSelf());
  EXPECT_FALSE(menu->PausePanel->activeSelf());
  EXPECT_FALSE(menu->PausePane2->activeSelf());
  EXPECT_FALSE(menu->StatCanvas->activeSelf());
  h.steps(3);
  EXPECT_EQ(w.stepCount(), stepsBefore + 3);
}

TEST_F(InGameMenuTest, CountdownIsIdleUntilAReplayOrRatingPress) {
  startFight();
  h.steps(200);
  EXPECT_EQ(fightBuilds, 1);
  EXPECT_EQ(menu->timeToReset, 1);
}

// Replay, Rate(0) and Rate(1) all end in one reload of the active scene by its name, in the 48th
// frame after the press; only Rate(1) opens the store page, both rates store the flag.
TEST_F(InGameMenuTest, ReplayAndRatingReloadTheActiveSceneOnceInTheFortyEighthFrame) {
  enum class Press { Replay, RateNo, RateYes };
  for (Press press : {Press::Replay, Press::RateNo, Press::RateYes}) {
    SCOPED_TRACE(static_cast<int>(press));
    prefs().deleteKey(settings::kKeyRated);
    opened.clear();
    startFight();
    const int builds = fightBuilds;
    inGameManag* pressed = menu;
    h.world().setTimeScale(0.0f);  // a press from the pause panel
    if (press == Press::Replay)
      pressed->Replay();
    else
      pressed->Rate(press == Press::RateYes ? 1 : 0);

    EXPECT_EQ(h.world().timeScale(), 1.0f);
    EXPECT_TRUE(pressed->transition->activeSelf());
    EXPECT_EQ(pressed->ReplayButton->activeSelf(), press != Press::Replay);
    EXPECT_EQ(pressed->RateButton->activeSelf(), press == Press::Replay);
    EXPECT_EQ(prefs().getInt(settings::kKeyRated, 0), press == Press::Replay ? 0 : 1);
    if (press != Press::Replay) {
      EXPECT_FALSE(prefs().dirty());  // flushed
    }
    EXPECT_EQ(opened, press == Press::RateYes ? std::vector<std::string>{std::string(settings::kStorePageLink)}
                                              : std::vector<std::string>{});

    h.steps(47);
    EXPECT_EQ(fightBuilds, builds);
    h.steps(1);
    EXPECT_EQ(fightBuilds, builds + 1);
    EXPECT_EQ(h.world().sceneName(), kFightSceneName);
    EXPECT_EQ(menu->timeToReset, 1);  // the new scene's menu is idle
    h.steps(100);
    EXPECT_EQ(fightBuilds, builds + 1);
  }
}

TEST_F(InGameMenuTest, RatingInAWorldWithoutAppServicesStillStoresTheFlag) {
  World bare;
  auto* lone = bare.createObject("InGameManager")->addComponent<inGameManag>();
  lone->Rate(1);
  EXPECT_EQ(prefs().getInt(settings::kKeyRated, 0), 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(InGameMenuTest, HomeLoadsTheMenuSceneAtNormalSpeed) {
  startFight();
  menu->PauseG();
  menu->HomeG();
  EXPECT_EQ(h.world().timeScale(), 1.0f);
  h.frames(1, 1.0f / 60.0f);
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_EQ(h.world().sceneNumber(), settings::kMenuSceneNumber);
}

}  // namespace
}  // namespace core
