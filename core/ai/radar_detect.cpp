/*
 * Steers a fighter from what a turning beam of sensors reports. ReceiveRadar, called by the
 * sensors between steps, stores readings in percLine and adds to the scores in radarVisual; onStep
 * chases the target, turns the radar and, once a turn, lets ChooseDirection use the scores before
 * ResetRadar clears them. onStart has to add the keys first, since the number of sectors is taken
 * from them.
 */
#include "core/ai/radar_detect.hpp"

#include <cmath>
#include <string>

#include "core/ai/ai_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

namespace {
constexpr std::string_view kLogRadarSolid = "radarDetect: solid at line entry ";
constexpr std::string_view kLogRadarWeightOutside = "radarDetect: sensor weight outside the reading line, ignored: ";
}  // namespace

void radarDetect::onStart() {
  for (int i = 0; i < kSectors; ++i)
    radarVisual.addKey({static_cast<float>(i) * kKeySpacing, 1.0f, 0.0f, 0.0f});
}

void radarDetect::steer(platform::Vec2 v) {
  if (!dirPlay) return;
  dirPlay->direction = v;
  dirPlay->directionJoy = v * kStickScale;
  dirPlay->direction = (v + platform::Vec2{dirPlay->Devx, dirPlay->Devy}).normalized() * dirPlay->ability;
}

void radarDetect::onStep() {
  platform::RigidBody* torso = dirPlay ? dirPlay->corpsR : nullptr;
  // The enemy sensed last may be gone (destroyed, or never set): then there is nothing to chase.
  if (FollowAI && Follow && torso) {
    // An infinite offset would never shrink below length 1 and the loop would not end, hence the
    // finite test. An offset of (1.2, 0) becomes 1.09, then 0.99 and stops; one already within 1
    // is used as it is.
    platform::Vec2 v = Follow->transform().position().xy() - torso->position();
    if (std::isfinite(v.x) && std::isfinite(v.y)) {
      while (v.sqrLength() > 1.0f) {
        v.x /= kChaseShrink;
        v.y /= kChaseShrink;
      }
      steer(v);
    }
  }
  if (torso) transform().setPosition({torso->position().x, torso->position().y, transform().position().z});
  transform().rotate(rotSpeed);
  RotPos = platform::wrapAngle360(transform().rotation());
  // Step lets this run once a turn: it is set here and released only past 180 degrees. Without it,
  // scores would be wiped on each step spent below 90 degrees. The heading chosen here replaces a
  // chase vector written earlier in the same step.
  if (RotPos < 90.0f && Step == 0) {
    Step = 1;
    FollowAI = false;
    ChooseDirection();
    ResetRadar();
  } else if (RotPos > 180.0f && Step == 1) {
    Step = 0;
  }
}

platform::Vec2 radarDetect::degreToAngle(float degrees) {
  const float a = std::fmod(degrees, 360.0f) * platform::kDegToRad;
  return {std::cos(a), std::sin(a)};
}

void radarDetect::ResetLineView() {
  for (int& entry : percLine) entry = kNoReading;
}

int radarDetect::ChooseSector() const {
  const auto& keys = radarVisual.keys();
  int chosen = 0;
  for (int i = 1; i < static_cast<int>(keys.size()); ++i) {
    const float value = keys[static_cast<size_t>(i)].value;
    const float best = keys[static_cast<size_t>(chosen)].value;
    // Each later tie has an even chance of taking over, so among three equal best sectors the last
    // wins half the time and the other two a quarter each.
    if (value > best || (value == best && platform::random().range(0, 2) == 0)) chosen = i;
  }
  return chosen;
}

void radarDetect::ChooseDirection() {
  const int keys = radarVisual.length();
  if (keys == 0) return;
  const int sector = ChooseSector();
  // With 20 keys a sector is 18 degrees wide, so sector 5 gives 90 degrees and the vector (0, 1).
  // The division is in whole numbers, and the return above keeps it from dividing by zero.
  SetAngleTest = static_cast<float>(sector * (360 / keys));
  steer(degreToAngle(SetAngleTest));
}

void radarDetect::ResetRadar() {
  for (int i = 0; i < radarVisual.length(); ++i) {
    platform::CurveKey key = radarVisual.keys()[static_cast<size_t>(i)];
    key.value = 0.0f;
    radarVisual.moveKey(i, key);
  }
  ResetLineView();
}

void radarDetect::ReceiveRadar(int weight, int kind) {
  // A sensor placed beyond the reading line would write outside it: its readings are dropped.
  const int entry = kLineOffset - weight;
  if (entry < 0 || entry >= static_cast<int>(percLine.size())) {
    platform::log::warning(kLogRadarWeightOutside, weight);
    return;
  }
  const int keys = radarVisual.length();
  const float angle = platform::wrapAngle360(transform().rotation());
  // At 100 degrees with 20 keys this gives 5.55, so sector 5. The upper bound keeps an angle that
  // rounds up to a full turn inside the last sector.
  radarXPos = keys > 0 ? std::min(static_cast<int>(angle / 360.0f * static_cast<float>(keys)), keys - 1) : 0;
  const bool newSector = radarXPos != radarXPosPast;
  if (newSector) {
    radarXPosPast = radarXPos;
    ResetLineView();
  }
  percLine[static_cast<size_t>(entry)] = kind;
  // Later readings in the same sector are stored but not scored. As the line was just cleared, the
  // sum below holds only the reading that opened the sector: an enemy at weight 4 sits in entry 2
  // and gives 30 - 10 = 20, lava there -20, solid ground -4.
  if (!newSector) return;

  float score = 0.0f;
  for (int i = 0; i < static_cast<int>(percLine.size()); ++i) {
    switch (percLine[static_cast<size_t>(i)]) {
      case kEnemy:
        score += static_cast<float>(30 - 5 * i);
        FollowAI = true;
        break;
      case kLava:
        score += static_cast<float>(-30 + 5 * i);
        break;
      case kSolid:
        score += static_cast<float>(i - 6);
        platform::log::info(kLogRadarSolid, i);
        break;
      default:
        break;
    }
  }
  if (radarXPos < keys) {
    platform::CurveKey key = radarVisual.keys()[static_cast<size_t>(radarXPos)];
    key.value += score;
    radarVisual.moveKey(radarXPos, key);
  }
  FollowAI = true;
}

}  // namespace core
