// menu_gallery OUT_DIR: draws the menu's panels into PNGs at 1280 x 720: the rules panel, the
// consent question, the settings and options panels, the audio panel, the quit window, a social
// pop-up, the new-version offer, the set-up page and its weapon and accessory lists with locks.
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/ads/ad_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/scroll_view.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/settings_menu.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace ms = scenes::menu::settings;
constexpr float kFrame = 1.0f / 50.0f;

struct Gallery {
  Gallery(const std::string& outDir, const char* language) : dir(outDir) {
    ::setenv("LANGUAGE", language, 1);
    h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.offscreen = true});
    scenes::registerScenes(h->world());
    h->loadScene(ms::kSceneNumber);
    h->frames(60, kFrame);
  }
  ~Gallery() {
    h.reset();
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }
  menus::MenuManager& menu() { return *h->world().findObjectOfType<menus::MenuManager>(); }
  void tap(std::string_view name) {
    platform::SceneObject* o = h->world().find(name, true);
    if (auto* rect = o->getComponent<platform::RectTransform>()) {
      h->input().script().tap(1, rect->screenCenter());
    } else {  // a world object of the fighter sides or the lists
      auto* camera = h->world().find(core::settings::kCameraObject)->getComponent<platform::Camera>();
      h->input().script().tap(1, camera->worldToScreenPoint(o->transform().position().xy()));
    }
    h->frames(20, kFrame);
  }
  void tapObject(platform::SceneObject& o) {
    auto* camera = h->world().find(core::settings::kCameraObject)->getComponent<platform::Camera>();
    h->input().script().tap(1, camera->worldToScreenPoint(o.transform().position().xy()));
    h->frames(20, kFrame);
  }
  bool shot(const char* name) {
    h->frames(1, kFrame);
    const std::string path = dir + "/" + name;
    const bool ok = h->savePng(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", path.c_str());
    return ok;
  }
  std::string dir;
  std::unique_ptr<test_support::Harness> h;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  platform::log::setQuiet(true);
  bool ok = true;
  {
    Gallery g(dir, "de_DE");  // a European player's first start: the consent question
    ok &= g.shot("menu_consent.png");
  }
  {
    Gallery g(dir, "en_US");
    g.tap(ms::kModeButtonNames[0]);
    g.tap(ms::kRulesButton);
    g.h->frames(10, kFrame);
    ok &= g.shot("menu_rules.png");
  }
  {
    Gallery g(dir, "en_US");
    g.tap(ms::kSettingsButton);
    g.h->frames(50, kFrame);
    g.tap(ms::kOptionButtons[1]);
    ok &= g.shot("menu_settings_and_options.png");
    g.tap(ms::kOptionAudio);
    ok &= g.shot("menu_audio.png");
    g.tap(ms::kAudioClose);
    g.tap(ms::kSettingsButtons[5]);
    g.h->frames(30, kFrame);
    ok &= g.shot("menu_quit.png");
    g.tap(ms::kQuitNo);
    g.tap(ms::kSettingsButtons[1]);
    g.h->frames(30, kFrame);
    ok &= g.shot("menu_youtube.png");
    g.tap(ms::kSocialClose[0]);
    g.h->world().find(ms::kUpdatePopup, true)->setActive(true);  // as a newer version's answer shows it
    ok &= g.shot("menu_new_version.png");
  }
  {
    // The pickers of a versus fight: the weapon list with its locks on the right, the accessory
    // list on the left; then both lists scrolled to their ends; then a bought and chosen weapon
    // and accessory on the previews.
    Gallery g(dir, "en_US");
    g.tap(ms::kModeButtonNames[0]);
    g.h->frames(30, kFrame);
    ok &= g.shot("menu_setup.png");
    g.tap("Weapon2Button");
    g.tap("Skin1Button");
    g.h->frames(10, kFrame);
    ok &= g.shot("menu_weapon_and_accessory_lists.png");
    for (const char* scroll : {"ItemsScroll", "Items1Scroll"})
      g.h->world().find(scroll, true)->getComponent<platform::ScrollView>()->setVerticalNormalizedPosition(0.0f);
    g.h->frames(10, kFrame);
    ok &= g.shot("menu_lists_scrolled.png");
    // Gold for a weapon and an accessory: bought, then chosen, and seen on the previews.
    g.h->world().find("CloseItem", true);
    auto item = [&](const char* holder, int n) -> platform::SceneObject& {
      return g.h->world().find(holder, true)->transform().child(n + 1)->object();
    };
    for (const char* scroll : {"ItemsScroll", "Items1Scroll"})
      g.h->world().find(scroll, true)->getComponent<platform::ScrollView>()->setVerticalNormalizedPosition(1.0f);
    g.h->frames(10, kFrame);
    core::GameManager::instance->coins = 100;
    g.tapObject(item("tabDroite", 13));  // buy the axe
    g.tapObject(item("tabDroite", 13));  // and choose it
    g.tapObject(item("tabGauche", 6));   // buy accessory 6
    g.tapObject(item("tabGauche", 6));
    g.tap("Weapon1Button");
    g.tapObject(item("tabGauche", 9));   // the boxing gloves, a pair
    g.h->frames(10, kFrame);
    ok &= g.shot("menu_bought_and_chosen.png");
    g.tap("Color2Button");
    ok &= g.shot("menu_colour_list.png");
  }
  return ok ? 0 : 1;
}
