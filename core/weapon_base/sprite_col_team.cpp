/*
 * Writes the team's table entry straight into the sprite's colour once the index has been checked.
 */
#include "core/weapon_base/sprite_col_team.hpp"

#include "platform/render/sprite.hpp"

namespace core {

void SpriteColTeam::InitColor(int team) {
  if (!colTeam || !sp || team < 0 || team >= static_cast<int>(colTeam->Colors.size())) return;
  sp->color = colTeam->Colors[static_cast<size_t>(team)];
}

}  // namespace core
