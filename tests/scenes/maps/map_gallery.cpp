// map_gallery: draws every built-in map as the fight camera first sees it, with stand-in fighters
// at the spawn points, into one PNG per map for reviews.
//   map_gallery [output folder] [map number]   (default: ./map_gallery, every map)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime/log.hpp"
#include "scenes/maps/map_info.hpp"
#include "tests/scenes/maps/map_probe.hpp"

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "map_gallery";
  int only = argc > 2 ? std::atoi(argv[2]) : -1;
  std::filesystem::create_directories(folder);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int failures = 0;
  for (const scenes::maps::MapInfo& info : scenes::maps::builtInMaps()) {
    if (only >= 0 && info.number != only) continue;
    maps_test::BuiltMap built = maps_test::buildMap(info, true, true);
    built.harness->steps(30);  // let the stand-ins land
    char name[64];
    std::snprintf(name, sizeof name, "map%02d_%s.png", info.number, std::string(info.templateName).c_str());
    std::filesystem::path file = folder / name;
    if (!built.root || !built.harness->savePng(file.string())) {
      std::fprintf(stderr, "map %d: not drawn\n", info.number);
      ++failures;
      continue;
    }
    std::printf("%s\n", file.c_str());
  }
  return failures == 0 ? 0 : 1;
}
