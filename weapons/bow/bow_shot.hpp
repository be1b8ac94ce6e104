#pragma once
// The bow's one power component. The controller starts it for every draw (a normal run) and
// through its power (a rapid-fire run). While on, it pulls the arms into the draw from level 30 to
// 55, counts the draw on, looses an arrow from its pool against the aim once the draw level reaches
// the top, and lifts the archer when shooting upwards; at the end of any run it gives the archer
// back its feet, legs and balance.
//
// The draw pull divides the owner's steering x by 5. The input writes that field only when it has
// something new (a bot every decision, a human every frame), so the division is applied once per
// write: a value the pull itself left there is not divided again.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "weapons/shared/power_pool.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class BowCont;

class BowShot : public WeaponPower {
 public:
  BowCont* bow = nullptr;                  // the controller (template)
  platform::SceneObject* arme = nullptr;   // the arrows are made under it; null: at the top of the scene, so
                                           // that nothing written to the bow moves arrows in flight (template)
  platform::RigidBody* rb = nullptr;       // the bow body: the arrows' link, moved by the lift (template)
  platform::AudioClipRef shot;             // a release (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the arrow templates by variant (template)
  PowerPool bullets;                       // the arrows (size set in the template)
  bool FirstTime = false;                  // the pool has been made
  int numAb = 0;                           // variant of the run
  int TeamAbi = 0;                         // team of the run
  float SpeedBullet = 0.0f;                // arrow impulse per unit of aim, N s (template)

  static constexpr float kPullFrom = 30.0f;   // the pull acts above this draw level...
  static constexpr float kPullTo = 55.0f;     // ...up to and including this one
  static constexpr float kStringDrawnAbove = 35.0f;
  static constexpr int kHopStep = 10;         // steps left in a run when the archer hops
  static constexpr float kSteerDivisor = 5.0f;
  static constexpr float kArrowAhead = 0.5f;  // metres along the spawn's own y

  void onStep() override;
  void onLateFrame() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void pull(core::PlayerDirection& owner, platform::Vec2 aim);
  void moveArcher(core::PlayerDirection& owner, platform::Vec2 offset);
  void release(core::PlayerDirection& owner, platform::Vec2 aim);
  void endRun();

  bool steerDivided_ = false;   // the owner's direction.x holds a value the pull left there
  float steerLeft_ = 0.0f;      // that value
};

}  // namespace weapons
