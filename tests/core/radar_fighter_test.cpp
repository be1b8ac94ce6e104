// The radar fighter: how a reading scores its sector, the heading taken once a turn, the guards
// (a sensor weight outside the reading line, an enemy that is gone), and a radar whose sensor
// touches an enemy's body part and steers its fighter towards it.
#include <gtest/gtest.h>

#include "core/ai/detect_ai_test.hpp"
#include "core/ai/radar_detect.hpp"
#include "platform/render/sprite.hpp"
#include "tests/core/weapon_test_scene.hpp"

namespace core::testing_scene {
namespace {

using platform::SceneObject;

class RadarFighterTest : public WeaponSceneTest {
 protected:
  // A stand-in fighter of team 0 with its torso at `at`, and a still radar on it.
  radarDetect* makeRadar(Vec2 at, float degrees) {
    own = makeFighter(0);
    torso = own.addPart(settings::kTagMember, at, 0);
    torso->setBodyType(platform::BodyType::Kinematic);
    own.hub->corpsR = torso;
    SceneObject* o = world().createObject("Radar");
    o->transform().setRotation(degrees);
    auto* radar = o->addComponent<radarDetect>();
    radar->dirPlay = own.hub->ref<PlayerDirection>();
    steps(1);  // it starts: 20 sector keys
    return radar;
  }
  static float key(const radarDetect& r, int sector) { return r.radarVisual.keys()[static_cast<size_t>(sector)].value; }

  Fighter own;
  platform::RigidBody* torso = nullptr;
};

TEST_F(RadarFighterTest, AReadingInANewSectorScoresItByKindAndWeight) {
  struct Case {
    int kind;
    int weight;
    float score;
  };
  const Case cases[] = {{radarDetect::kEnemy, 4, 20.0f}, {radarDetect::kEnemy, 1, 5.0f},
                        {radarDetect::kLava, 3, -15.0f}, {radarDetect::kSolid, 5, -5.0f},
                        {radarDetect::kSolid, 6, -6.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " weight " << c.weight);
    radarDetect* radar = makeRadar({0.0f, 0.0f}, 100.0f);  // sector 5 of 18 degrees each
    ASSERT_EQ(radar->radarVisual.length(), radarDetect::kSectors);
    radar->ResetRadar();
    radar->ReceiveRadar(c.weight, c.kind);
    EXPECT_EQ(radar->radarXPos, 5);
    EXPECT_EQ(key(*radar, 5), c.score);
    EXPECT_TRUE(radar->FollowAI);
    // A second reading in the same sector is only recorded.
    radar->ReceiveRadar(2, radarDetect::kEnemy);
    EXPECT_EQ(key(*radar, 5), c.score);
    EXPECT_EQ(radar->percLine[4], radarDetect::kEnemy);
    world().destroy(&radar->object());
  }
}

TEST_F(RadarFighterTest, ASensorWeightOutsideTheReadingLineIsIgnored) {
  radarDetect* radar = makeRadar({0.0f, 0.0f}, 100.0f);
  radar->ResetRadar();
  for (int weight : {7, 20, -1, -100}) {
    radar->ReceiveRadar(weight, radarDetect::kEnemy);
    EXPECT_FALSE(radar->FollowAI);
    for (int s = 0; s < radarDetect::kSectors; ++s) EXPECT_EQ(key(*radar, s), 0.0f);
    for (int entry : radar->percLine) EXPECT_EQ(entry, radarDetect::kNoReading);
  }
}

TEST_F(RadarFighterTest, AChaseWhoseEnemyIsGoneLeavesTheSteeringAlone) {
  radarDetect* radar = makeRadar({0.0f, 0.0f}, 100.0f);
  own.hub->direction = {0.5f, 0.5f};
  radar->FollowAI = true;  // never given an enemy
  steps(3);
  EXPECT_EQ(own.hub->direction, (Vec2{0.5f, 0.5f}));

  SceneObject* enemy = world().createObject("EnemyPart");
  radar->Follow = enemy->ref();
  world().destroy(enemy);
  steps(3);
  EXPECT_EQ(own.hub->direction, (Vec2{0.5f, 0.5f}));
}

TEST_F(RadarFighterTest, OnceATurnItHeadsForTheBestSectorAndStartsTheScoresAgain) {
  radarDetect* radar = makeRadar({0.0f, 0.0f}, 300.0f);
  radar->rotSpeed = 20.0f;
  radar->FollowAI = true;
  for (int s = 0; s < radarDetect::kSectors; ++s) {
    platform::CurveKey k = radar->radarVisual.keys()[static_cast<size_t>(s)];
    k.value = s == 7 ? 12.0f : -3.0f;
    radar->radarVisual.moveKey(s, k);
  }
  // From 300 degrees, 20 a step: 320, 340, 0 (below 90, once this turn).
  steps(3);
  EXPECT_EQ(radar->Step, 1);
  EXPECT_FALSE(radar->FollowAI);
  EXPECT_EQ(radar->SetAngleTest, 126.0f);
  const Vec2 heading = radarDetect::degreToAngle(126.0f);
  EXPECT_NEAR(own.hub->direction.x, heading.x, 1e-5f);
  EXPECT_NEAR(own.hub->direction.y, heading.y, 1e-5f);
  EXPECT_NEAR(own.hub->directionJoy.x, 4.0f * heading.x, 1e-5f);
  for (int s = 0; s < radarDetect::kSectors; ++s) EXPECT_EQ(key(*radar, s), 0.0f);

  // The rest of the turn chooses nothing more; past 180 the latch opens again.
  own.hub->direction = {};
  steps(4);  // 80
  EXPECT_EQ(own.hub->direction, (Vec2{0.0f, 0.0f}));
  steps(6);  // 200
  EXPECT_EQ(radar->Step, 0);
}

TEST_F(RadarFighterTest, ASensorTouchingAnEnemyPartMakesTheFighterChaseIt) {
  radarDetect* radar = makeRadar({0.0f, 0.0f}, 0.0f);
  radar->transform().setRotation(100.0f);  // past the once-a-turn point, so nothing resets

  // A sensor two metres along the beam (the radar's +x), on the default layer.
  SceneObject* sensorObject = world().createObject("Sensor", &radar->object());
  sensorObject->transform().setLocalPosition({2.0f, 0.0f, 0.0f});
  auto* light = sensorObject->addComponent<platform::Sprite>();
  auto* trigger = sensorObject->addComponent<platform::CircleCollider>();
  trigger->setRadius(0.5f);
  trigger->setTrigger(true);
  trigger->setCarried(true);
  auto* sensor = sensorObject->addComponent<DetectAITest>();
  sensor->Weight = 4;
  sensor->Team = 0;
  sensor->sourceRadar = radar->ref<radarDetect>();
  sensor->cc = trigger->ref<platform::Component>();
  sensor->sp = light;
  sensor->setEnabled(false);

  // A team-mate's part there is not an enemy; a team-1 part is.
  const Vec2 at = sensorObject->transform().position().xy();
  Fighter mate = makeFighter(0);
  mate.addPart(settings::kTagMember, at, 0)->setBodyType(platform::BodyType::Kinematic);
  steps(2);
  EXPECT_FALSE(radar->FollowAI);
  EXPECT_FALSE(radar->Follow);

  Fighter enemy = makeFighter(1);
  platform::RigidBody* part = enemy.addPart(settings::kTagHead, at, 1);
  part->setBodyType(platform::BodyType::Kinematic);
  steps(1);
  ASSERT_EQ(radar->Follow.get(), &part->object());
  EXPECT_TRUE(radar->FollowAI);
  EXPECT_EQ(key(*radar, 5), 5.0f * 4.0f);  // an enemy at weight 4 (the first turn point reset the scores)
  EXPECT_TRUE(sensor->enabled());
  EXPECT_FALSE(trigger->enabled());
  EXPECT_EQ(light->color, DetectAITest::kEnemyColour);

  steps(1);  // the chase: the gap shrunk by 1.1 until within 1, as a stick
  const Vec2 gap = at - torso->position();
  Vec2 v = gap;
  while (v.sqrLength() > 1.0f) v = {v.x / 1.1f, v.y / 1.1f};
  EXPECT_NEAR(own.hub->directionJoy.x, 4.0f * v.x, 1e-4f);
  EXPECT_NEAR(own.hub->directionJoy.y, 4.0f * v.y, 1e-4f);
  EXPECT_NEAR(own.hub->direction.x, gap.normalized().x, 1e-4f);
  EXPECT_NEAR(own.hub->direction.y, gap.normalized().y, 1e-4f);

  // Five steps of green, then idle with its collider back on (the enemy has moved off by then;
  // one still there would be sensed afresh as the collider comes back).
  part->setPosition({50.0f, 50.0f});
  steps(4);
  EXPECT_FALSE(sensor->enabled());
  EXPECT_TRUE(trigger->enabled());
  EXPECT_EQ(light->color, DetectAITest::kIdleColour);
}

}  // namespace
}  // namespace core::testing_scene
