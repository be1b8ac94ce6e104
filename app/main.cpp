// hingefight: reads the command line, says which scenes the game has and which comes first, and
// hands over to the engine's program run (platform/app/program_run.hpp).
#include <cstdio>
#include <string>

#include "app/game_scenes.hpp"
#include "app/program_options.hpp"
#include "app/program_settings.hpp"
#include "platform/app/program_run.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/demo/demo_scene.hpp"
#include "scenes/demo/demo_settings.hpp"

int main(int argc, char** argv) {
  const auto options = ::app::parseProgramOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", std::string(::app::settings::kUsage).c_str());
    return 2;
  }
  platform::app::ProgramDef program;
  program.screenshotPath = options->screenshotPath;
  program.frames = options->frames;
  program.registerScenes = [scene = options->scene](platform::World& world) {
    const int gameScenes = ::app::registerGameScenes(world);
    scenes::demo::registerDemoScene(world);
    if (scene >= 0 && world.hasScene(scene)) return scene;
    if (scene >= 0) platform::log::warning(std::string(::app::settings::kLogNoSuchScene) + std::to_string(scene));
    return gameScenes > 0 ? ::app::settings::kFirstGameScene : scenes::demo::settings::kSceneNumber;
  };
  return platform::app::runProgram(program);
}
