#pragma once
// A banana for projectile or trap templates: a fighter who touches it is spun (the spin stun) and
// the banana starts counting; kVanishSteps steps after the last fighter contact it switches itself
// and its object off (a new contact restarts the count). A weapon part that strikes it pushes it
// with a force along the line from the striking object to the contact point. Its template decides
// whether it starts switched on; contacts reach it either way.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class RigidBody;
}  // namespace platform

namespace core {
class CharHP;
}

namespace weapons {

class banana : public platform::Component {
 public:
  bool Etat = false;                            // reset on every start, not read
  platform::Ref<platform::AudioSource> source;  // the shared sound source unless set
  platform::AudioClipRef PowerAbility;          // (template; not played by these rules)
  platform::Ref<core::CharHP> unit;             // the last fighter touched
  platform::RigidBody* rb = nullptr;            // the banana's own body (template)
  float timeStun = 0.0f;                        // spin given to a fighter, seconds (template)
  int timeDisapear = 0;                         // steps since the last fighter contact

  static constexpr int kVanishSteps = 50;
  static constexpr float kStrikeForce = 300.0f;  // newtons
  static constexpr float kShortest = 1e-5f;      // metres: a shorter line gives no push

  void onCreated() override;
  void onEnabled() override { rearm(); }
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void rearm();
};

}  // namespace weapons
