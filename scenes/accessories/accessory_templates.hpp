#pragma once
// The accessory templates the fight places on its fighters' heads: each a picture from
// accessory_art scaled to the fighter's head, coloured from the head (getColor) and turned with
// the fighter (dirAdapatSkin, or SkinOrientation for cloth and ears), with no body or collider,
// so that wearing one leaves the fight's physics as it is.
#include <vector>

namespace platform {
struct Template;
}

namespace scenes::accessories {

// The fighter's head radius (metres) over the pictures' 0.5.
inline constexpr float kHeadScale = 0.42f / 0.5f;
// Sort order of the accessories' rims; their pieces draw just above. The head is drawn at 4 and 5.
inline constexpr int kAccessorySortingOrder = 6;

// Entry k is the template of accessory number k + 1 (registered once); entry 0, number 1 (none),
// is null. kAccessoryCount entries.
const std::vector<const platform::Template*>& accessoryTemplates();

}  // namespace scenes::accessories
