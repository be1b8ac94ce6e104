#pragma once
// The weapon hit component. It sits on every weapon collider (and one on each fighter) and turns a
// solid contact into damage and knock-back: damage is DAMAGE times the struck part's factor times
// the rule option damageMult and does not depend on speed; knock-back is a continuous force on the
// struck part that grows with this weapon's own speed (hitStrength, hit_rules.hpp). A clash with
// another weapon part stuns the owner's arm and pushes the other weapon away.
//
// Two locks follow a hit that reaches the knock-back stage: damage for 5 steps, knock-back for 10.
// A contact in the 6th to 10th step after a hit deals damage again without renewing either lock.
//
// It also owns the team set-up of its hit burst (ChangeExplosMask): a particle burst whose first
// child carries a point effector. Templates author that effector's mask as if the owner were team
// 0; MaskEffect turns it towards the real owner.
#include <cstdint>
#include <vector>

#include "core/weapon_base/hit_rules.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class ParticleSystem;
class PointEffector;
class RigidBody;
class SceneObject;
struct Template;
}  // namespace platform

namespace core {

class GameManager;
class PlayerDirection;

class CollisionWeapon : public platform::Component {
 public:
  bool AttackOnlyEnnemy = false;  // handle only contacts with body layers of teams flagged below
  bool BlueContact = false;       // contact flags of teams 0 to 3
  bool RedContact = false;
  bool GreenContact = false;
  bool PurpleContact = false;
  const platform::Template* ColPartPrefab = nullptr;  // hit burst when not the owner's own
  platform::Ref<platform::SceneObject> collision;     // the hit burst in use
  platform::Ref<platform::PointEffector> impact;      // blast effector on collision's first child
  int teamEffect = 0;                                 // owner's team 0 to 3
  platform::Ref<platform::RigidBody> Membre;          // own body; its speed drives the hit strength
  float chocpowerWeapon = 0.0f;       // knock-back gain for a weapon clash
  float chocpowerTete = 0.0f;         // ... for a head
  float chocpowerMember = 0.0f;       // ... for a member
  float chocpowerSmallMember = 0.0f;  // ... for a small member
  float TimeReCollision = 30.0f;      // knock-back lock, physics steps
  platform::Ref<PlayerDirection> PlayerBout2;  // the owner, whose arm a clash stuns
  float DAMAGE = 0.0f;                // damage of one hit, fraction of full health
  int TimeCollision = 0;              // damage lock, physics steps
  platform::Ref<platform::AudioSource> source;  // the camera object's sound source
  const ArmeObject* Arme_Data = nullptr;        // clash and hit clips
  platform::Ref<platform::ParticleSystem> ls;   // the burst's particles
  bool hineriteExplPlayer = true;     // use the owner's own hit burst (ImpactDedic)

  platform::Ref<GameManager> settingsStore;  // the settings store, found when created

  // Sets up the hit burst for the owner's team; teamEffect must be set first.
  void ChangeExplosMask(PlayerDirection* owner);
  // The team remap of `mask` for teamEffect (remapTeamMask, hit_rules.hpp); it also gives the
  // burst its team colour.
  uint32_t MaskEffect(uint32_t mask, int layer0, int layer1, int layer2, int layer3);
  // The burst's particles for a hit of strength k: start size k/120 to k/60, lifetime k/50, speed
  // k/2.5 to k.
  void sizeImpactEffect(float strength);

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  bool burstShowing() const;
  void showBurst(float strength, platform::Vec2 point);
  void playClip(const std::vector<platform::AudioClipRef>& clips, float volume);
};

}  // namespace core
