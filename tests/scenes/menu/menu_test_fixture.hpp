#pragma once
// The menu scene as the program opens it, in a fresh data folder on a 1280 x 720 screen, driven
// by scripted touches on its controls.
#include <stdlib.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/ads/ad_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/render/camera.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace menu_test {

inline constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

class Menu {
 public:
  // `beforeStart` runs after the scene is built and the store loaded, before any start hook: the
  // place to set what the menu takes from the store.
  template <class BeforeStart>
  explicit Menu(BeforeStart beforeStart, test_support::HarnessOptions options = {}) : h(options) {
    scenes::registerScenes(h.world());
    h.world().loadScene(scenes::menu::settings::kSceneNumber);
    h.world().applyPendingLoad();
    beforeStart(*gm());
    seconds(1.0f);  // the set-up is taken at 0.1 s, touches are on from 0.7 s
  }
  explicit Menu(test_support::HarnessOptions options = {}) : Menu([](core::GameManager&) {}, options) {}
  ~Menu() {
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }

  core::GameManager* gm() { return core::GameManager::instance.get(); }
  menus::MenuManager* menu() { return h.world().findObjectOfType<menus::MenuManager>(true); }
  platform::SceneObject* named(std::string_view name) { return h.world().find(name, true); }
  bool shown(std::string_view name) {
    platform::SceneObject* o = named(name);
    return o && o->activeInHierarchy();
  }
  void seconds(float s) { h.frames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
  // A finger on the control's centre and off again, then enough frames for the debounce. World
  // objects (the fighter sides, the picker lists) are tapped where the camera shows them.
  void tap(std::string_view name) {
    platform::SceneObject* o = named(name);
    if (!o) return;
    auto* rect = o->getComponent<platform::RectTransform>();
    h.input().script().tap(1, rect ? rect->screenCenter() : screenOf(*o));
    h.frames(2, kFrame);
    seconds(0.3f);
  }
  void tap(platform::SceneObject& o) {
    h.input().script().tap(1, screenOf(o));
    h.frames(2, kFrame);
    seconds(0.3f);
  }
  platform::Vec2 screenOf(const platform::SceneObject& o) {
    auto* camera = named(core::settings::kCameraObject)->getComponent<platform::Camera>();
    return camera->worldToScreenPoint(o.transform().position().xy());
  }
  void tapMode(int index) { tap(scenes::menu::settings::kModeButtonNames[index]); }

  // The engine reads the system language when it is made: an English one asks no consent.
  struct EnglishSystem {
    EnglishSystem() { ::setenv("LANGUAGE", "en_US", 1); }
  } english;
  test_support::Harness h;
};

}  // namespace menu_test
