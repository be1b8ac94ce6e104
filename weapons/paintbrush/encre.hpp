#pragma once
// A drop of ink. It flies for up to 30 steps and decides on its first solid contact after its
// third step: a fighter's body part or a weapon (any team's) is tied to the brush by the drop's
// tether and dragged along the owner's stick; any other surface (but lava ground) turns the
// stretch from the brush to the drop into a fixed black bar; 30 steps without a contact turn it
// into a cyan crate that squares itself up and falls. The pieces are the drop's own pool of
// solid pieces (solidEncre), taken out into the world when the drop is first made.
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class CircleCollider;
class DistanceJoint;
class LineRenderer;
class RigidBody;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

namespace core {
class CollisionWeapon;
class DestroyInTime;
class Effect;
}  // namespace core

namespace weapons {

class PaintbrushInk;
class solidEncre;

class Encre : public platform::Component {
 public:
  enum State { Flying = 0, Linked = 1, Bar = 2, Crate = 3 };

  PaintbrushInk* inkAb = nullptr;                  // the power that owns it (set when the pool is made)
  platform::LineRenderer* TraitEncre = nullptr;    // the line from the brush to the drop or linked body (template)
  platform::Transform* encreOrigin = nullptr;      // the brush body's transform
  platform::Transform* traitFin = nullptr;         // the line's far end
  int state = Flying;
  int count = 0;                                   // steps since enabled
  platform::SceneObject* Pinceau = nullptr;        // the brush object
  // The solid pieces, index for index (template).
  std::vector<platform::SceneObject*> Solid;
  std::vector<platform::RigidBody*> rbs;
  std::vector<core::CollisionWeapon*> colWeaps;
  std::vector<solidEncre*> soldEncre;
  std::vector<platform::Sprite*> sps;
  std::vector<core::DestroyInTime*> dits;
  float angleRot = 0.0f;                           // degrees taken off a piece's heading (template)
  platform::Ref<platform::RigidBody> CorpsGrab;    // the linked body
  float Dist = 0.0f;                               // the tether's length when linked, m
  bool Col = false;                                // the drop has decided
  platform::Ref<platform::AudioSource> source;
  platform::AudioClipRef PowerAbilityLink, PowerAbilitySolid, PowerAbilityCaisse;  // (template)
  bool FirstTime = false;
  core::Effect* effec = nullptr;                   // the drop's Effect: its playDir is the owner (template)
  platform::DistanceJoint* dj = nullptr;           // this drop's tether on the brush (set with the pool)
  platform::CircleCollider* cc = nullptr;          // (template)
  platform::Sprite* sp = nullptr;                  // (template)
  core::DestroyInTime* dit = nullptr;              // (template)

  static constexpr int kCrateAfter = 30;           // steps of flight before a crate
  static constexpr int kDeafSteps = 3;             // contacts in these first steps are ignored
  static constexpr int kBarExtraLife = 80;         // steps beyond the piece's own limit
  static constexpr int kCrateExtraLife = 30;
  static constexpr int kDeafPieceLocks = 20;       // a bar's hit component locks, steps

  void onCreated() override;
  void onEnabled() override;
  void onStart() override;
  void onDisabled() override;
  void onStep() override;
  void onLateFrame() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void resetFlight();
  void link(platform::RigidBody* body);
  void pull();
  void harden(State kind);
};

}  // namespace weapons
