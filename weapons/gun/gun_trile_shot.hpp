#pragma once
// The gun's volley: every projectile of its pool at once, in a fan from the start point `sp`. The
// centre shot (entry 0) leaves against the aim at a speed that grows with the stick's length
// (impulse -kVolleyGain x SpeedBullet x aim); the side shots turn away from it by -A, +A, -2A, +2A...
// (A = angleDispers) and leave along their own +y at a fixed speed (kVolleyGain x SpeedBullet).
// Every firing re-launches the whole pool, whether in flight or not; the recoil then moves `rb`
// along the aim. An empty pool fires nothing.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/pooled_shot_power.hpp"

namespace platform {
class Sprite;
}

namespace weapons {

class gunCont;

class gunTrileShot : public PooledShotPower {
 public:
  gunCont* gun = nullptr;               // the controller, under whose object the pool is made (template)
  platform::Sprite* sp = nullptr;       // its position is every projectile's start point (template)
  platform::AudioClipRef tripleShot;    // the volley sound (template)
  float recoil = 0.0f;                  // recoil gain: metres per second of aim
  float angleDispers = 0.0f;            // degrees between neighbouring shots of the fan

  static constexpr float kVolleyGain = 1.7f;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
