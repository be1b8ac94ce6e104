#pragma once
// The gloves' flurry: the gloves punch in turn along the aim. One glove flies free, pushed forward
// with its hand, while the other is pinned to its hand and pulled back; every timeReverse steps
// they swap: the punching glove is put back on its hand and the other released. The owner's arms
// stay stunned, the hands are held up and the body leans into the aim. Each hit of a glove
// (multiHitCol) knocks the struck body away and makes the owner recoil in the next step.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace weapons {

class BoxingCont;

class clawMuliAttack : public WeaponPower {
 public:
  BoxingCont* clawC = nullptr;      // the controller (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef punch1, punch2;  // (template)
  bool FirstTime = false;
  float DefaultSpeedDash = 0.0f;    // the glove's force at the start, N (template)
  float DefaultSpeedBras = 0.0f;    // the hand's force at the start, N (template)
  int DefaulttimeReverse = 1;       // steps per punch (template)
  float speedDash = 0.0f, speedBras = 0.0f;  // the current signed forces
  int timeReverse = 1;
  int timeProg = 0;                 // steps into the current punch
  float speedAdv = 0.0f;            // the body's lean into the aim, N (template)
  float autoKnockBack = 0.0f;       // the owner's recoil per hit, m/s per unit of aim (template)
  bool autoKnock = false;           // a hit waits for its recoil
  float upF = 0.0f;                 // upward force on the hands, N (template)

  static constexpr float kArmStun = 20.0f;
  static constexpr platform::Color kFlurryTint{1.0f, 0.0f, 0.0f, 1.0f};

  void onStep() override;
  // A glove hit: the owner recoils in the next step.
  void punchKnockBack() { autoKnock = true; }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void swapGloves(core::PlayerDirection& owner);
};

}  // namespace weapons
