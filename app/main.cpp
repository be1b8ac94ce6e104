// hingefight: opens the window (or draws offscreen for --screenshot), builds the first scene and
// runs the frame loop until the window closes.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/game_scenes.hpp"
#include "app/program_options.hpp"
#include "app/program_settings.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/app/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window_backend.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/demo/demo_scene.hpp"
#include "scenes/demo/demo_settings.hpp"

namespace {

using namespace platform;

// Real frame times; without vsync the loop sleeps to about 60 frames a second.
// The input service empties SDL's queue at the start of each frame; the loop ends when the window
// is closed or the game quits.
void runWindowLoop(World& world, const Engine& engine, int frames) {
  Renderer& renderer = *engine.renderer;
  auto* window = dynamic_cast<WindowBackend*>(renderer.backend());
  bool wasInFront = true;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; frames == 0 || frame < frames; ++frame) {
    if (renderer.closeRequested() || engine.input->quitRequested() || engine.app->quitRequested()) break;
    // Going to the background (minimised, or another window in front) is a pause: what the
    // player earned is written out, as a phone app does when it leaves the screen.
    if (window && window->window()) {
      const Uint32 flags = SDL_GetWindowFlags(window->window());
      const bool inFront = (flags & SDL_WINDOW_INPUT_FOCUS) && !(flags & SDL_WINDOW_MINIMIZED);
      if (wasInFront && !inFront) engine.app->pause();
      wasInFront = inFront;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    world.runFrame(seconds);
    if (!renderer.backend()->vsync()) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      const double target = 1.0 / std::max(1, engine.app->targetFrameRate());
      if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  auto options = ::app::parseProgramOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", std::string(::app::settings::kUsage).c_str());
    return 2;
  }
  const bool headless = !options->screenshotPath.empty();
  int status = 0;
  {
    World world;
    std::unique_ptr<RenderBackend> backend;
    if (headless)
      backend = OffscreenBackend::create(render::settings::kDefaultScreenWidth, render::settings::kDefaultScreenHeight);
    else
      backend = WindowBackend::create();
    if (!backend) {
      log::error(::app::settings::kLogNoBackend);
      return 1;
    }
    EngineDef def;
    def.backend = std::move(backend);
    def.soundDevice = !headless;
    def.windowEvents = !headless;
    Engine engine = addEngineServices(world, std::move(def));
    Renderer* renderer = engine.renderer;

    // Random maps, bots and rewards differ from one launch to the next; tests and the fight
    // runner seed the generator themselves to replay exactly.
    platform::random().setSeed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
    const int gameScenes = ::app::registerGameScenes(world);
    scenes::demo::registerDemoScene(world);
    if (options->scene >= 0 && world.hasScene(options->scene)) {
      world.loadScene(options->scene);
    } else {
      if (options->scene >= 0) log::warning(std::string(::app::settings::kLogNoSuchScene) + std::to_string(options->scene));
      world.loadScene(gameScenes > 0 ? ::app::settings::kFirstGameScene : scenes::demo::settings::kSceneNumber);
    }
    world.applyPendingLoad();

    if (headless) {
      world.runFrames(options->frames, ::app::settings::kFixedFrameSeconds);
      if (renderer->savePng(options->screenshotPath))
        log::info(std::string(::app::settings::kLogScreenshotSaved) + options->screenshotPath);
      else
        status = 1;
    } else {
      runWindowLoop(world, engine, options->frames);
    }
    platform::app::runPauseOrQuitCallbacks();  // whatever the way out, stored data reaches the disk
  }
  SDL_Quit();
  return status;
}
