#pragma once
// The tile templates, by tile number: 0 to 7 are blocks stretched to the size drawn (0 ground,
// 1 loose, 2 bouncy, 3 frozen, 4 blinking, 5 shrinking, 6 stone, 7 wood), 8 and above are placed
// whole (8 and 9 moving platforms, 10 a hinged plank, 11 a bumper).
#include <vector>

#include "platform/runtime/math.hpp"

namespace platform {
struct Template;
}

namespace scenes::tiles {

// Registers the templates (once) and returns them by tile number.
const std::vector<const platform::Template*>& tileTemplates();
// The colour that stands for a tile kind on the palette.
platform::Color tileColour(int number);

}  // namespace scenes::tiles
