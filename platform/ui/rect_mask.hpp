#pragma once
// Clips the element's children to its rect, for drawing and for pointers alike (a list item
// scrolled out of its viewport neither shows nor takes a tap). The clip is the rect's axis-aligned
// screen box.
#include "platform/runtime/component.hpp"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
