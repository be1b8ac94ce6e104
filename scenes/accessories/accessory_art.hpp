#pragma once
// The accessories a fighter can wear on its head, drawn from shapes. Accessory number 1 means
// none; numbers 2 to kAccessoryCount each have a picture. Pictures are drawn in head units: the
// head is a circle of radius 0.5 at the origin, the fighter faces +x. The fight's accessory
// templates and the menu's picker items and previews all draw through here, so one accessory
// looks the same everywhere.
//
// A picture is one object whose sprites all sit on it (offset from its origin, the head's centre),
// so mirroring every sprite of it turns the whole drawing about the head. Some pieces take the
// wearer's colours: accessoryTint names them, for getColor and adaptSkin.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace platform {
class SceneObject;
class Sprite;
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

// The sprites of a picture drawn by drawAccessory(…, number, …) that take the wearer's colours:
// `headColour` the head's colour, `tone` the tone derived from it (both null for an accessory that
// keeps its own colours; `tone` null for one that takes the head colour only).
struct AccessoryTint {
  platform::Sprite* headColour = nullptr;
  platform::Sprite* tone = nullptr;
};
AccessoryTint accessoryTint(const platform::SceneObject& picture, int number);

// How accessory `number` turns with its wearer.
enum class AccessoryTurn {
  None,     // symmetric: never mirrored
  AtOnce,   // mirrored as soon as the wearer is steered the other way
  Lagging,  // cloth and ears: a moment later
};
AccessoryTurn accessoryTurn(int number);

// The middle of the accessory's pieces, head units (the origin for 1 and any number outside).
platform::Vec2 accessoryCentre(int number);
// How far the accessory's pieces reach above the head's centre, head units (0 for 1 and outside).
float accessoryTop(int number);

}  // namespace scenes::accessories
