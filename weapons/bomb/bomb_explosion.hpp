#pragma once
// The fuse of a thrown bomb: it burns for timeToDesactive steps, then the bomb explodes (its blast
// switched on, the bomb hidden and without collider) and switches itself off once the blast has
// ended (back to its pool). Bounces hurry the fuse: doubled by a fighter, a weapon or untagged
// wall (not by tagged ground), times 20 for an InstaExplose bomb, never for a mega bomb; an
// InstaExplose bomb touching tagged ground is hurried ten times more.
#include "platform/audio/audio_clip.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class CircleCollider;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class BombExplosion : public platform::Component {
 public:
  platform::SceneObject* Explosion = nullptr;     // the blast, a child of the bomb (template)
  platform::SceneObject* Fumer = nullptr;         // the fuse's smoke (template)
  platform::Ref<platform::AudioSource> source;
  platform::AudioClipRef PowerAbilityEXPLOSE;     // (template)
  int time = 0;                                   // fuse steps elapsed
  int timeToDesactive = 0;                        // fuse length, steps (template)
  bool explose = false;
  bool MegaBomb = false;                          // (template)
  bool InstaExplose = false;                      // (template)
  platform::Sprite* sp = nullptr;                 // the bomb's own picture, found when created
  platform::CircleCollider* cc = nullptr;         // its own collider, found when created

  static constexpr int kBounce = 2, kInstaBounce = 20, kInstaGround = 10;

  void onCreated() override;
  void onStart() override;
  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void findSource();
  void explode();
};

// Switches an effect's part on with its object.
class BombEffector : public platform::Component {
 public:
  platform::SceneObject* Effet = nullptr;  // (template)
  void onEnabled() override;
};

}  // namespace weapons
