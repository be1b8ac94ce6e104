// The fight set-up: gravity, the held and released main bodies, the random map draw, built-in,
// survival and user maps with their sky, clouds, moons and limits, outlines and the pop-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/fighter/articulation.hpp"
#include "core/fight/game_begin.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace {

using core::FightMap;
using core::GameBegin;
using platform::BodyType;
using platform::Color;
using platform::SceneObject;
using platform::Vec3;

// The builder adds nothing, so an instance is an empty object carrying the template's name. The
// tests tell which map or tile was built by looking for that name.
const platform::Template* markerTemplate(const std::string& name) {
  return platform::TemplateRegistry::global().add(name, [](SceneObject&) {});
}

// A user-map store with fixed contents.
class FakeMaps : public core::UserMapSource {
 public:
  // The order fixes the map numbers: the first name is map 42, the second is map 43.
  std::vector<std::string> names;
  // Left without a value, it stands for a map that could not be read. loadMap ignores the name it
  // is asked for, so every listed map yields these same tiles.
  std::optional<std::vector<core::UserMapTile>> tiles;
  // Holds the index of each prepareTile call in call order, which shows the tiles that were built
  // and those passed over.
  std::vector<std::size_t> prepared;
  int sizersOff = 0;
  std::vector<std::string> listMaps() override { return names; }
  std::optional<std::vector<core::UserMapTile>> loadMap(std::string_view) override { return tiles; }
  void prepareTile(SceneObject&, std::size_t index) override { prepared.push_back(index); }
  void switchOffTileSizers(platform::World&) override { ++sizersOff; }
};

// An object marked destroyed can still be in the world's list, so it must be left out or a removed
// map would be counted.
int countNamed(const platform::World& w, const std::string& name) {
  int n = 0;
  for (auto& o : w.objects())
    if (!o->destroyed() && o->name == name) ++n;
  return n;
}

// A world with a GameManager for two fighters (slots 0 and 1; a type of -1 means absent) and a
// GameBegin wired to its scene objects. A test adjusts gm and begin first and then calls start(),
// because the set-up reads them in that step.
class FightSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World& w = h.world();
    gm = w.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
    gm->TypePl = {0, 1, -1, -1};
    SceneObject* o = w.createObject("GameBegin");
    o->setActive(false);  // starts once the test has set the store
    begin = o->addComponent<GameBegin>();
    begin->count = 10;
    SceneObject* sky = w.createObject(std::string(core::settings::kSkyLineObject));
    begin->SwordCharge = sky->addComponent<platform::LineRenderer>();
    begin->cam = w.createObject("Camera")->addComponent<platform::Camera>();
    begin->NuageSystem = w.createObject("Clouds");
    begin->FULLMOON = w.createObject("FullMoon");
    begin->SEMIMOON = w.createObject("HalfMoon");
    // The moons and the side bars begin switched off, so one found active after start() was
    // switched on by the set-up.
    begin->FULLMOON->setActive(false);
    begin->SEMIMOON->setActive(false);
    begin->BarreGauche = w.createObject("BarreGauche");
    begin->BarreDroite = w.createObject("BarreDroite");
    begin->BarreGauche->setActive(false);
    begin->BarreDroite->setActive(false);
    for (int i = 0; i < 4; ++i) begin->LimiteDeLaMap.push_back(w.createObject("Limit"));
    // Player i and spawnBase[i] both sit at x = i. The set-up shifts a fighter by map spawn minus
    // base, so slot 1 goes from 1 by 5 - 1 and lands on 5; with a base that differed from the real
    // position it would miss its spawn.
    for (std::size_t i = 0; i < 4; ++i) {
      SceneObject* player = w.createObject("Player");
      player->transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
      SceneObject* main = w.createObject("Corps", player);
      bodies[i] = main->addComponent<platform::RigidBody>();
      // Frozen here so that the release, which clears the constraints, can be seen to have
      // happened.
      bodies[i]->setConstraints(platform::Constraints::FreezeRotation);
      begin->rbjoueur[i] = bodies[i]->ref<platform::RigidBody>();
      begin->Player[i] = player->ref();
      begin->spawnBase[i] = {static_cast<float>(i), 0.0f};
      players[i] = player;
    }
    FightMap map;
    map.number = 3;
    map.prefab = markerTemplate("TestMap3");
    map.skyStart = {0.1f, 0.2f, 0.3f, 1.0f};
    map.skyEnd = {0.4f, 0.5f, 0.6f, 1.0f};
    map.cloudsOff = true;
    map.moon = core::FightMoon::Half;
    map.skyScale = Vec3{5.0f, 6.0f, 1.0f};
    // Limits match LimiteDeLaMap by index: entry 2 gets a new place and size, entry 3 is switched
    // off, and 0 and 1 keep the defaults of FightMap.
    map.limits[2] = {true, {0.0f, 40.0f, 0.0f}, {72.0f, 4.0f, 1.0f}};
    map.limits[3].active = false;
    map.spawns = {platform::Vec2{-5.0f, 2.0f}, platform::Vec2{5.0f, 2.0f}, platform::Vec2{}, platform::Vec2{}};
    begin->maps.push_back(map);
    // These two rows have no template of their own. They exist for the needsHealthBars flag, which
    // the random draw consults.
    for (int n : {22, 39}) {
      FightMap needs;
      needs.number = n;
      needs.needsHealthBars = true;
      begin->maps.push_back(needs);
    }
    begin->plainMap = markerTemplate("TestPlainMap");
  }
  // Activation lets GameBegin start, and the single step runs both the set-up and the first count.
  // Step totals in the tests must therefore include this one.
  void start() {
    begin->object().setActive(true);
    h.steps(1);
  }

  // Its world owns the objects behind the raw pointers below, which are valid only while those
  // objects live.
  test_support::Harness h;
  core::GameManager* gm = nullptr;
  GameBegin* begin = nullptr;
  std::array<platform::RigidBody*, 4> bodies{};
  std::array<SceneObject*, 4> players{};
};

TEST_F(FightSetUp, GravityFollowsTheRule) {
  gm->Gravity = false;
  gm->map = 3;
  start();
  EXPECT_EQ(h.physics().gravity().x, 0.0f);
  EXPECT_EQ(h.physics().gravity().y, 0.0f);
}

// The Gravity field is not touched, so this also relies on the store's default being on.
TEST_F(FightSetUp, GravityOn) {
  gm->map = 3;
  start();
  EXPECT_EQ(h.physics().gravity().y, -9.81f);
}

// With count N the present bodies are released in the (N-1)-th step; absent ones stay static.
TEST_F(FightSetUp, CountdownHoldsTheFourMainBodiesAndReleasesThePresentOnes) {
  gm->map = 3;
  start();  // the set-up and the first counted step
  for (auto* b : bodies) EXPECT_EQ(b->bodyType(), BodyType::Static);
  h.steps(7);  // 8 steps counted
  for (auto* b : bodies) EXPECT_EQ(b->bodyType(), BodyType::Static);
  EXPECT_TRUE(begin->enabled());
  h.steps(1);  // the 9th step
  EXPECT_EQ(bodies[0]->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(bodies[1]->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(bodies[0]->constraints(), platform::Constraints::None);
  EXPECT_EQ(bodies[2]->bodyType(), BodyType::Static);
  EXPECT_EQ(bodies[3]->bodyType(), BodyType::Static);
  EXPECT_FALSE(begin->enabled());
  // Held again by hand: if GameBegin were still counting or releasing, the body would turn dynamic
  // in the next steps.
  bodies[0]->setBodyType(BodyType::Static);
  h.steps(5);
  EXPECT_EQ(bodies[0]->bodyType(), BodyType::Static);  // nothing more happens after the release
}

TEST_F(FightSetUp, BuiltInMapSetsSkyCloudsMoonLimitsAndSpawns) {
  gm->map = 3;
  start();
  EXPECT_EQ(begin->RandomMap, 3);
  EXPECT_EQ(countNamed(h.world(), "TestMap3"), 1);
  EXPECT_EQ(begin->SwordCharge->startColor, (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(begin->SwordCharge->endColor, (Color{0.4f, 0.5f, 0.6f, 1.0f}));
  EXPECT_EQ(begin->cam->backgroundColor, begin->SwordCharge->startColor);
  // The map's own skyScale has replaced the scale of the sky line.
  EXPECT_EQ(begin->SwordCharge->transform().localScale().y, 6.0f);
  EXPECT_FALSE(begin->NuageSystem->activeSelf());
  EXPECT_TRUE(begin->SEMIMOON->activeSelf());
  EXPECT_FALSE(begin->FULLMOON->activeSelf());
  EXPECT_EQ(begin->LimiteDeLaMap[2]->transform().position().y, 40.0f);
  EXPECT_TRUE(begin->LimiteDeLaMap[2]->activeSelf());
  EXPECT_FALSE(begin->LimiteDeLaMap[3]->activeSelf());
  EXPECT_TRUE(begin->BarreGauche->activeSelf());
  EXPECT_TRUE(begin->BarreDroite->activeSelf());
  // Each fighter moves by (its map spawn - where the scene put it).
  EXPECT_EQ(players[0]->transform().position().x, -5.0f);
  EXPECT_EQ(players[1]->transform().position().y, 2.0f);
  // Slot 2 has no fighter, yet its object is shifted like the others: 2 + (0 - 2) = 0.
  EXPECT_EQ(players[2]->transform().position().x, 0.0f);
}

// Draws many times and looks at the set of results. Map 21 must not come up even with health bars
// on, since as a chosen map that number itself asks for a draw.
TEST_F(FightSetUp, RandomDrawSkipsMapsThatNeedHealthBarsUnlessTheyAreOn) {
  auto drawMany = [&](bool healthBar) {
    std::set<int> seen;
    // The range is about forty numbers, so 4000 draws make it practically certain that both ends
    // turn up, which the checks on the smallest and largest value need.
    for (int i = 0; i < 4000; ++i) seen.insert(begin->drawRandomMap(healthBar));
    return seen;
  };
  std::set<int> without = drawMany(false);
  EXPECT_EQ(without.count(21) + without.count(22) + without.count(39), 0u);
  EXPECT_EQ(*without.begin(), 0);
  EXPECT_EQ(*without.rbegin(), 41);  // no user maps: up to 41
  std::set<int> with = drawMany(true);
  EXPECT_EQ(with.count(21), 0u);
  EXPECT_EQ(with.count(22), 1u);
  EXPECT_EQ(with.count(39), 1u);
  // Each user map raises the top by one, 41 + 2 = 43, and minMap moves the bottom down to -1.
  begin->saveMaps = {"01", "02"};
  begin->minMap = -1;
  std::set<int> wide = drawMany(false);
  EXPECT_EQ(*wide.begin(), -1);
  EXPECT_EQ(*wide.rbegin(), 43);
}

// The result is random, so only its range can be checked, along with 21 having been replaced.
TEST_F(FightSetUp, MapTwentyOneDrawsAtStart) {
  gm->map = 21;
  gm->HealthBar = false;
  start();
  EXPECT_NE(begin->RandomMap, 21);
  EXPECT_GE(begin->RandomMap, 0);
  EXPECT_LE(begin->RandomMap, 41);
}

// In survival the number comes from mapSurvival, where -1 is the first map. MapSelection is set to
// 5 to show that it does not win over it.
TEST_F(FightSetUp, FirstSurvivalMapBuildsNoNumberedMap) {
  begin->SurvivalMap = markerTemplate("TestSurvival1");
  begin->MapSelection = 5;
  gm->Survival = true;
  gm->mapSurvival = -1;
  start();
  EXPECT_EQ(begin->RandomMap, -1);
  EXPECT_EQ(begin->minMap, -1);
  EXPECT_EQ(countNamed(h.world(), "TestSurvival1"), 1);
  EXPECT_EQ(countNamed(h.world(), "TestMap3"), 0);
  for (SceneObject* limit : begin->LimiteDeLaMap) EXPECT_FALSE(limit->activeSelf());
  EXPECT_FALSE(begin->NuageSystem->activeSelf());
  EXPECT_FALSE(begin->BarreGauche->activeSelf());
  EXPECT_EQ(begin->SwordCharge->startColor, (Color{0.33333334f, 0.33333334f, 0.33333334f, 1.0f}));
  EXPECT_EQ(begin->SwordCharge->transform().localScale(), (Vec3{5.0f, 420.0f, 1.0f}));
}

TEST_F(FightSetUp, UserMapTilesInListOrderAtDepthZeroAndSizersOffLater) {
  auto maps = std::make_shared<FakeMaps>();
  maps->names = {"01", "02"};
  // A tile is a template index, a scale, a position and an angle. Index 7 lies past the two
  // templates given below, so that tile has to be skipped without stopping the rest.
  maps->tiles = std::vector<core::UserMapTile>{{1, {2.0f, 3.0f}, {4.0f, 5.0f}, 90.0f},
                                               {7, {1.0f, 1.0f}, {0.0f, 0.0f}, 0.0f},  // no such template
                                               {0, {1.5f, 0.5f}, {-4.0f, 1.0f}, 270.0f}};
  begin->userMaps = maps;
  begin->tile = {markerTemplate("TestTile0"), markerTemplate("TestTile1")};
  gm->map = 43;  // the second file
  start();
  // These are positions in the tile list, not template numbers, which would read 1 and 0. The
  // skipped tile keeps its place, so the last one is still 2.
  EXPECT_EQ(maps->prepared, (std::vector<std::size_t>{0, 2}));
  SceneObject* first = h.world().find("TestTile1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), (Vec3{4.0f, 5.0f, 0.0f}));
  EXPECT_EQ(first->transform().localScale(), (Vec3{2.0f, 3.0f, 0.0f}));
  EXPECT_NEAR(first->transform().rotation(), 90.0f, 1e-4f);
  for (SceneObject* limit : begin->LimiteDeLaMap) EXPECT_FALSE(limit->activeSelf());
  EXPECT_EQ(begin->cam->backgroundColor, (Color{0.0667f, 0.5886f, 1.0f, 1.0f}));
  // The sizers must still be on right after the build; they go off once, after a delay.
  EXPECT_EQ(maps->sizersOff, 0);
  h.steps(25);  // 0.5 s after the build
  EXPECT_EQ(maps->sizersOff, 1);
  EXPECT_EQ(countNamed(h.world(), "TestPlainMap"), 0);
}

// The list still names the map, so 42 is a valid number and only loading fails. Unlike a user map
// that loads, the fallback keeps its limits.
TEST_F(FightSetUp, UnreadableUserMapGivesPlainGroundWithLimits) {
  auto maps = std::make_shared<FakeMaps>();
  maps->names = {"01"};
  begin->userMaps = maps;  // tiles: nothing, as for a missing file
  begin->tile = {markerTemplate("TestTile0")};
  gm->map = 42;
  start();
  EXPECT_EQ(countNamed(h.world(), "TestPlainMap"), 1);
  for (SceneObject* limit : begin->LimiteDeLaMap) EXPECT_TRUE(limit->activeSelf());
}

TEST_F(FightSetUp, OutlinesRemovedWhitenedOrKept) {
  std::array<platform::Sprite*, 3> rims{};
  for (std::size_t i = 0; i < 3; ++i) {
    SceneObject* rim = h.world().createObject("Rim", players[i]);
    rim->addComponent<core::Articulation>();
    rims[i] = rim->addComponent<platform::Sprite>(platform::SpriteShape::Circle, platform::Vec2{1, 1}, Color{0, 0, 0, 1});
  }
  // The set-up destroys this rim, after which rims[0] must not be used. The Ref can still be
  // asked, as it turns false once its object is gone.
  platform::Ref<SceneObject> removed = rims[0]->object().ref();
  gm->Outline1 = 0;
  gm->Outline2 = 2;
  gm->Outline3 = 1;
  gm->map = 3;
  start();
  EXPECT_FALSE(removed);  // destroyed
  EXPECT_EQ(rims[1]->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(rims[2]->color, (Color{0, 0, 0, 1}));
}

TEST_F(FightSetUp, PopUpsGrowThenShrink) {
  begin->ready = h.world().createObject("Ready");
  begin->go = h.world().createObject("Go");
  // Both start from nothing, so a size above zero later can only come from the animation.
  begin->ready->transform().setLocalScale({});
  begin->go->transform().setLocalScale({});
  gm->map = 3;
  start();
  h.steps(20);  // 0.42 s: ready has grown (0.1 + 0.3 s) and starts shrinking
  EXPECT_GT(begin->ready->transform().localScale().x, 2.0f);
  EXPECT_EQ(begin->go->transform().localScale().x, 0.0f);
  h.steps(40);  // 1.22 s: ready gone, go grown and shrinking
  EXPECT_EQ(begin->ready->transform().localScale().x, 0.0f);
  EXPECT_GT(begin->go->transform().localScale().x, 0.5f);
  // 81 steps, 1.62 s: the second pop-up has shrunk away too.
  h.steps(20);
  EXPECT_EQ(begin->go->transform().localScale().x, 0.0f);
}

}  // namespace
