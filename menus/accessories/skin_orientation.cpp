/*
 * Starts a repeating check that remembers the fighter's steering and sets the picture's flip from
 * it. The last steering is kept in direction, so checks go on with it when the fighter stops or is
 * gone.
 */
#include "menus/accessories/skin_orientation.hpp"

#include "core/fighter/player_direction.hpp"
#include "menus/accessories/accessory_picture.hpp"
#include "menus/accessories/accessory_settings.hpp"
#include "platform/render/sprite.hpp"

namespace menus::accessories {

void SkinOrientation::onStart() {
  skin = findPicture(object());
  if (!dir)
    if (core::PlayerDirection* wearer = findWearer(object())) dir = wearer->ref<core::PlayerDirection>();
  invokeRepeating(settings::kInvokeInclineTime, settings::kInclineFirstDelay, settings::kInclinePeriod,
                  &SkinOrientation::inclineTime);
}

void SkinOrientation::inclineTime() {
  if (const core::PlayerDirection* fighter = dir.get())
    if (fighter->direction.x != 0.0f || fighter->direction.y != 0.0f) direction = fighter->direction;
  if (!skin) return;
  // With orientation 1, steering x of -1 gives -1, below 0.1: the normal variant flips, the
  // reversed one does not. An orientation of -1 swaps these results.
  const float d = direction.x * orientation;
  const float t = settings::kInclineThreshold;
  if (d == t) return;
  if (!reverse) {
    const bool flip = d < t;
    if (xy)
      mirrorPicture(*skin, skin->flipX, flip);
    else
      mirrorPicture(*skin, flip, skin->flipY);
  } else {
    mirrorPicture(*skin, d > t, skin->flipY);
  }
}

}  // namespace menus::accessories
