#pragma once
// The pictures of the picker lists, each a template so the previews can copy it: the weapon
// pictures (drawn from the sprites of the weapon's own template), the accessory pictures (the
// accessory drawings of the fight) and the lock icon with its price label.
//
// Units: a list item is kItemSize item units wide. A weapon picture fits a box of 1.4 picture
// units, its grip (the weapon template's origin) at the picture's origin; the art inside is turned
// against the weapon's preview angle, so the list shows it as the weapon is held in a fight and
// the preview, which turns the picture to that angle, does too. An accessory picture is in head
// units (the head a circle of radius 0.5 at the origin).
#include "platform/runtime/math.hpp"
#include "platform/runtime/template.hpp"

namespace scenes::menu {

inline constexpr float kItemSize = 100.0f;           // item units across a list item
inline constexpr float kWeaponPictureScale = 56.0f; // item units per picture unit
inline constexpr float kAccessoryPictureScale = 65.0f;  // item units per head unit
inline constexpr platform::Vec2 kAccessoryHeadAt{0.0f, -18.0f};  // item units: low in the cell, so hats fit
inline constexpr float kAccessoryReach = 68.0f;  // item units from the head's centre to the cell's top
inline constexpr int kPictureOrder = 4;             // pictures sort from here up to kPictureOrder + 4

const platform::Template& weaponPictureTemplate(int weapon);        // 0 the random weapon, 1 to 41
const platform::Template& accessoryPictureTemplate(int accessory);  // 0 nothing, 1 none, 2 to 41
const platform::Template& lockIconTemplate();

// Where an accessory picture sits in its list item (item units). The previews copy the picture
// with this pose and then apply the accessory's placement row; each picture is posed, and its
// drawing set inside it, so that after the row the copy wears the accessory on the preview head
// as the fight does (head units, unscaled), while the list shows it on a head at
// kAccessoryHeadAt: at kAccessoryPictureScale item units a head unit, or smaller for a tall one
// that has a placement row, so it stays in its cell.
struct AccessoryListPose {
  platform::Vec2 position;
  float scale = kAccessoryPictureScale;  // the picture's
  float headSize = kAccessoryPictureScale;  // the drawn head's, item units across
};
AccessoryListPose accessoryListPose(int accessory);
// The weapon picture's centre from its grip, in picture units and unturned (for placing it in a
// list item); known once the picture was built.
platform::Vec2 weaponPictureCentre(int weapon);

}  // namespace scenes::menu
