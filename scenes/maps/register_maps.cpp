/*
 * Joins the three builder lists with the map table by number and registers, for each map that has
 * a row, a template that runs its builder and then adds the abyss.
 */
#include "scenes/maps/register_maps.hpp"

#include <cmath>
#include <string>

#include "platform/runtime/log.hpp"
#include "platform/runtime/template.hpp"
#include "scenes/maps/map_builders.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/maps/map_kit.hpp"
#include "scenes/maps/map_settings.hpp"

namespace scenes {

using maps::kLimitLeft;
using maps::kLimitRight;
using maps::LimitPlacement;
using maps::MapLimits;

void registerMapTemplates() {
  for (auto builders : {maps::mapBuilders0To13(), maps::mapBuilders14To27(), maps::mapBuilders28To41()}) {
    for (const maps::MapBuilder& b : builders) {
      const maps::MapInfo* info = maps::findMapInfo(b.number);
      // A builder whose number has no row is logged and skipped; the rest still register.
      if (!info) {
        platform::log::error(maps::settings::kLogBuilderWithoutRow, b.number);
        continue;
      }
      // Every map gets the abyss between its side limits (or the default ones when they are off).
      const MapLimits& limits = info->limits;
      // The limit's edge facing the arena: half its width from its centre, whatever the scale's
      // sign. A left limit at x = -25 with scale 4 gives -25 + 2 = -23.
      const auto inner = [](const LimitPlacement& l, float sense) {
        return l.position.x + sense * std::fabs(l.scale.x) * 0.5f;
      };
      const float left = inner(limits[kLimitLeft], 1.0f), right = inner(limits[kLimitRight], -1.0f);
      // The build function holds copies of the builder and both edges, so it needs nothing from
      // this loop when it runs.
      platform::TemplateRegistry::global().add(std::string(info->templateName),
                                               [build = b.build, left, right](platform::SceneObject& root) {
                                                 build(root);
                                                 maps::kit::abyss(root, left, right);
                                               });
    }
  }
}

}  // namespace scenes
