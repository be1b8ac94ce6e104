/*
 * Builds a world with the engine's services for a test and moves it on only when the test asks.
 * The data folder is made first, so the world and engine start with the test's own folder in
 * place; spawning, scene loads and frames then all act on that one world.
 */
#include "tests/support/harness.hpp"

#include "tests/support/temp_folder.hpp"

#include "platform/app/engine.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/storage/storage.hpp"

namespace test_support {

Harness::Harness(HarnessOptions options) {
  if (options.freshDataFolder) data_ = std::make_unique<TempDataHome>();
  world_ = std::make_unique<platform::World>();
  platform::EngineDef def;
  if (options.offscreen) def.backend = platform::OffscreenBackend::create(options.screenWidth, options.screenHeight);
  def.headlessWidth = options.screenWidth;
  def.headlessHeight = options.screenHeight;
  def.soundDevice = false;
  def.windowEvents = false;
  def.app.reachability.fixedAnswer = options.online;  // tests never reach out to the network
  // The launcher keeps `this`, which stays valid because a Harness cannot be copied or moved.
  def.app.launcher = [this](const std::string& url) {
    openedLinks_.push_back(url);
    return true;
  };
  engine_ = platform::addEngineServices(*world_, std::move(def));
}

Harness::~Harness() {
  // The world goes first, while its data folder still exists. Member order alone would destroy
  // engine_ before the world.
  world_.reset();
  data_.reset();
}

platform::SceneObject* Harness::spawn(const platform::Template& t, platform::Vec2 position, float degrees) {
  return world_->instantiate(t, {position.x, position.y, 0.0f}, degrees);
}

platform::SceneObject* Harness::spawn(std::string_view templateName, platform::Vec2 position, float degrees) {
  const platform::Template* t = platform::TemplateRegistry::global().find(templateName);
  return t ? spawn(*t, position, degrees) : nullptr;
}

void Harness::loadScene(int number) {
  world_->loadScene(number);
  // loadScene only requests the change; this carries it out without waiting for a frame.
  world_->applyPendingLoad();
}

void Harness::steps(int count) {
  for (int i = 0; i < count; ++i) world_->runFrame(world_->fixedStep());
}

void Harness::frames(int count, float seconds) { world_->runFrames(count, seconds); }

bool Harness::savePng(const std::string& path) { return engine_.renderer->savePng(path); }

}  // namespace test_support
