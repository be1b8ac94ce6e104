#pragma once
// The radar fighter. A radar object rides on the fighter's torso and turns by rotSpeed degrees a
// step; sensors (DetectAITest) along its beam report what they touch. The turn is cut into one
// sector per key of `radarVisual` (20 of kSectorWidth degrees), whose key values are the sectors'
// scores. A reading in a new sector scores that sector by what was seen and where on the beam:
// an enemy at weight w adds 5w, lava takes 5w off, solid ground takes w off; an enemy also becomes
// `Follow`, and from the first reading of a new sector the fighter chases `Follow`. Once a turn
// (as the radar passes 0 degrees) the chase stops, the fighter heads for the best-scored sector and
// every score starts again from 0.
//
// It writes `direction` and `directionJoy` of its fighter, as a stick would.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class PlayerDirection;

class radarDetect : public platform::Component {
 public:
  // Reading kinds, as the sensors report them and as percLine holds them.
  static constexpr int kNoReading = -1;
  static constexpr int kSolid = 0;
  static constexpr int kLava = 1;
  static constexpr int kEnemy = 2;

  static constexpr int kSectors = 20;          // keys added to radarVisual when it starts
  static constexpr float kKeySpacing = 0.05f;  // curve time between two sector keys
  static constexpr int kLineOffset = 6;        // a sensor of weight w fills percLine[6 - w]
  static constexpr float kStickScale = 4.0f;   // directionJoy = 4 x the steering, as for a stick
  static constexpr float kChaseShrink = 1.1f;  // the chase vector is divided by this until within 1

  platform::Vec2 newDir{};                     // not used
  float RotPos = 0.0f;                         // the radar's angle, degrees 0 to 360
  float SetAngleTest = 0.0f;                   // the chosen heading, whole degrees
  float rotSpeed = 0.0f;                       // degrees per physics step (template)
  platform::Ref<PlayerDirection> dirPlay;      // the steered fighter (template)
  platform::Curve radarVisual;                 // one key per sector, its value the sector's score
  int Step = 0;                                // once-per-turn latch, 0 or 1
  int radarXPos = 0;                           // the current sector
  int radarXPosPast = 0;                       // the last sector
  std::vector<int> percLine = std::vector<int>(kLineOffset + 1, kNoReading);  // this sector's readings
  platform::Ref<platform::SceneObject> Follow; // the last enemy part sensed
  bool FollowAI = false;                       // chase Follow

  void onStart() override;
  void onStep() override;

  // A sensor reading: `weight` is the sensor's place on the beam, `kind` one of the kinds above.
  void ReceiveRadar(int weight, int kind);
  // (cos, sin) of an angle in degrees, taken modulo 360.
  static platform::Vec2 degreToAngle(float degrees);
  void ResetLineView();
  void ChooseDirection();
  void ResetRadar();
  // The sector the next heading takes: the best score, ties settled by a coin as the keys go by.
  int ChooseSector() const;

 private:
  // Writes a steering vector into the fighter as a stick would: directionJoy = 4 x v, direction
  // the unit vector of v plus the fighter's deviation, times its ability.
  void steer(platform::Vec2 v);
};

}  // namespace core
