#pragma once
// The engine as the game runs it: every service added to a world in the order the frame needs
// them (physics, sound, tweens, drawing, input, the user interface, HTTP, ads, app services), and
// the stores made durable at every scene load, pause and quit. The program, the fight runner and
// the test harness all start from here.
#include <memory>

#include "platform/app/app_services.hpp"
#include "platform/render/render_backend.hpp"

namespace platform {

class World;
class PhysicsWorld;
class AudioMixer;
class TweenSystem;
class Renderer;
class Input;
class UiSystem;
namespace net {
class HttpClient;
}
namespace ads {
class AdService;
}

struct EngineDef {
  std::unique_ptr<RenderBackend> backend;  // null: nothing drawn (visibility still computed)
  int headlessWidth = 1280;                // screen size without a back end, pixels
  int headlessHeight = 720;
  bool soundDevice = true;                 // false: the silent sound back end
  bool windowEvents = true;                // input reads SDL's events (false: scripted input only)
  app::AppServicesDef app;
};

struct Engine {
  PhysicsWorld* physics = nullptr;
  AudioMixer* audio = nullptr;
  TweenSystem* tweens = nullptr;
  Renderer* renderer = nullptr;
  Input* input = nullptr;
  UiSystem* ui = nullptr;
  net::HttpClient* http = nullptr;
  ads::AdService* ads = nullptr;
  app::AppServices* app = nullptr;
};

// Adds every service to `world`; call once, before the first scene loads.
Engine addEngineServices(World& world, EngineDef def);

}  // namespace platform
