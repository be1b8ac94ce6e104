/*
 * Matches a lock's shadow to the lock when shown, and destroys the lock's object when hidden.
 */
#include "menus/unlock_shade.hpp"

#include "platform/render/renderable.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

void UnlockShade::onEnabled() {
  // The lock's order must be set before this runs: 5 gives the shadow 4.
  if (mRend[0] && mRend[1]) mRend[1]->sortingOrder = mRend[0]->sortingOrder - 1;
  if (tMesh[0] && tMesh[1]) tMesh[1]->text = tMesh[0]->text;
}

void UnlockShade::onDisabled() {
  if (mRend[0]) world().destroy(&mRend[0]->object());
}

}  // namespace menus
