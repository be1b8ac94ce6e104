#pragma once
// BlockDes: a block that weapons break. Each solid contact with a weapon part of another owner
// (a weapon-part object whose parent is not the block's parent) takes 0.06 of its health and
// shades its picture darker; at 0 or below the block is switched off, and being switched off
// makes it whole again for reuse. With MaxHp 1 the 17th hit breaks it.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {

class GameManager;

class BlockDes : public platform::Component {
 public:
  float Hp = 0.0f;                               // health left
  float MaxHp = 1.0f;                            // full health
  platform::Ref<platform::Sprite> AppBlock;      // the picture shaded by the damage
  platform::Ref<platform::AudioSource> source;   // plays the hit sounds; the shared one when not set
  platform::AudioClipRef CoupArme1;              // the three hit sounds, one drawn per hit
  platform::AudioClipRef CoupArme2;
  platform::AudioClipRef CoupArme3;
  platform::Ref<GameManager> GameManag;          // the settings store (not read)
  platform::Ref<platform::SceneObject> Manager;  // its object (not read)
  bool Block = false;                            // plays hit sounds

  static constexpr float kHitDamage = 0.06f;

  void onCreated() override;
  void onStart() override;
  void onDisabled() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void takeSharedSource();
};

}  // namespace core
