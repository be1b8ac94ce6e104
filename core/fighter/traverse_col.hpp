#pragma once
// On a fighter's body parts. A part that keeps pressing into other fighters' bodies is moved for a
// while to the pass-through layer so that tangled fighters come apart: every body contact adds 20
// to a count that never falls while the component is off, and once the count reaches 70 (the
// fourth contact) the part goes through bodies for that many steps. A weapon striking the part
// knocks the fighter's balance out by an amount that grows with the square of the impact speed.
//
// The component switches itself off when it starts; contacts reach it all the same, and only the
// pass-through countdown needs it on.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
}

namespace core {

class Equilibre;
class GameManager;

class TraverseCol : public platform::Component {
 public:
  int layer = 0;                      // the part's own (team) layer, recorded after it starts
  int invincib = 0;                   // body-contact count; from 70 up, pass-through steps left
  platform::Ref<Equilibre> equil1;    // the fighter's two balance components
  platform::Ref<Equilibre> equil2;
  bool AiPart = false;                // stays on the pass-through layer once moved there
  platform::Ref<platform::AudioSource> source;  // the camera object's sound source if none is set
  platform::Ref<GameManager> settingsStore;     // the settings store, found when it starts

  // Balance stun added by a weapon strike at relative speed v: min(v^2 / 29 + 136, 340).
  static float balanceStun(float relativeSpeedSquared);

  // layer = the object's current layer (by then its team layer); run 0.04 s after it starts.
  void InitLayer();

  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace core
