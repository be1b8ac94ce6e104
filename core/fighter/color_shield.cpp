/*
 * Finds the team whose weapon layer equals the object's own layer and paints the sprite with that
 * team's colour; an unmatched layer or a team without a colour entry leaves the sprite as it was.
 */
#include "core/fighter/color_shield.hpp"

#include "core/fight/layers.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

void ColorShield::onEnabled() {
  const int layer = object().layer();
  for (size_t team = 0; team < layers::kWeapon.size(); ++team) {
    if (layers::kWeapon[team] != layer) continue;
    if (sp && colTeam && team < colTeam->Colors.size()) sp->color = colTeam->Colors[team];
    return;
  }
}

}  // namespace core
