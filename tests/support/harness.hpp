#pragma once
// The headless harness: a world with the engine's services as the game runs them (physics, input,
// sound on the silent back end, tweens, drawing offscreen when asked), in a fresh data folder.
//
//   test_support::Harness h;
//   auto* fighter = h.spawn(*fighterTemplate, {0, 2});
//   h.steps(500);                       // 500 physics steps, one per frame, frame hooks included
//   h.input().script().press(1, {100, 600});
//   h.frames(10, 1.0f / 60.0f);        // frames of a given length
//   h.savePng(folder / "look.png");     // with HarnessOptions::offscreen, folder a TempFolder
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/engine.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/temporary_data_folder.hpp"


namespace test_support {

struct HarnessOptions {
  bool offscreen = false;  // draw frames into an offscreen surface (for probes and PNGs)
  int screenWidth = 1280;  // pixels
  int screenHeight = 720;
  bool freshDataFolder = true;  // point XDG_DATA_HOME at a new folder under the build tree
  bool online = true;           // what the reachability check answers
  // Links the game opens are recorded in openedLinks(); no browser is ever started.
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  platform::World& world() { return *world_; }
  const platform::Engine& engine() const { return engine_; }
  platform::PhysicsWorld& physics() { return *engine_.physics; }
  platform::Renderer& renderer() { return *engine_.renderer; }
  platform::Input& input() { return *engine_.input; }
  platform::AudioMixer& audio() { return *engine_.audio; }
  platform::TweenSystem& tweens() { return *engine_.tweens; }
  platform::UiSystem& ui() { return *engine_.ui; }

  // A template's tree at a world pose (its created and switched-on hooks have run).
  platform::SceneObject* spawn(const platform::Template& t, platform::Vec2 position = {}, float degrees = 0.0f);
  platform::SceneObject* spawn(std::string_view templateName, platform::Vec2 position = {}, float degrees = 0.0f);
  // Loads a registered scene now.
  void loadScene(int number);
  // `count` frames of exactly one physics step each (frame hooks and routines run too).
  void steps(int count);
  // `count` frames of the given length.
  void frames(int count, float seconds);
  // Writes the last drawn frame (offscreen only).
  bool savePng(const std::string& path);
  std::vector<std::string>& openedLinks() { return openedLinks_; }

 private:
  std::unique_ptr<platform::storage::TemporaryDataFolder> data_;
  std::unique_ptr<platform::World> world_;
  platform::Engine engine_;
  std::vector<std::string> openedLinks_;
};

}  // namespace test_support
