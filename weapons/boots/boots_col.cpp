/*
 * Hands each boot contact, tagged with its boot, to the shared dash.
 */
#include "weapons/boots/boots_col.hpp"

#include "weapons/boots/boots_dash.hpp"

namespace weapons {

void BootsCol::onContactBegin(const platform::Contact& /*contact*/) {
  if (bootsAttack) bootsAttack->bootStruck(Boots1, object());
}

}  // namespace weapons
