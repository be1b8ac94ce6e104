#pragma once
// The shuriken's fire dash, the fourth power of its cycle. While it runs the owner is invisible
// (every sprite under the fighter but the weapon parts' at alpha 0) and passes through fighters
// (every body but the weapon parts' on the pass-through layer); the weapon's own collider `cc` is
// off, its flame (the dash effect, made once) burns at the spawn point, the controller's handling
// gain is kDashManiement, and each step the weapon body gets the impulse speedDash x the owner's
// current aim. When its time is out it puts all of that back, except the handling gain, which
// stays kAfterManiement from then on, whatever the template gave. Each sprite gets back the alpha
// it had (the health bar's back and a raised energy shield are see-through by design).
//
// The flame is readied switched off when the weapon is equipped (readyEffect) and taken by the
// first dash as a freshly made one would be, and the sprites and bodies are gathered into lists
// sized when the power is created, so a dash in a running fight allocates nothing.
#include <vector>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace core {
class EFFECT_CLASS;
}

namespace platform {
class CircleCollider;
class RigidBody;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

namespace weapons {

class ShurikenCont;

class FireDash : public WeaponPower {
 public:
  ShurikenCont* shuriken = nullptr;                    // the controller, whose handling gain it sets (template)
  platform::SceneObject* arme = nullptr;               // the object the flame hangs under (template)
  platform::RigidBody* rb = nullptr;                   // the body driven by the dash (template)
  platform::Transform* SpawnPoint = nullptr;           // where the flame burns (template)
  platform::AudioClipRef fire;                         // played when the dash starts (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // flame templates by variant (template)
  platform::Ref<platform::SceneObject> bullets;        // the flame, made once
  bool FirstTime = false;                              // set once the flame and the lists exist
  int numAb = 0;                                       // variant of the last dash
  int TeamAbi = 0;                                     // the owner's team
  platform::Ref<platform::SceneObject> PlayerParent;   // the fighter's root: the parent of the weapon
  std::vector<platform::Ref<platform::Sprite>> sp;     // every sprite under the root, gathered at the first dash
  std::vector<platform::Ref<platform::RigidBody>> rbStick;  // every body under the root, likewise
  platform::CircleCollider* cc = nullptr;              // the weapon's collider, off during the dash (template)
  float speedDash = 0.0f;                              // impulse per step per unit of aim, newton-seconds (template)

  static constexpr float kDashManiement = 2000.0f;  // the handling gain while dashing
  static constexpr float kAfterManiement = 400.0f;  // the handling gain after every dash
  static constexpr int kListCapacity = 96;          // sprites or bodies a fighter with its gear may have

  void onCreated() override;
  void onStep() override;
  // Makes the flame for `variant` ahead of the first dash, switched off (once).
  void readyEffect(int variant);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void makeFlameAndLists();
  platform::SceneObject* takeReadyFlame();
  void gatherUnderRoot();
  // Shows or hides the owner and moves it to or from the pass-through layer.
  void setHidden(bool hidden);

  platform::Ref<platform::SceneObject> readied_;     // made by readyEffect, not yet taken
  platform::Ref<core::EFFECT_CLASS> readiedLink_;    // its link, found when made
  int readiedVariant_ = -1;
  std::vector<float> spriteAlpha_;                   // each sprite of sp's own alpha, given back after the dash
  bool hidden_ = false;                              // the owner is hidden now
  std::vector<platform::Sprite*> spriteScratch_;     // the raw finds, before they become handles
  std::vector<platform::RigidBody*> bodyScratch_;
};

}  // namespace weapons
