#pragma once
// The accessories a fighter can wear on its head, drawn from shapes. Accessory number 1 means
// none; numbers 2 to kAccessoryCount each have a picture. Pictures are drawn in head units: the
// head is a circle of radius 0.5 at the origin, the fighter faces +x. The fight's accessory
// templates and the menu's picker items and previews all draw through here, so one accessory
// looks the same everywhere.
#include <string_view>

namespace platform {
class SceneObject;
class World;
}  // namespace platform

namespace scenes::accessories {

inline constexpr int kAccessoryCount = 41;  // numbers 1 (none) to 41

// Draws accessory `number` as a new child object of `parent` (named after the accessory), its
// sprites sorted from `sortingOrder` up. Returns the picture, or null for 1 and any number
// outside 2 to kAccessoryCount.
platform::SceneObject* drawAccessory(platform::World& world, platform::SceneObject& parent, int number,
                                     int sortingOrder);

// The accessory's name ("None" for 1, empty outside 1 to kAccessoryCount).
std::string_view accessoryName(int number);

}  // namespace scenes::accessories
