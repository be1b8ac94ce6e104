#pragma once
// GareManager: the station. Two trains cross it on moving-platform machines; each train's danger
// zone comes on when its counter shows that 900 steps of the crossing are left, and each alarm
// light is red while its train is within 80 m of the station's middle (x), dim green otherwise.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class MovibleObject;

class GareManager : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Train1;         // the top train
  platform::Ref<platform::SceneObject> Train2;         // the bottom train
  platform::Ref<platform::SceneObject> AlarmeHaut;     // the top alarm light (has a sprite)
  platform::Ref<platform::SceneObject> AlarmeBas;      // the bottom alarm light
  platform::Ref<platform::SceneObject> ZoneDangeHaut;  // the top train's danger zone
  platform::Ref<platform::SceneObject> ZoneDangeBas;   // the bottom train's danger zone
  platform::Ref<MovibleObject> TainHaut;               // the top train's motion
  platform::Ref<MovibleObject> TainBas;                // the bottom train's motion

  static constexpr int kWarningSteps = 900;           // steps left in a phase when the zone comes on
  static constexpr float kAlarmReach = 80.0f;         // |x| of a train at most this: alarm red
  static constexpr platform::Color kAlarmOn{1.0f, 0.0f, 0.0f, 0.3f};
  static constexpr platform::Color kAlarmOff{0.0f, 0.2f, 0.0f, 0.3f};

  void onFrame() override;
};

}  // namespace core
