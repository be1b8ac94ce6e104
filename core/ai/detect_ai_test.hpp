#pragma once
// One sensor of the radar fighter (the class name is the game's; it is no test). It sits on the
// radar's beam at place `Weight` and reports to its radar what enters its trigger: ground (kind
// solid), lava, or a body part of another team, which also becomes the radar's `Follow`. While it
// shows a reading it is switched on, lights its sprite and keeps `cc` off; when the reading's
// steps have run out it switches itself off and shows white again.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {

class radarDetect;

class DetectAITest : public platform::Component {
 public:
  int Weight = 0;                         // place on the beam; fills the radar's percLine[6 - Weight]
  platform::Ref<radarDetect> sourceRadar; // the radar it reports to (template)
  platform::Ref<platform::Component> cc;  // switched off while a reading shows (template)
  bool SolDetect = false;                 // set by a reading, not read
  platform::Sprite* sp = nullptr;         // the sensor's light (template)
  int Time = 0;                           // physics steps left to show a reading
  int Team = 0;                           // the owner's team

  static constexpr int kSolidSteps = 2;
  static constexpr int kLavaSteps = 5;
  static constexpr int kEnemySteps = 5;
  static constexpr platform::Color kSolidColour{0.0f, 0.0f, 0.0f, 0.5f};
  static constexpr platform::Color kLavaColour{1.0f, 0.0f, 0.0f, 0.5f};
  static constexpr platform::Color kEnemyColour{0.0f, 1.0f, 0.0f, 0.5f};
  static constexpr platform::Color kIdleColour{1.0f, 1.0f, 1.0f, 0.5f};

  // Shows a reading for `steps` physics steps in `colour`.
  void Detect(int steps, platform::Color colour);

  void onStep() override;
  void onTriggerBegin(platform::Collider& other) override;

 private:
  bool enemyBodyLayer(int layer) const;
};

}  // namespace core
