#pragma once
// The magnet's polarity field: a field on the magnet's face that pulls (force -powerMagn) from each
// firing until the magnet first touches something; 0.2 s after that contact it pushes (+powerMagn),
// with the push look and colour. Each step the magnet and the arm on its side point along the
// owner's current aim (plus rotCor), and a falling owner's fall is halved each step.
#include <array>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class AreaEffector;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class magnetCont;

class polariseMagnet : public WeaponPower {
 public:
  magnetCont* magn = nullptr;              // the controller (template)
  platform::RigidBody* rbMagn = nullptr;   // the magnet body (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef magnAttire, magnEloigne;  // pull and push sounds (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the field, by variant (template)
  platform::Ref<platform::SceneObject> Flow;  // the field, a child of the magnet
  bool FirstTime = false;
  float powerMagn = 0.0f;                  // field strength, N (template)
  float rotCor = 0.0f;                     // degrees added to the aim (template)
  platform::Ref<platform::AreaEffector> aef;
  platform::Ref<platform::Sprite> spChamp;
  std::array<platform::Color, 2> colCh{};  // pull, push (template)
  bool contact = false;                    // the polarity has flipped (or is about to)
  platform::Ref<platform::SceneObject> attract, reject;  // the field's pull and push looks

  static constexpr platform::Vec2 kFieldAt{0.0f, -0.22f};
  static constexpr float kFlipDelay = 0.2f;  // seconds from the first contact to the push
  static constexpr float kFallBrake = 0.5f;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void flip();
  platform::RigidBody* armOnItsSide() const;
};

}  // namespace weapons
