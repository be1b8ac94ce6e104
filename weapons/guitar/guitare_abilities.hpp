#pragma once
// The guitar's three powers in one component, by variant: each shows its effect at the spawn
// point (made once, reused). 0, the attack, is a chord that rings out with the guitar and locks
// rb's turning for 79 steps; 1, the rise, lives at the scene root and follows the spawn point while
// the power lasts; 2, the stagnant, stays where it appeared.
#include <array>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class GuitareAbilities : public WeaponPower {
 public:
  static constexpr int kEffects = 3;
  static constexpr int kRotationLock = 80;  // TimeBlock at an attack: the lock ends when it reaches 1

  platform::SceneObject* arme = nullptr;      // effects 0 and 2 are made under it (template)
  platform::RigidBody* rb = nullptr;          // given to every effect; locked by the attack (template)
  platform::Transform* SpawnPoint = nullptr;  // where the effects appear (template)
  platform::AudioClipRef PowerAbilityMONTE;   // variant 1 (template)
  platform::AudioClipRef PowerAbilitySTAGNE;  // variant 2 (template)
  platform::AudioClipRef PowerAbilityATTACK;  // variant 0 (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // one effect template per variant (template)
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  std::array<platform::Ref<platform::SceneObject>, kEffects> bullets;  // the effects, made at the first firing
  int TimeBlock = kRotationLock;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
