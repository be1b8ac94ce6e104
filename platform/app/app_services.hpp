#pragma once
// The application services the game asks for: its version, the system language, network
// reachability, opening links, quitting, the time scale and the frame rate the main loop aims at.
// One per world, found with world.system<app::AppServices>().
//
// Quitting and going to the background run the "make durable" callbacks (durability_hooks.hpp)
// first, so stored data survives the process ending. The main loop reads quitRequested() and
// targetFrameRate() each frame.
#include <string_view>

#include "platform/app/app_settings.hpp"
#include "platform/app/link_opener.hpp"
#include "platform/app/reachability.hpp"
#include "platform/runtime/system.hpp"

namespace platform {
class World;
}

namespace platform::app {

struct AppServicesDef {
  int targetFrameRate = settings::kDefaultTargetFrameRate;  // frames per second the loop aims at
  LinkOpener::Launcher launcher = launchWithSystemOpener;   // who opens an accepted link
  ReachabilityDef reachability;                             // the background check
};

class AppServices : public System {
 public:
  explicit AppServices(World& world, AppServicesDef def = {});

  std::string_view version() const;                    // the build's version, e.g. "1.0.0"
  std::string_view systemLanguage() const { return language_; }  // read once at start, e.g. "German"
  bool isReachable() const { return reachability_.isReachable(); }  // last background answer
  Reachability& reachability() { return reachability_; }

  bool openLink(std::string_view url) const { return links_.open(url); }  // false when refused

  void quit();                   // make durable, then ask the main loop to stop
  bool quitRequested() const { return quitRequested_; }
  void pause();                  // the app went to the background: make durable

  float timeScale() const;       // the world's
  void setTimeScale(float scale);
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  World& world_;
  std::string_view language_;
  LinkOpener links_;
  Reachability reachability_;
  int targetFrameRate_;
  bool quitRequested_ = false;
};

}  // namespace platform::app
