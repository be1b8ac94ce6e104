#pragma once
// The iron hand's three powers in one component, by variant: 0 the flame (an effect on the glove
// that re-launches one fireball every 10 steps, the glove held on the aim for 15 steps), 1 the
// jet (an effect on the glove; while it shows, the fighter is pushed vertically against the live
// stick) and 2 the laser (one fast shot along the aim). The four effects are made at the first
// activation and switched on and off after that; the effects' templates end them.
#include <array>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class IronHandAbilities : public WeaponPower {
 public:
  static constexpr int kFlame = 0, kJet = 1, kLaser = 2;
  static constexpr int kFlameEvery = 10;     // steps between fireballs
  static constexpr int kSteadySteps = 15;    // the glove held on the aim
  static constexpr float kJetLift = 405.0f;  // N per unit of stick, against it
  static constexpr float kEffectTurn = -90.0f;

  platform::SceneObject* arme = nullptr;                   // parent of the flame and jet effects (template)
  platform::RigidBody* rb = nullptr;                       // the glove (template)
  platform::AudioClipRef fire, laser;                      // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // flame, fireball, jet, laser (template)
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;
  std::array<platform::Ref<platform::SceneObject>, 2> obj;    // the flame and jet effects
  std::array<platform::Ref<platform::RigidBody>, 2> bullets;  // the fireball and the laser shot
  float laserSpeed = 0.0f;                                 // impulse per unit of aim, N s (template)
  float fireSpeed = 0.0f;                                  // fireball impulse in its own x, N s (template)
  int timeSteady = 0;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void makeEffects();
  void placeHere(platform::SceneObject& o, float extraTurn);
};

}  // namespace weapons
