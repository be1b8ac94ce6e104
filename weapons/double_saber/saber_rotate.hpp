#pragma once
// The double saber's spin. The sabers lock straight on the hands and the owner's balance goes off;
// steps 1 to 24 open the sabers apart (moved along the aim turned by +145 and -145 degrees; the
// trails light at step 19); steps 25 to 49 drive the owner along the aim and pull each saber
// towards its own direction, freezing its turn once it points within 10 degrees of it (the trails
// go out at step 39); from step 50 the owner is held still; at the end the sabers get their play
// back, the owner's arms, hands and body stop, and the balance comes back on.
#include <vector>

#include "platform/runtime/math.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class Sprite;
}

namespace weapons {

class SaberCont;

class saberRotate : public WeaponPower {
 public:
  static constexpr float kTurn = 145.0f;         // degrees between the aim and each opening move
  static constexpr int kOpenEnd = 25;            // opening while time > D - 25
  static constexpr int kTrailsOn = 19;
  static constexpr int kTrailsOff = 39;
  static constexpr int kSwingEnd = 50;           // swing while time > D - 50, hold after
  static constexpr float kLockAngle = 10.0f;     // degrees
  static constexpr float kArmStun = 20.0f;

  SaberCont* saberC = nullptr;                   // the controller (template)
  float TotalTime = 0.0f;                        // the duration D
  bool FirstTime = false;
  platform::Vec2 powerRotate1{}, powerRotate2{};
  platform::Vec2 bladePos1{}, bladePos2{};       // pull directions of saber 1 and 2 in the swing (template)
  float propulsForce = 0.0f;                     // drive of the owner along the aim in the swing, N
  float dashForce = 0.0f;                        // drive of the owner's head along the first aim, N
  float brasForce = 0.0f;                        // pull of each saber along its direction, N
  float reculForce = 0.0f;                       // speed of the opening move, m/s
  float orient = 0.0f;
  std::vector<platform::Sprite*> sp;             // every sprite of the owner, collected once

  void onStep() override;
  // The angle in degrees between `a` and `b`; 0 when either is degenerate.
  static float angleBetween(platform::Vec2 a, platform::Vec2 b);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void setLimits(float degrees);
  void setBalance(bool on);
  void swing(int step);
  void finish();
};

}  // namespace weapons
