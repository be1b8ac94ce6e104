#pragma once
// The sniper's bullet. It deals no damage itself (its hit component does); it reports where it
// landed to the rifle, which shortens the cooldown, throws a struck fighter along its flight, and
// on walls ricochets or bursts by the angle of impact.
//
// On a solid contact, the first case that matches:
//   1. a weapon part: switched off; cooldown = trunc(cooldown / 1.1); black burst, push 10;
//   2. a body part (any team's body layer): cooldown = 5 on a head, trunc(cooldown / 1.4) on another
//      part; burst (the body colour, darker for a part), no push; switched off; the struck
//      fighter's main body gets an impulse k x Speed, k = 3.5 on a head and 2.5 on another part;
//   3. ground (layer 10, or a ground tag): with d = position - contact point, the angle between
//      Speed and d; at most kRicochetAngle (or a vanishing |d| x |Speed|) ricochets, more bursts
//      black with push 190 and switches off;
//   4. anything else: nothing.
// A bullet already switched off by an earlier contact of the same step ignores the rest, so one
// bullet reports one landing.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class ParticleSystem;
class PointEffector;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class SniperCont;

class BullSn : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Explose;  // the impact burst; detached to the scene when it starts (template)
  platform::Ref<platform::AudioSource> source;   // the shared sound object's source
  platform::AudioClipRef s;                      // ricochet (template)
  platform::AudioClipRef h;                      // head hit
  platform::AudioClipRef c;                      // hit on another body part
  platform::AudioClipRef e;                      // burst on a wall
  platform::Ref<SniperCont> sniperData;          // the rifle, set by the power
  platform::RigidBody* rb = nullptr;             // own body (template)
  platform::Vec2 Speed{};                        // velocity as of the last physics step
  platform::Ref<platform::RigidBody> CorpsDeAutreStick;  // the struck fighter's main body
  bool eject = false;
  platform::Ref<platform::ParticleSystem> ls;    // the burst's particles (template)
  platform::Color colEx{0.75f, 0.05f, 0.05f, 1.0f};  // burst colour of a body hit
  platform::Ref<platform::PointEffector> peExpl; // the burst's push (template)
  float bounce = 1.0f;  // share of the speed a ricochet keeps (the bullet's physics material)

  static constexpr float kWeaponCut = 1.1f;       // cooldown divisor on a weapon hit
  static constexpr float kBodyCut = 1.4f;         // ... on a body part other than the head
  static constexpr int kHeadCooldown = 5;         // cooldown left after a head hit, steps
  static constexpr float kHeadThrow = 3.5f;       // impulse on the struck body per m/s of Speed
  static constexpr float kBodyThrow = 2.5f;
  static constexpr float kWeaponPush = 10.0f;     // burst push, newtons
  static constexpr float kWallPush = 190.0f;
  static constexpr float kRicochetAngle = 100.0f; // degrees; a steeper impact bursts

  void onStart() override;
  void onEnabled() override { eject = false; }
  void onDisabled() override { eject = false; }
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  // The impact angle of a bullet at `position` flying with `speed` on a contact at `point`, degrees
  // (0 when |d| x |speed| vanishes, which counts as a ricochet).
  static float impactAngle(platform::Vec2 position, platform::Vec2 speed, platform::Vec2 point);

 private:
  void cutCooldown(float divisor);
  void setCooldown(int steps);
  void showBurst(platform::Color colour, float push);
  void play(const platform::AudioClipRef& clip, float volume);
  void throwFighter(platform::RigidBody* part, float k);
  void ricochet(platform::Vec2 normal);
};

}  // namespace weapons
