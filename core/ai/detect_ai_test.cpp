/*
 * Turns trigger contacts into short readings for the radar. onTriggerBegin sorts what it meets,
 * lights the sensor through Detect and passes the kind on with ReceiveRadar; onStep then counts
 * the reading down and restores the idle state.
 */
#include "core/ai/detect_ai_test.hpp"

#include <string>

#include "core/ai/ai_settings.hpp"
#include "core/ai/radar_detect.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

namespace {
constexpr std::string_view kLogSensorEnemy = "DetectAITest: enemy part sensed: ";
}  // namespace

void DetectAITest::Detect(int steps, platform::Color colour) {
  if (sp) sp->color = colour;
  setEnabled(true);
  if (cc) cc->setEnabled(false);
  // A contact during a reading replaces the steps left, so readings restart the count and do not
  // add up.
  Time = steps;
  SolDetect = true;
}

bool DetectAITest::enemyBodyLayer(int layer) const {
  const int team = layers::teamOfBodyLayer(layer);
  // A negative team has to be ruled out first, or it would differ from Team and pass as an enemy.
  return team >= 0 && team != Team;
}

void DetectAITest::onTriggerBegin(platform::Collider& other) {
  platform::SceneObject& o = other.object();
  if (o.tag == settings::kTagGround || o.tag == settings::kTagSolid2) {
    Detect(kSolidSteps, kSolidColour);
    if (sourceRadar) sourceRadar->ReceiveRadar(Weight, radarDetect::kSolid);
  } else if (o.layer() == layers::kLava) {
    Detect(kLavaSteps, kLavaColour);
    if (sourceRadar) sourceRadar->ReceiveRadar(Weight, radarDetect::kLava);
  } else if (enemyBodyLayer(o.layer())) {
    platform::log::info(std::string(kLogSensorEnemy) + o.name);
    Detect(kEnemySteps, kEnemyColour);
    if (sourceRadar) {
      sourceRadar->Follow = o.ref();
      sourceRadar->ReceiveRadar(Weight, radarDetect::kEnemy);
    }
  }
}

void DetectAITest::onStep() {
  --Time;
  // With a count of 2, the first step leaves 1 and returns; the second reaches 0 and ends the
  // reading.
  if (Time > 0) return;
  setEnabled(false);
  if (cc) cc->setEnabled(true);
  if (sp) sp->color = kIdleColour;
}

}  // namespace core
