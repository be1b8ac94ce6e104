#pragma once
// A thrown card, pooled by CardAbility. Its kind (CartType) is read from the power each time it is
// switched on:
//   0 exploding (red, with a trail): bursts on the first fighter's part or weapon it touches, or in
//     its 150th step; the longer it flew the larger, louder and harder the burst (scale
//     TimeExplose / 6 + 5, damage TimeExplose / 2400 + 0.017 on a touch, 30 and 0.067 at 150);
//   1 tether (green): hangs where it touched a part or weapon and pulls that body towards itself
//     (force offset x min(d^2, 50)) for 2 s, with a line between them;
//   2 swap (magenta, a trigger): on meeting a fighter's part, swaps the places of the thrower and
//     that fighter over the next three steps (freeze rotations, move every body, release).
// A card that flies too far from its thrower (squared distance above kFlyOffSqr) or touches lava
// goes back to the pool. A burst or a finished swap leaves it hidden and unsimulated until
// desactivateCard, 1 s (2 s for a tether) later.
//
// Pooled lives: switching the card off cancels a pending desactivateCard (a stale one would cut
// the next throw short) and ends a swap under way, giving both fighters back their rotation.
#include <array>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Collider;
class LineRenderer;
class RigidBody;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {
class ColisionAera;
class Effect;
}  // namespace core

namespace weapons {

class CardAbility;

class carteTrow : public platform::Component {
 public:
  int CartType = 0;                             // 0 exploding, 1 tether, 2 swap
  platform::Ref<CardAbility> cardAb;            // the power that owns the card (set when the pool is made)
  core::Effect* eff = nullptr;                  // the card's link, found when created
  platform::RigidBody* rb = nullptr;            // own body, found when created
  platform::RigidBody* card = nullptr;          // the body that stops being simulated on a hit (template)
  platform::Sprite* sp = nullptr;               // own sprite, found when created
  platform::Sprite* cardl = nullptr;            // the coloured face that shows the kind (template)
  platform::Collider* bx = nullptr;             // the card's collider; a trigger for the swap kind (template)
  platform::SceneObject* Trace = nullptr;       // the trail of an exploding card (template)
  platform::SceneObject* explose = nullptr;     // the burst, a child carrying colArea (template)
  core::ColisionAera* colArea = nullptr;        // the burst's area damage (template)
  int TimeExplose = 0;                          // steps since an exploding card was switched on
  platform::LineRenderer* lienO = nullptr;      // the tether line (template)
  bool Lien = false;                            // a tether is active
  platform::Ref<platform::RigidBody> attracBody;  // the tethered body
  platform::Ref<platform::SceneObject> perso_1;   // the object of the card's linked body, each step
  platform::Ref<platform::SceneObject> perso_2;   // the tethered part, or the swapped fighter's torso
  bool interchangeable = false;                 // a swap is under way
  int teleportPhase = 0;                        // step of the swap, 0 to 2
  std::array<platform::Ref<platform::SceneObject>, 2> telepSignal;  // markers: thrower, target (template)
  std::vector<platform::Ref<platform::RigidBody>> Rigid;  // the thrower's bodies, collected at the first swap
  bool FirstTime = false;                       // Rigid has been collected
  platform::Ref<platform::AudioSource> source;  // the shared sound source
  platform::AudioClipRef PowerAbilityAttack;    // burst, tether and swap sounds (template)
  platform::AudioClipRef PowerAbilityLien;
  platform::AudioClipRef PowerAbilityTeleport;

  static constexpr float kFlyOffSqr = 15000.0f;   // squared metres from the thrower
  static constexpr int kFuse = 150;               // steps of flight before an exploding card bursts
  static constexpr float kFlightDamage = 0.01f;   // colArea's DAMAGE while in flight
  static constexpr float kTetherCap = 50.0f;      // the pull's gain: min(d^2, kTetherCap)
  static constexpr float kEndAfterBurst = 1.0f;   // seconds to desactivateCard
  static constexpr float kEndAfterTether = 2.0f;
  static constexpr float kBurstDepthScale = 1.47f;

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
  void onTriggerBegin(platform::Collider& other) override;

  // Switches the card off and resets it (called by name after a burst, a tether or a swap).
  void desactivateCard();

 private:
  void resetLook();
  void burst();  // explose at scale TimeExplose / 6 + 5, the trail off
  void endWithBurst(float volume, float damage);
  void runTether();
  void runSwap();
  void collectBodies(platform::SceneObject& root, std::vector<platform::RigidBody*>& out) const;
  void releaseSwap();
  void play(const platform::AudioClipRef& clip, float volume);

  std::vector<platform::RigidBody*> target_;   // the target's bodies, gathered each swap step (capacity kept)
  std::vector<platform::RigidBody*> scratch_;  // the thrower's, at the first swap
  bool frozeBodies_ = false;                    // a swap froze rotations that are not released yet
};

}  // namespace weapons
