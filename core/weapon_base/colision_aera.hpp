#pragma once
// A damage area on effects, projectiles, traps and blasts. A fighter's body part that touches it
// (a solid contact or an entry into its trigger) takes DAMAGE times the part's factor times the
// rule option damageMult; then the area waits DefaultTime steps before it can hit again. It pushes
// nothing. Contacts reach it whether it is switched on or not: being switched on only runs the
// cooldown countdown, which a hit starts and which switches itself off when it runs out.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

namespace core {

class GameManager;

class ColisionAera : public platform::Component {
 public:
  float DAMAGE = 0.0f;   // damage of one hit, fraction of full health
  int time = 0;          // cooldown steps left
  platform::Ref<GameManager> GameManag;  // the settings store
  bool ContactBlue = false;    // teams 0 to 3 whose body parts the area hurts; none set: any team
  bool ContactRed = false;
  bool ContactGreen = false;
  bool ContactPurple = false;
  bool RemoveCollider = false;  // false: a trigger hit also switches collidObj off for the cooldown
  int DefaultTime = 30;         // cooldown after a hit, physics steps
  bool Sound = false;           // play one of the three clips on a hit
  bool perceInvicible = false;  // a trigger hit may also strike parts on the pass-through layer
  platform::Ref<platform::AudioSource> source;  // the shared sound source
  platform::AudioClipRef ColSound1;  // the three hit clips
  platform::AudioClipRef ColSound2;
  platform::AudioClipRef ColSound3;
  bool getData = false;                          // the store has been found
  platform::Ref<platform::Collider> collidObj;   // own collider, found when created

  // Ends the cooldown: the countdown switches off and the collider comes back on.
  void enabscript();

  void onCreated() override;
  void onEnabled() override;
  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
  void onTriggerBegin(platform::Collider& other) override;

 private:
  // Store found and the two-player-survival swap of the blue flag.
  void takeSettings();
  bool anyFlag() const { return ContactBlue || ContactRed || ContactGreen || ContactPurple; }
  bool hurtsBodyLayer(int layer) const;
  void playHitSound();
  // Damage by the part's tag to the CharHP on `part`'s parent; false when there is none.
  bool damagePart(platform::SceneObject& part);
};

}  // namespace core
