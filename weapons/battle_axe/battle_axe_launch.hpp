#pragma once
// The battle axe's throw: the axe leaves the hand along the aim, homes back after 0.5 s and is
// caught within sqrt(20) m of the hand, then armed again 0.02 s later. Thrown, it hits harder and
// its two bodies carry switched-on teleportable markers. While the axe is away past the power's
// duration the controller's cooldown is held at 50. The first impact of the outward flight raises
// one shock wave (BattleAxeCol).
#include "platform/audio/audio_clip.hpp"
#include "weapons/battle_axe/battle_axe_power.hpp"

namespace weapons {

class BattleAxeLaunch : public BattleAxePower {
 public:
  bool Throw = false;
  bool Return = false;
  float Distance = 0.0f;
  float distanceReal = 0.0f;
  bool electricChocWave = false;
  platform::AudioClipRef throwWeap;  // (template)

  static constexpr float kReturnAfter = 0.5f;       // seconds
  static constexpr float kArmAfter = 0.02f;         // seconds after the catch
  static constexpr int kHoldCooldown = 50;
  static constexpr float kCatchWithin2 = 20.0f;     // squared distance to the hand
  static constexpr float kBrakeWithin2 = 1000.0f;
  static constexpr float kTopSpeed2 = 10000.0f;
  static constexpr float kThrownHead = 0.155f, kThrownHandle = 0.085f;
  static constexpr float kHeldHead = 0.04f, kHeldHandle = 0.0075f;

  void ReturnAxe() { Return = true; }
  void ActivateAxe();
  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void catchAxe();
  void setDamage(float head, float handle);
  void setFlying(bool on);
};

}  // namespace weapons
