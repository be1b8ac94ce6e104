// editor_gallery OUT_DIR: draws the editor at work into PNGs: a small map drawn with scripted
// touches and a selection, the palette open, a test under way, and the fight on the saved map.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/store/game_manager.hpp"
#include "platform/runtime/log.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "tests/scenes/editor/editor_fixture.hpp"

namespace {

using platform::Vec2;

// Ends take world points, turned into screen points through the camera as it stands at the call,
// so a view that has moved or zoomed is allowed for.
void drag(test_support::Harness& h, editor::EditorManag& e, Vec2 from, Vec2 to) {
  const int frames = h.input().script().drag(0, e.camSettings->worldToScreenPoint(from),
                                             e.camSettings->worldToScreenPoint(to), 6);
  h.steps(frames + 1);
}

bool shot(test_support::Harness& h, const std::string& dir, const char* name) {
  // Changes made just before a shot, such as opening the palette, get one frame to take effect
  // before the picture is saved.
  h.frames(1, 1.0f / 60.0f);
  const std::string path = dir + "/" + name;
  const bool ok = h.savePng(path);
  std::printf("%s %s\n", ok ? "saved" : "FAILED", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  platform::log::setQuiet(true);
  // Must outlive both blocks below: each harness runs with freshDataFolder off, so the map saved
  // by the first is there for the fight in the second.
  auto data = std::make_unique<platform::storage::TemporaryDataFolder>();
  bool ok = true;
  {
    test_support::Harness h({.offscreen = true, .freshDataFolder = false});
    scenes::registerScenes(h.world());
    h.loadScene(scenes::editor_scene::kSceneNumber);
    h.steps(40);
    auto& e = *h.world().findObjectOfType<editor::EditorManag>();
    e.ChooseTile(0);
    // Both corners lie on the 2.5 grid, so this floor comes out 40 by 2.5, centred on (0, -8.75).
    drag(h, e, {-20.0f, -10.0f}, {20.0f, -7.5f});
    e.ChooseTile(2);
    drag(h, e, {-20.0f, -7.5f}, {-15.0f, -5.0f});
    e.ChooseTile(4);
    drag(h, e, {5.0f, 5.0f}, {12.5f, 7.5f});
    e.ChooseTile(1);
    drag(h, e, {15.0f, -7.5f}, {17.5f, -5.0f});
    e.ChooseTile(11);
    // Point objects are placed by a tap; a block template needs a drag, as a tap leaves nothing.
    h.input().script().tap(0, e.camSettings->worldToScreenPoint({-2.0f, 10.0f}));
    h.steps(3);
    e.ChooseTile(8);
    h.input().script().tap(0, e.camSettings->worldToScreenPoint({22.0f, 5.0f}));
    h.steps(3);
    e.ChooseTile(10);
    h.input().script().tap(0, e.camSettings->worldToScreenPoint({-20.0f, 8.0f}));
    h.steps(3);
    e.SetObject(0);
    h.steps(30);
    // (8, 6) falls inside the block drawn from (5, 5) to (12.5, 7.5), so this tap selects it.
    h.input().script().tap(0, e.camSettings->worldToScreenPoint({8.0f, 6.0f}));
    h.steps(3);
    ok &= shot(h, dir, "editor_map_drawn.png");
    e.afficheTile();
    ok &= shot(h, dir, "editor_palette.png");
    e.RemoveTiles();
    e.SaveMap();
    // Map operations are delayed, so the save needs these frames to run.
    h.steps(30);
    ok &= shot(h, dir, "editor_saved.png");
    e.testing();
    h.steps(90);
    ok &= shot(h, dir, "editor_test_play.png");
    // The second call stops the test and puts the tiles back.
    e.testing();
    e.ShowDeleteMapScreen();
    ok &= shot(h, dir, "editor_delete_confirm.png");
  }
  {
    test_support::Harness h({.offscreen = true, .freshDataFolder = false});
    scenes::registerScenes(h.world());
    h.loadScene(scenes::fight::kSceneNumber);
    // Chosen after the load but before the first step; 42 selects the user map.
    core::GameManager::instance->map = 42;
    h.steps(150);
    ok &= shot(h, dir, "fight_on_user_map.png");
  }
  return ok ? 0 : 1;
}
