#pragma once
// The flail's power: the ball is hurled along the aim for five steps, then explodes (two effects
// at its centre, made on the first explosion and reused; their templates end them) and is frozen
// in place until step 50, when it is let go.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class FlailCont;

class FlailExplosion : public WeaponPower {
 public:
  FlailCont* flail = nullptr;                             // the controller; its Rb is frozen and let go (template)
  platform::RigidBody* rb = nullptr;                      // the ball, pushed and linked to the effects (template)
  int timeToStop = 0;                                     // time at which the ball is let go: duration - 50
  int timeToActive = 0;                                   // time at which it explodes: duration - 5
  platform::AudioClipRef explose;                         // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // two explosion templates per variant (template)
  platform::Ref<platform::SceneObject> explose1, explose2;
  bool FirstTime = false;
  int numAb = 0, TeamAbi = 0;                             // variant and team of the last activation
  float SpeedBeforeExplose = 0.0f;                        // the push before the explosion, N per unit of aim (template)

  static constexpr int kExplodeAfter = 5;
  static constexpr int kReleaseAfter = 50;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void explode();
};

}  // namespace weapons
