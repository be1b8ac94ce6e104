#pragma once
// A boot's contact piece: any solid contact of the boot tells the dash (which acts only while that
// boot's blast is armed).
#include "platform/runtime/component.hpp"

namespace weapons {

class BootsDash;

class BootsCol : public platform::Component {
 public:
  BootsDash* bootsAttack = nullptr;  // the power (template)
  bool Boots1 = true;                // on boot 1; false on boot 2

  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
