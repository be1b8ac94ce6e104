#include "scenes/maps/register_maps.hpp"

#include <string>

#include "platform/runtime/log.hpp"
#include "platform/runtime/template.hpp"
#include "scenes/maps/map_builders.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/maps/map_settings.hpp"

namespace scenes {

void registerMapTemplates() {
  for (auto builders : {maps::mapBuilders0To13(), maps::mapBuilders14To27(), maps::mapBuilders28To41()}) {
    for (const maps::MapBuilder& b : builders) {
      const maps::MapInfo* info = maps::findMapInfo(b.number);
      if (!info) {
        platform::log::error(std::string(maps::settings::kLogBuilderWithoutRow) + std::to_string(b.number));
        continue;
      }
      platform::TemplateRegistry::global().add(std::string(info->templateName), b.build);
    }
  }
}

}  // namespace scenes
