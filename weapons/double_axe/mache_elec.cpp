/*
 * Forwards a handle contact to the linked axe, passing this component's own object.
 */
#include "weapons/double_axe/mache_elec.hpp"

#include "weapons/double_axe/double_axe.hpp"

namespace weapons {

void macheElec::onContactBegin(const platform::Contact& /*contact*/) {
  if (axe) axe->shockWave(object());
}

}  // namespace weapons
