#pragma once
// The fighter's two stick gestures. Holding the stick up charges a jump, shown on a small skill
// bar, and the fighter leaps along the stick when the charge is full. With the EnergyShield rule,
// holding the stick down near the ground charges an energy shield that then grows around the
// torso for a lifetime; quick repeated shields last shorter and grow smaller (both / 1.4 each
// time), and 100 steps without a shield restore them.
//
// Timing: a jump needs JUMP_TIME charging steps with the stick up, the first of them within
// 100 - JUMP_TIME steps of a ground contact (or in the fighter's first 150 steps); once begun the
// charge goes on in the air. After a jump, charging waits for a fresh ground contact (the ground
// timer passing 98) with the 0.1 s jump lock over. The menu's slider can store a jump time that
// is not a whole number of steps; the charge count is compared with it rounded to the nearest
// step, so such a jump still fires.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"

namespace platform {
class AudioSource;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

namespace core {

class BouclierAbility;
class DestroyInTime;
class GameManager;
class PlayerDirection;

class PlayerAbility : public platform::Component {
 public:
  PlayerDirection* playDir = nullptr;      // the fighter
  platform::Transform* skillBar = nullptr;  // the charge bar: its x scale shows the charge
  platform::Sprite* skillInt = nullptr;     // the charge indicator: its opacity shows the charge
  float jumpTime = 0.0f;                    // jump charge, steps
  float JUMP_TIME = 0.0f;                   // steps to charge a jump (the store's jumpTime)
  float JUMP_FORCE = 0.0f;                  // jump impulse (the store's jumpForce)
  bool stop = false;                        // charging allowed
  float shieldTime = 0.0f;                  // shield charge, steps (full at kShieldCharge)
  platform::SceneObject* Shield = nullptr;  // carries BouclierAbility, DestroyInTime, ColorShield
  GameManager* GameManag = nullptr;         // the store, found when it starts
  int ShieldT = 0;                          // steps left holding the torso's velocity at zero
  DestroyInTime* des = nullptr;             // the shield's lifetime
  BouclierAbility* bouclier = nullptr;      // the shield's growth
  int shieldIntensity = 0;                  // steps the shield has been away since its last use
  bool delay = false;                       // a jump happened less than 0.1 s ago
  int start = 0;                            // steps since it started
  platform::AudioSource* source = nullptr;  // the shared sound source if none is set
  platform::AudioClipRef PowerJump;         // played at a jump
  platform::AudioClipRef PowerBlock;        // played at a shield

  static constexpr float kJumpStickY = 0.7f;      // stick above this charges the jump
  static constexpr float kShieldStickY = -0.8f;   // stick below this charges the shield
  static constexpr float kShieldCharge = 45.0f;   // steps; also the ground window's end
  static constexpr float kBarHeight = 0.27f;      // the bar's y scale
  static constexpr float kShieldWeakening = 1.4f; // lifetime and size divided per use
  static constexpr int kShieldRestSteps = 100;    // steps away that restore the shield
  static constexpr int kRestoredLifetime = 140;   // steps, before the division of the next use
  static constexpr float kRestoredSize = 6.0f;
  static constexpr float kSoundVolume = 0.5f;
  static constexpr float kJumpLockSeconds = 0.1f;

  // The steps a jump charges for: JUMP_TIME rounded to the nearest whole step.
  int jumpSteps() const;
  void JumpStop() { delay = false; }

  void onStart() override;
  void onStep() override;

 private:
  void resetBar();
  void showCharge(float fraction);  // bar and indicator at twice the fraction charged
  void jump();
  void raiseShield();
};

}  // namespace core
