/*
 * Builds the world and its engine around a window, or around an offscreen surface when a
 * screenshot path is set, and runs the first scene. The backend is made first and moved into the
 * engine definition, the services join the world next, and only then are scenes registered and
 * loaded. The pause-or-quit callbacks run while the world still exists; SDL is shut down after the
 * block has destroyed it.
 */
#include "platform/app/program_run.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/app/app_settings.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/app/engine.hpp"
#include "platform/app/real_time_loop.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window_backend.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace platform::app {

int runProgram(const ProgramDef& def) {
  const bool headless = !def.screenshotPath.empty();
  int status = 0;
  {
    World world;
    std::unique_ptr<RenderBackend> backend;
    if (headless)
      backend = OffscreenBackend::create(render::settings::kDefaultScreenWidth, render::settings::kDefaultScreenHeight);
    else
      backend = WindowBackend::create();
    if (!backend) {
      log::error(settings::kLogNoBackend);
      return 1;
    }
    EngineDef engineDef;
    engineDef.backend = std::move(backend);
    engineDef.soundDevice = !headless;
    engineDef.windowEvents = !headless;
    Engine engine = addEngineServices(world, std::move(engineDef));

    // Random maps, bots and rewards differ from one launch to the next; tests and the fight
    // runner seed the generator themselves to replay exactly.
    platform::random().setSeed(static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
    // Runs after the seeding above, so random draws made while scenes register or load already use
    // the new seed. Without registerScenes, scene 0 is asked for.
    world.loadScene(def.registerScenes ? def.registerScenes(world) : 0);
    world.applyPendingLoad();

    if (headless) {
      world.runFrames(def.frames, settings::kFixedFrameSeconds);
      // A failed save only sets the status, so the callbacks and SDL_Quit() below still run.
      if (engine.renderer->savePng(def.screenshotPath))
        log::info(std::string(settings::kLogScreenshotSaved) + def.screenshotPath);
      else
        status = 1;
    } else {
      RealTimeLoop(world, engine).run(def.frames);
    }
    runPauseOrQuitCallbacks();  // whatever the way out, stored data reaches the disk
  }
  SDL_Quit();
  return status;
}

}  // namespace platform::app
