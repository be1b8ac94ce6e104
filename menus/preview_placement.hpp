#pragma once
// Where a weapon or accessory picture sits on a menu preview: the weapon table in the preview
// body's units (position, uniform scale, world rotation in degrees), the two rows of the two-piece
// weapons, and the accessory table in the preview head's units. The pickers place their copies by
// these rows, and the scene's weapon pictures are drawn to look right at them.
#include <optional>

#include "platform/runtime/math.hpp"

namespace menus {

struct WeaponPlacement {
  float x = 0.0f, y = 0.0f;  // local position on the body
  float scale = 1.0f;        // local scale (scale, scale, 0)
  float angle = 0.0f;        // world rotation, degrees
};

struct TwoPiecePlacement {
  WeaponPlacement first, second;
};

struct SkinPlacement {
  std::optional<platform::Vec2> position;  // local position (x, y, 0); none: left as made
  std::optional<float> scale;              // local scale (s, s, 0); none: left as made
  // Accessories 5 and 6 also move their first child.
  bool doubleFirstChild = false;           // its local scale doubled
  std::optional<platform::Vec3> childScale;  // or set
  std::optional<platform::Vec2> childPosition;
  float childTurn = 0.0f;                  // degrees about its own z
};

// The one-piece row of a weapon number; none for 9, 11, 40 and numbers outside the table.
const WeaponPlacement* weaponPlacement(int weapon);
// The two rows of weapons 9, 11 and 40; none for every other number.
const TwoPiecePlacement* twoPiecePlacement(int weapon);
// The row of an accessory number; none for the numbers left as made.
const SkinPlacement* skinPlacement(int accessory);
// The angle a weapon's picture is shown at on a preview (its first row for a two-piece weapon);
// 0 for a number without a row.
float weaponPreviewAngle(int weapon);

}  // namespace menus
