#include "tests/support/harness.hpp"

#include <cstdlib>
#include <random>

#include "platform/audio/audio_mixer.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/storage/storage.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_system.hpp"

namespace test_support {

TempDataFolder::TempDataFolder() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("hingefight-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
  if (const char* old = std::getenv("XDG_DATA_HOME")) {
    previous_ = old;
    hadPrevious_ = true;
  }
  setenv("XDG_DATA_HOME", path_.c_str(), 1);
  platform::storage::reopenStores();
}

TempDataFolder::~TempDataFolder() {
  platform::storage::reopenStores();
  if (hadPrevious_)
    setenv("XDG_DATA_HOME", previous_.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Harness::Harness(HarnessOptions options) {
  if (options.freshDataFolder) data_ = std::make_unique<TempDataFolder>();
  world_ = std::make_unique<platform::World>();
  // Services as the game adds them: physics, sound (silent), tweens, drawing, then input and the
  // user interface, which read the renderer's screen.
  physics_ = world_->addSystem(std::make_unique<platform::PhysicsWorld>());
  platform::AudioMixerDef audioDef;
  audioDef.useDevice = false;
  audio_ = world_->addSystem(std::make_unique<platform::AudioMixer>(audioDef));
  tweens_ = world_->addSystem(std::make_unique<platform::TweenSystem>(*world_));
  std::unique_ptr<platform::RenderBackend> backend;
  if (options.offscreen) backend = platform::OffscreenBackend::create(options.screenWidth, options.screenHeight);
  renderer_ = world_->addSystem(std::make_unique<platform::Renderer>(*world_, std::move(backend)));
  input_ = world_->addSystem(std::make_unique<platform::Input>(*world_));
  input_->setReadsWindowEvents(false);
  ui_ = world_->addSystem(std::make_unique<platform::UiSystem>(*world_));
  if (!options.offscreen) renderer_->setHeadlessScreenSize(options.screenWidth, options.screenHeight);
}

Harness::~Harness() {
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
  world_->applyPendingLoad();
}

void Harness::steps(int count) {
  for (int i = 0; i < count; ++i) world_->runFrame(world_->fixedStep());
}

void Harness::frames(int count, float seconds) { world_->runFrames(count, seconds); }

bool Harness::savePng(const std::string& path) { return renderer_->savePng(path); }

}  // namespace test_support
