#include "weapons/axe/axe_cont.hpp"

namespace weapons {

void AxeCont::onStart() {
  WeaponCont::onStart();
  onReady();  // the ready colour from the first step
}

}  // namespace weapons
