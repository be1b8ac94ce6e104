/*
 * Converts the built-in map table into the rows the fight set-up reads. The map templates are
 * registered first, because each row looks its template up by name in the global registry.
 */
#include "scenes/fight/fight_maps.hpp"

#include "platform/runtime/template.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/maps/register_maps.hpp"

namespace scenes::fight {

namespace {

core::FightMoon moonOf(scenes::maps::Moon moon) {
  switch (moon) {
    case scenes::maps::Moon::Full: return core::FightMoon::Full;
    case scenes::maps::Moon::Half: return core::FightMoon::Half;
    case scenes::maps::Moon::None: break;
  }
  return core::FightMoon::None;
}

}  // namespace

std::vector<core::FightMap> fightMaps() {
  // A function-local static runs its initializer once, so later calls skip the registration and
  // just build fresh rows.
  static const bool registered = [] {
    scenes::registerMapTemplates();
    return true;
  }();
  (void)registered;
  std::vector<core::FightMap> rows;
  for (const scenes::maps::MapInfo& info : scenes::maps::builtInMaps()) {
    core::FightMap row;
    row.number = info.number;
    row.prefab = platform::TemplateRegistry::global().find(info.templateName);
    row.skyStart = info.skyStart;
    row.skyEnd = info.skyEnd;
    row.cloudsOff = info.cloudsOff;
    row.moon = moonOf(info.moon);
    row.skyPosition = info.skyPosition;
    row.skyScale = info.skyScale;
    // Bounded by the row's limits, so the table's entry needs at least as many. Each limit is
    // copied field by field.
    for (std::size_t i = 0; i < row.limits.size(); ++i)
      row.limits[i] = {info.limits[i].active, info.limits[i].position, info.limits[i].scale};
    row.needsHealthBars = info.needsHealthBars;
    row.spawns = info.spawns;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace scenes::fight
