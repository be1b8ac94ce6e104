#pragma once
// A portal, one of a pair. While its twin is open too it hurts whoever stands in it (its damage
// area) and sends what enters it to the twin: a free-flying weapon part (the twin then deaf for 15
// steps), or a whole fighter, every body part at once, with its colliders off and rotations frozen
// for a short spell (both portals deaf for 50 steps). Alone it shows its closed look and does
// nothing. It closes after `timeToDesactive` steps, never in the middle of a spell.
//
// A sending sets the positions outright: a move to a target runs through the body's velocity, which
// the physics caps far below the span between two portals.
//
// The spell's end gives back only what the spell took: the colliders that were on when the fighter
// entered, and each moved body's own constraints (a static or frozen part stays so).
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Collider;
class SceneObject;
}  // namespace platform

namespace core {
class ColisionAera;
}

namespace weapons {

class Portal : public platform::Component {
 public:
  platform::SceneObject* AutrePortal = nullptr;   // the twin (template)
  platform::Ref<platform::SceneObject> ParentStick;  // the root of the fighter last sent through
  platform::Vec3 DistanceToTeleport{};            // twin's position minus own
  int TimeRecup = 0;                              // steps in which it accepts nothing
  int time = 0;                                   // steps since it opened
  int timeToDesactive = 0;                        // lifetime, steps (template)
  int TimeUndoRotation = 0;                       // the spell's countdown
  platform::Constraints ContraitePortail = platform::Constraints::None;  // a weapon part's, during its move
  platform::SceneObject* PortalFermer = nullptr;  // the closed look (template)
  platform::Ref<platform::AudioSource> source;
  platform::AudioClipRef PowerAbility1;           // sending (template)
  core::ColisionAera* DegatZone = nullptr;        // (template)
  std::vector<platform::Ref<platform::Collider>> ColidMem;  // the colliders the spell switched off

  static constexpr float kDamageOpen = 0.06f;
  static constexpr int kWeaponDeaf = 15;
  static constexpr int kFighterDeaf = 50;
  static constexpr int kSpellSteps = 10;
  static constexpr float kFallStop = -15.0f;      // m/s: a faster fall arrives at rest
  static constexpr int kCapacity = 64;            // parts and colliders of one fighter, with room

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onStep() override;
  void onTriggerBegin(platform::Collider& other) override;

 private:
  bool twinOpen() const;
  Portal* twin() const;
  void sendPart(platform::RigidBody& body);
  void sendFighter(platform::SceneObject& root);
  void collect(platform::SceneObject& o);
  void endSpell();

  struct Moved {
    platform::Ref<platform::RigidBody> body;
    platform::Constraints constraints = platform::Constraints::None;
  };
  std::vector<Moved> moved_;                         // bodies the spell froze, with their own constraints
  std::vector<platform::RigidBody*> bodies_;         // scratch of one sending
};

}  // namespace weapons
