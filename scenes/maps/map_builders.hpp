#pragma once
// The builders of the built-in maps, by map number, in three files of about fourteen maps each.
// Each builder fills a template's root with the map's ground, platforms, walls and hazards.
#include <span>

namespace platform {
class SceneObject;
}

namespace scenes::maps {

struct MapBuilder {
  int number;                              // map number (0-20, 22-41)
  void (*build)(platform::SceneObject& root);
};

std::span<const MapBuilder> mapBuilders0To13();
std::span<const MapBuilder> mapBuilders14To27();
std::span<const MapBuilder> mapBuilders28To41();

}  // namespace scenes::maps
