#pragma once
// The second colour of a two-colour accessory, derived from the colour of the head it sits on.
#include "platform/runtime/math.hpp"

namespace menus::accessories {

// (2gr, 2bg, 2br); if that sums below 0.3, half the head colour; if the colour now set still sums
// below 0.1, (r + 0.3, g + 0.3, 0.3). Alpha 1. Channels may pass 1: drawing clamps them.
platform::Color derivedTone(platform::Color head);

}  // namespace menus::accessories
