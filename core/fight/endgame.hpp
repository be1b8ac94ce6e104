#pragma once
// endgame: the kill zone of hazards (lava, toxic pools) and of the map limits. A fighter's body
// part that touches it makes a push pending; the next physics step throws the fighter's main body
// back and either knocks it out (damage 20, above the knock-out value) or, in the damage rule with
// health bars, hurts it by damageMult x 0.1. Only one push is pending at a time, so several body
// parts touching in the same step count once.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
struct Contact;
}  // namespace platform

namespace core {

class CharHP;
class GameManager;
struct ArmeObject;

class endgame : public platform::Component {
 public:
  platform::AudioSource* source = nullptr;  // the shared sound source; found by name at start if not set
  const ArmeObject* Arme_Data = nullptr;    // the weapon sounds; one soundHit clip plays per touch
  bool Stop = false;                        // the zone does nothing
  bool MapEditor = false;                   // the zone belongs to the editor's test
  platform::Vec2 dirKnockBack;              // push direction (x 200 m/s); zero: away from the zone
  GameManager* gManag = nullptr;            // the settings store, found at start

  // Run-time: the fighter hit, the body part hit and whether a push is pending.
  platform::Ref<CharHP> perso;
  platform::Ref<platform::SceneObject> colBody;
  bool knockback = false;

  static constexpr float kDirectedPush = 200.0f;  // m/s per unit of dirKnockBack
  static constexpr float kRadialPush = 100.0f;    // m/s away from the zone's position
  static constexpr float kKillDamage = 20.0f;     // above the knock-out value
  static constexpr float kHurtDamage = 0.1f;      // times damageMult, damage rule with health bars
  static constexpr float kHitVolume = 0.3f;

  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace core
