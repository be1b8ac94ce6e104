// The survival run: the course generator's layout over many seeds, the best score, the end of a
// run with its one continue (through the no-ads flag and through a paid rewarded ad), and the
// guarded score markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/ads/ad_manager.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "core/modes/createrrain.hpp"
#include "core/modes/skinad.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/template.hpp"
#include "platform/storage/preferences_store.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core {
namespace {

namespace ss = survival_settings;
using platform::SceneObject;
using platform::World;

// ---- The course layout

struct Piece {
  std::string kind;
  float x, y, z, degrees;
};

// The builder does nothing, as only placement matters here. Pieces made from the template carry
// its name, which lets layOut() use the object name as the kind. Each layOut() call registers the
// same names again.
const platform::Template& marker(const char* name) {
  return *platform::TemplateRegistry::global().add(name, [](SceneObject&) {});
}

// Lays out one course with empty stand-in pieces and lists what was placed, in order.
std::vector<Piece> layOut(uint64_t seed) {
  test_support::Harness h;
  // The seed is set before the component exists, so the draws of the layout depend on it alone and
  // a failing seed can be replayed.
  platform::random().setSeed(seed);
  SceneObject* o = h.world().createObject("Survival");
  auto* run = o->addComponent<SurvivorMapGeneration>();
  run->EscalierMonte = &marker("TestRise");
  run->EscalierStable = &marker("TestLevel");
  run->EscalierDescend = &marker("TestFall");
  run->Propulseur = &marker("TestLauncher");
  run->Plateform = &marker("TestPlatform");
  // One step is enough: the layout is built when the component starts, so the templates must be
  // assigned before it.
  h.steps(1);
  std::vector<Piece> out;
  // The stair checks rely on the children coming in the order they were placed. Plain values are
  // copied out because the harness and its world end with this function.
  for (platform::Transform* t : o->transform().children()) {
    const platform::Vec3 p = t->position();
    out.push_back({t->object().name, p.x, p.y, p.z, t->rotation()});
  }
  return out;
}

TEST(SurvivalCourse, LayoutHoldsOverManySeeds) {
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<Piece> pieces = layOut(seed);
    std::vector<Piece> stairs;
    for (const Piece& p : pieces) {
      EXPECT_FLOAT_EQ(p.z, 6.1f);
      if (p.kind == "TestLauncher") {
        EXPECT_FLOAT_EQ(p.degrees, 90.0f);
        EXPECT_TRUE(p.y == 1.5f || p.y == 15.0f || p.y == 30.0f) << p.y;
      } else if (p.kind == "TestPlatform") {
        // Rows 1 and 2 only, never at or beyond the end; the top row stays empty.
        EXPECT_TRUE(p.y == 15.0f || p.y == 30.0f) << p.y;
        EXPECT_LT(p.x, 240.0f);
        EXPECT_FLOAT_EQ(p.degrees, 0.0f);
      } else {
        EXPECT_FLOAT_EQ(p.y, 1.5f);
        stairs.push_back(p);
      }
    }
    // Four pieces are one full rise, level and fall plus the first piece after a gap, so the gap
    // branch below runs at least once. It is an ASSERT because front() and back() need a non-empty
    // list.
    ASSERT_GE(stairs.size(), 4u);
    EXPECT_EQ(stairs.front().kind, "TestRise");
    EXPECT_FLOAT_EQ(stairs.front().x, 17.66f);
    // Rise, level and fall 17.66 apart, then a gap of 30 to 59, and again.
    const char* cycle[] = {"TestRise", "TestLevel", "TestFall"};
    // Worked positions: the first cycle stands at 17.66, 35.32 and 52.98, so the piece at i = 3 is
    // a rise between 82.98 and 111.98, and i = 4 is a level piece 17.66 after it.
    for (std::size_t i = 0; i < stairs.size(); ++i) {
      EXPECT_EQ(stairs[i].kind, cycle[i % 3]) << i;
      if (i == 0) continue;
      const float step = stairs[i].x - stairs[i - 1].x;
      if (i % 3 == 0) {
        EXPECT_GE(step, 30.0f - 0.01f);
        EXPECT_LE(step, 59.0f + 0.01f);
      } else {
        EXPECT_NEAR(step, 17.66f, 0.01f);
      }
    }
    // The row ends with a rising piece that brings x to the end: it may stand beyond 240 after
    // a long gap, and no piece before it does.
    EXPECT_EQ(stairs.back().kind, "TestRise");
    // A last piece at 222.34 or later passes. One at 220 would reach only 237.66, which means the
    // row stopped short of the end.
    EXPECT_GE(stairs.back().x + 17.66f, 240.0f);
    for (std::size_t i = 0; i + 1 < stairs.size(); ++i) EXPECT_LT(stairs[i].x, 240.0f) << i;
    // Launchers stand within 10 of a level piece or a platform of their row.
    for (const Piece& l : pieces) {
      if (l.kind != "TestLauncher") continue;
      const char* base = l.y == 1.5f ? "TestLevel" : "TestPlatform";
      const bool near = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
        return p.kind == base && p.y == l.y && std::fabs(p.x - l.x) <= 10.0f + 0.001f;
      });
      EXPECT_TRUE(near) << l.x << ", " << l.y;
    }
  }
}

// The layout test merely tolerates a last rise beyond 240; this one shows that it does occur. It
// needs a fall at 181 or later, since the longest gap is 59: a fall at 190 and a gap of 50 give
// exactly 240. The search ends with the first seed that does it.
TEST(SurvivalCourse, SomeSeedPlacesTheLastRisingPieceBeyondTheEnd) {
  bool seen = false;
  for (uint64_t seed = 1; seed <= 150 && !seen; ++seed) {
    std::vector<Piece> pieces = layOut(seed);
    for (const Piece& p : pieces) seen = seen || (p.kind == "TestRise" && p.x >= 240.0f);
  }
  EXPECT_TRUE(seen) << "a gap that carries x past 240 is followed by one more rising piece";
}

// ---- The end of a run and the continue

class SurvivalRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = arena.harness.world();
    arena.gameManager->Mode = 5;
    arena.gameManager->Survival = true;
    fight = w.createObject("StickmanManager")->addComponent<StickmanManag>();
    SceneObject* cam = w.createObject(std::string(settings::kCameraObject));
    cam->transform().setPosition({0.0f, 5.0f, -10.0f});
    camera = cam->addComponent<platform::Camera>();
    camera->orthographicSize = 10.0f;

    player = arena.spawnFighter(0.0f);
    for (platform::RigidBody* body : player->object().getComponentsInChildren<platform::RigidBody>(true))
      body->object().addComponent<skinad>()->Player1 = true;

    SceneObject* root = w.createObject("Survival");
    run = root->addComponent<SurvivorMapGeneration>();
    run->score = text(*root, "Score");
    run->highScore = text(*root, "HighScore");
    // These two texts are not assigned to the run. The tests read them through run->scoreText and
    // run->bestScoreText, so the run has to find them by object name.
    text(*root, ss::kScoreTextObject);
    text(*root, ss::kBestScoreTextObject);
    continueButton = button(*root, ss::kContinueButton, {-3.0f, 8.0f});
    replayButton = button(*root, ss::kReplayButton, {3.0f, 8.0f});
    dropper = w.createObject("Dropper")->addComponent<Createrrain>();
    dropper->fireTime = 1000.0f;
    dropper->TimeDepartBloc = 1000.0f;
    // At 50 steps a second, 30 steps are 0.6 s, past both timers. With a shorter wait a test could
    // end the run before Init had flagged the health components.
    arena.harness.steps(30);  // ScoreSet at 0.1 s, Init at 0.5 s
  }

  platform::Ref<platform::TextMesh> text(SceneObject& parent, std::string_view name) {
    auto* t = arena.harness.world().createObject(std::string(name), &parent)->addComponent<platform::TextMesh>();
    return t->ref<platform::TextMesh>();
  }
  // Builds the button inactive, so a test that sees it active knows the run switched it on. With a
  // width of 2 the buttons at x = -3 and 3 cover -4 to -2 and 2 to 4, so a touch in the middle of
  // one cannot reach the other.
  SceneObject* button(SceneObject& parent, std::string_view name, platform::Vec2 at) {
    SceneObject* b = arena.harness.world().createObject(std::string(name), &parent);
    b->setLayer(ss::kButtonLayer);
    b->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = b->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Static);
    auto* box = b->addComponent<platform::BoxCollider>();
    box->setSize({2.0f, 1.0f});
    box->setTrigger(true);
    b->setActive(false);
    return b;
  }
  // Presses and releases at the target's centre, converted to screen space by the camera member.
  // That pointer must therefore belong to the scene now loaded, and the four steps let the run
  // handle the scripted touch before the test looks at the result.
  void touch(const SceneObject& target) {
    const platform::Vec3 p = target.transform().position();
    arena.harness.input().script().press(1, camera->worldToScreenPoint({p.x, p.y}));
    arena.harness.input().script().release(1, camera->worldToScreenPoint({p.x, p.y}), 2);
    arena.harness.steps(4);
  }
  void die() {
    // Full health is 1, so 20 is fatal whatever is left of it.
    player->CharData->ApplyDamage(20.0f);  // a kill zone's knock-out
    arena.harness.steps(1);
  }
  // True only if each tagged body is fully frozen. With no skinad in the world it would be true as
  // well, so it relies on the tagging in SetUp(). Each skinad must sit next to a rigid body, which
  // the marker in ScoreMarkersFollowTheFirstLivingFighter does not have.
  bool frozen() {
    for (skinad* m : arena.harness.world().findObjectsOfType<skinad>(true))
      if (m->object().getComponent<platform::RigidBody>()->constraints() != platform::Constraints::FreezeAll)
        return false;
    return true;
  }

  testing::FighterArena arena;
  StickmanManag* fight = nullptr;
  platform::Camera* camera = nullptr;
  PlayerDirection* player = nullptr;
  SurvivorMapGeneration* run = nullptr;
  SceneObject* continueButton = nullptr;
  SceneObject* replayButton = nullptr;
  Createrrain* dropper = nullptr;
};

TEST_F(SurvivalRunTest, BestScoreIsStoredOnlyWhenStrictlyGreater) {
  platform::storage::PreferencesStore& prefs = GameManager::preferences();
  // stored before, score of the run -> stored after
  const std::tuple<float, int, float> cases[] = {{0.0f, 0, 0.0f}, {5.0f, 5, 5.0f}, {5.0f, 6, 6.0f},
                                                 {7.5f, 7, 7.5f}, {7.5f, 8, 8.0f}};
  // The record is a whole number while the stored best is a float: 7 does not beat 7.5, but 8
  // does. The default of -1 in the read-back cannot be taken for a stored score.
  for (auto [before, record, after] : cases) {
    prefs.setFloat(settings::kKeySurvivalBestScore, before);
    run->TimeRecord = record;
    run->endGame();
    EXPECT_EQ(prefs.getFloat(settings::kKeySurvivalBestScore, -1.0f), after) << before << " " << record;
  }
  // An absent entry counts as 0: a run of 0 writes nothing.
  prefs.deleteKey(settings::kKeySurvivalBestScore);
  run->TimeRecord = 0;
  run->endGame();
  EXPECT_FALSE(prefs.hasKey(settings::kKeySurvivalBestScore));
}

TEST_F(SurvivalRunTest, PlayerDeathEndsTheRunAndTheSecondShowsOnlyReplay) {
  ASSERT_TRUE(player->CharData->Survival) << "Init flags every health component";
  GameManager::preferences().setFloat(settings::kKeySurvivalBestScore, 2.0f);
  run->TimeRecord = 4;
  // Set by hand so that the continue has a known text to put back: the end of the run empties it.
  run->score->text = "4";
  die();
  EXPECT_TRUE(player->CharData->death);
  EXPECT_TRUE(continueButton->activeSelf());
  EXPECT_TRUE(replayButton->activeSelf());
  EXPECT_EQ(run->NumberReset, 0);
  EXPECT_EQ(run->score->text, "");
  EXPECT_EQ(run->scoreText->text, "Score: 4");
  EXPECT_EQ(run->bestScoreText->text, "Best score: 4");
  EXPECT_TRUE(frozen());
  EXPECT_FALSE(dropper->active);
  EXPECT_TRUE(fight->targets.size() == 1 && fight->targets[0] == player) << "a survival death leaves the list";

  // A continue: everything back as it was, same score.
  run->RewardDisplay = true;
  // The run looks at RewardDisplay as it steps, so setting the flag does nothing until here. It
  // takes the place of a paid ad.
  arena.harness.steps(1);
  EXPECT_FALSE(continueButton->activeSelf());
  EXPECT_FALSE(replayButton->activeSelf());
  EXPECT_FALSE(frozen());
  EXPECT_EQ(player->CharData->Hp, 1.0f);
  EXPECT_FALSE(player->CharData->death);
  EXPECT_EQ(run->score->text, "4");
  EXPECT_EQ(run->scoreText->text, "");

  die();
  EXPECT_FALSE(continueButton->activeSelf()) << "one continue per run";
  EXPECT_TRUE(replayButton->activeSelf());
  EXPECT_TRUE(frozen());
}

TEST_F(SurvivalRunTest, NoAdsFlagContinuesAtOnce) {
  // The value 0 switches ads off; the test with ads deletes the entry instead.
  GameManager::preferences().setInt(settings::kKeyNoAds, 0);
  die();
  // Off for certain before the touch, so finding it on later proves that the continue restarted
  // it.
  dropper->active = false;
  touch(*continueButton);
  EXPECT_FALSE(continueButton->activeSelf());
  EXPECT_FALSE(player->CharData->death);
  EXPECT_EQ(player->CharData->Hp, 1.0f);
  EXPECT_TRUE(dropper->active);
  EXPECT_EQ(arena.harness.engine().ads->card(), nullptr) << "no ad with ads switched off";
}

TEST_F(SurvivalRunTest, WithAdsOnlyThePaidRewardContinues) {
  World& w = arena.harness.world();
  GameManager::preferences().deleteKey(settings::kKeyNoAds);
  auto* ads = w.createObject("Ads")->addComponent<AdManager>();
  arena.harness.steps(1);
  ads->InitAd();
  platform::ads::AdService& service = *arena.harness.engine().ads;
  // The ad may take a while to load, so this polls for at most 600 steps, or 12 s, and the ASSERT
  // below reports a timeout.
  for (int i = 0; i < 600 && !service.isRewardedReady(ads->adUnitRewarded); ++i) arena.harness.steps(1);
  ASSERT_TRUE(service.isRewardedReady(ads->adUnitRewarded));

  die();
  touch(*continueButton);
  ASSERT_NE(service.card(), nullptr) << "the rewarded ad shows";
  EXPECT_TRUE(continueButton->activeSelf()) << "the button stays until the reward is paid";
  EXPECT_TRUE(player->CharData->death);
  service.tapCard();
  for (int i = 0; i < 60 && player->CharData->death; ++i) arena.harness.steps(1);
  EXPECT_FALSE(player->CharData->death);
  EXPECT_FALSE(continueButton->activeSelf());
  EXPECT_TRUE(dropper->active);
}

TEST_F(SurvivalRunTest, ReplayButtonReloadsTheScene) {
  World& w = arena.harness.world();
  int builds = 0;
  w.registerScene(7, "SurvivalTestScene", [&builds](World&) { ++builds; });
  w.loadScene(7);
  // loadScene() only asks for the load; this carries it out at once, without a step.
  w.applyPendingLoad();
  ASSERT_EQ(builds, 1);
  // A fresh run in the loaded scene: its replay button loads it again by name.
  SceneObject* root = w.createObject("Survival");
  run = root->addComponent<SurvivorMapGeneration>();
  replayButton = button(*root, ss::kReplayButton, {0.0f, 5.0f});
  SceneObject* cam = w.createObject(std::string(settings::kCameraObject));
  cam->transform().setPosition({0.0f, 5.0f, -10.0f});
  camera = cam->addComponent<platform::Camera>();
  // The test has given this scene no fighter, no score texts and no continue button, and no step
  // has run yet, so endGame() must manage with the replay button alone.
  run->endGame();
  ASSERT_TRUE(replayButton->activeSelf());
  touch(*replayButton);
  EXPECT_EQ(builds, 2);
}

// ---- Guards

TEST(SurvivalGuards, ScoreSetWithNoLivingFighterDoesNothing) {
  test_support::Harness h;
  World& w = h.world();
  auto* fight = w.createObject("StickmanManager")->addComponent<StickmanManag>();
  SceneObject* m = w.createObject("Marker");
  m->setActive(false);
  auto* run = w.createObject("Survival")->addComponent<SurvivorMapGeneration>();
  int aimed = 0;
  run->aimMarker = [&aimed](platform::Component&, SceneObject&) { ++aimed; };
  auto* markerComponent = m->addComponent<skinad>();
  // With a marker in the list, an aim count of 0 can only come from the lack of a fighter, not
  // from having nothing to aim.
  run->ScoreNav.push_back(markerComponent->ref<platform::Component>());
  run->ScoreSet();  // empty list
  fight->targets.push_back(nullptr);
  run->ScoreSet();  // a fighter that is gone
  EXPECT_EQ(aimed, 0);
  EXPECT_FALSE(m->activeSelf());
  run->pressAt(0.0f, 0.0f);  // a touch on nothing
}

TEST_F(SurvivalRunTest, ScoreMarkersFollowTheFirstLivingFighter) {
  SceneObject* m = arena.harness.world().createObject("Marker");
  m->setActive(false);
  SceneObject* aimedAt = nullptr;
  run->aimMarker = [&aimedAt](platform::Component&, SceneObject& target) { aimedAt = &target; };
  run->ScoreNav.push_back(m->addComponent<skinad>()->ref<platform::Component>());
  // The timed ScoreSet() already ran in SetUp() while ScoreNav was empty, so this marker needs a
  // call of its own.
  run->ScoreSet();
  EXPECT_EQ(aimedAt, &player->tete->object());
  EXPECT_TRUE(m->activeSelf());
}

}  // namespace
}  // namespace core
