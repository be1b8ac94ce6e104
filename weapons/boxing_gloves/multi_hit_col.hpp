#pragma once
// The flurry's hits, on each glove: while the flurry runs, a contact knocks the struck body along
// the aim at 30 m/s, a struck weapon part also speeds the glove on, and the owner recoils in the
// next step.
#include "platform/runtime/component.hpp"

namespace weapons {

class clawMuliAttack;

class multiHitCol : public platform::Component {
 public:
  clawMuliAttack* clawAttack = nullptr;  // the flurry (template)

  static constexpr float kKnock = 30.0f;  // m/s per unit of aim

  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
