/*
 * Finds fighter and picture once at start, so the accessory must already hang on the head by then;
 * each step does nothing if either is missing.
 */
#include "menus/accessories/dir_adapat_skin.hpp"

#include "core/fighter/player_direction.hpp"
#include "menus/accessories/accessory_picture.hpp"
#include "platform/render/sprite.hpp"

namespace menus::accessories {

void dirAdapatSkin::onStart() {
  core::PlayerDirection* wearer = findWearer(object());
  dir = wearer ? wearer->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  sp = findPicture(object());
}

void dirAdapatSkin::onStep() {
  const core::PlayerDirection* fighter = dir.get();
  if (!fighter || !sp) return;
  const float x = fighter->direction.x;
  // Hands back the picture's own flipY, so only the horizontal mirror follows the steering.
  if (x != 0.0f) mirrorPicture(*sp, x < 0.0f, sp->flipY);
}

}  // namespace menus::accessories
