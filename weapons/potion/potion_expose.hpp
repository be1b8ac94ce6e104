#pragma once
// A thrown potion bomb's fuse: it burns timeToDesactive steps, then the blast shows at the bomb
// and the bomb switches itself off once the blast has ended. Bounces hurry the fuse: times 3 by
// anything but tagged ground (times 30 for an InstaExplose bomb, never for a mega bomb); an
// InstaExplose bomb on tagged ground goes ten times faster. Thrown by a giant, it is bigger: its
// size follows the body its effect is linked to.
#include <array>

#include "platform/audio/audio_clip.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace core {
class Effect;
}

namespace platform {
class AudioSource;
class CircleCollider;
class RigidBody;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class PotionExpose : public platform::Component {
 public:
  platform::SceneObject* Explosion = nullptr;   // (template)
  platform::SceneObject* Fumer = nullptr;       // (template)
  platform::Ref<platform::AudioSource> source;
  platform::AudioClipRef PowerAbilityEXPLOSE;   // (template)
  int time = 0;
  int timeToDesactive = 0;                      // (template)
  bool explose = false;
  bool MegaBomb = false, InstaExplose = false;  // (template)
  std::array<platform::Sprite*, 2> sp{};        // (template)
  platform::CircleCollider* cc = nullptr;       // (template)
  platform::RigidBody* rb = nullptr;            // (template)
  core::Effect* eff = nullptr;                  // (template)

  static constexpr int kBounce = 3, kInstaBounce = 30, kInstaGround = 10;
  static constexpr float kScaleDelay = 0.02f;
  static constexpr float kScaleOfLink = 0.85f;

  void onEnabled() override;
  void onDisabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void takeSize();
};

}  // namespace weapons
