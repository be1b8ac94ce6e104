/*
 * Copies `ord` into the renderer once; later changes have no effect.
 */
#include "core/fight/set_text_order.hpp"

#include "platform/render/renderable.hpp"

namespace core {

void SetTextOrder::onStart() {
  if (mRend) mRend->sortingOrder = ord;
}

}  // namespace core
