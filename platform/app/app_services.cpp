/*
 * Ties the app's lifecycle to the durability hooks and passes the time scale through to the world,
 * which holds the only copy.
 */
#include "platform/app/app_services.hpp"

#include "platform/app/app_version.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/app/system_language.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace platform::app {

AppServices::AppServices(World& world, AppServicesDef def)
    : world_(world),
      language_(app::systemLanguage()),
      links_(std::move(def.launcher)),
      reachability_(std::move(def.reachability)),
      targetFrameRate_(def.targetFrameRate) {}

std::string_view AppServices::version() const { return appVersion(); }

void AppServices::quit() {
  log::info(settings::kLogQuit);
  // Runs before the flag is set, so the stores are already flushed when the main loop sees the
  // request. Each further quit runs the callbacks again.
  runPauseOrQuitCallbacks();
  quitRequested_ = true;
}

void AppServices::pause() { runPauseOrQuitCallbacks(); }

float AppServices::timeScale() const { return world_.timeScale(); }

void AppServices::setTimeScale(float scale) { world_.setTimeScale(scale); }

}  // namespace platform::app
