#pragma once
// On the double axe's handle: a solid contact of the handle raises the axe's shock wave as the
// blade's own contacts do.
#include "platform/runtime/component.hpp"

namespace weapons {

class DoubleAxe;

class macheElec : public platform::Component {
 public:
  DoubleAxe* axe = nullptr;  // the axe of this handle (scene)

  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
