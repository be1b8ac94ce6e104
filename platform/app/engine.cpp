#include "platform/app/engine.hpp"

#include "platform/ads/ad_card_painter.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http_client.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/storage.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

Engine addEngineServices(World& world, EngineDef def) {
  Engine e;
  // Order matters where services meet within a frame: tweens move things before drawing; input
  // and the interface read the renderer's screen size; ads draw their card over the interface.
  e.physics = world.addSystem(std::make_unique<PhysicsWorld>());
  AudioMixerDef audio;
  audio.useDevice = def.soundDevice;
  e.audio = world.addSystem(std::make_unique<AudioMixer>(audio));
  e.tweens = world.addSystem(std::make_unique<TweenSystem>(world));
  const bool drawn = def.backend != nullptr;
  e.renderer = world.addSystem(std::make_unique<Renderer>(world, std::move(def.backend)));
  if (!drawn) e.renderer->setHeadlessScreenSize(def.headlessWidth, def.headlessHeight);
  e.input = world.addSystem(std::make_unique<Input>(world));
  e.input->setReadsWindowEvents(def.windowEvents);
  e.ui = world.addSystem(std::make_unique<UiSystem>(world));
  e.http = world.addSystem(std::make_unique<net::HttpClient>());
  e.ads = world.addSystem(std::make_unique<ads::AdService>());
  ads::addCardOverlay(*e.renderer, *e.ads);
  e.app = world.addSystem(std::make_unique<app::AppServices>(world, std::move(def.app)));

  // Nothing a player earned may be lost: every store with unsaved writes is saved at each scene
  // load, and when the app pauses or quits.
  world.addSceneLoadListener([] { storage::flushAll(); });
  app::onPauseOrQuit([] { storage::flushAll(); });
  return e;
}

}  // namespace platform
