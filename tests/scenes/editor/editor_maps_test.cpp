// Map management in the editor (new, save, load, delete over real map files), and a map made in
// the editor fought on as a user map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/fight/game_begin.hpp"
#include "core/store/game_manager.hpp"
#include "editor/adapt_sprite.hpp"
#include "editor/editor_settings.hpp"
#include "editor/save_manager.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "tests/scenes/editor/editor_fixture.hpp"

namespace {

using editor_test::EditorScene;
using editor_test::writeMap;
namespace fs = std::filesystem;

TileData record(int id, float x, float y, float sx = 5.0f, float sy = 2.5f) {
  TileData t;
  t.id = id;
  t.position = {x, y};
  t.scale = {sx, sy};
  return t;
}

bool mapExists(const char* name) { return fs::exists(map_files::mapsFolder() / (std::string(name) + ".map")); }

// Files 01, 02 and 04 on file: 01 holds two tiles, 02 one, 04 three.
EditorScene withMaps() {
  return EditorScene([] {
    writeMap("01", {record(0, 0.0f, 0.0f), record(1, 10.0f, 0.0f)});
    writeMap("02", {record(6, -5.0f, 0.0f)});
    writeMap("04", {record(0, 0.0f, 0.0f), record(0, 5.0f, 0.0f), record(0, 10.0f, 0.0f)});
  });
}

TEST(EditorMaps, ANewMapTakesTheFirstFreeNumberAndIsSelected) {
  EditorScene s = withMaps();
  ASSERT_EQ(s.e->mapsOption, (std::vector<std::string>{"Map 01", "Map 02", "Map 04"}));
  s.place(0, {0.0f, 0.0f});
  s.e->CreateNewMap(0);
  EXPECT_TRUE(s.tiles().empty());  // keep 0: an empty map
  s.settle();
  EXPECT_TRUE(mapExists("03"));
  EXPECT_EQ(s.e->MapToSave, "03");
  EXPECT_TRUE(s.e->load);
  EXPECT_EQ(s.e->mapList->value(), 2);
  EXPECT_EQ(s.e->MapNum->text, "03");
  EXPECT_EQ(s.e->mapsOption.size(), 4u);
  EXPECT_EQ(s.e->OPTION, editor_settings::kToolNeutral);  // the dropdown's change loaded it again
  // Saving right after with no tile placed is refused.
  s.e->SaveMap();
  s.settle();
  EXPECT_EQ(s.e->lastSound, "button_select");
}

TEST(EditorMaps, SaveLoadAndTheLimit) {
  EditorScene s = withMaps();
  s.e->mapList->setValue(2);  // map 04
  s.settle();
  EXPECT_EQ(s.e->MapToSave, "04");
  ASSERT_EQ(s.tiles().size(), 3u);
  for (editor::Tile* t : s.tiles()) {
    EXPECT_GE(t->transform().position().z, -1.0f);
    EXPECT_LE(t->transform().position().z, 1.0f);
  }
  // Saving a loaded map writes the tiles as they are now under its name; no new file.
  s.tiles()[0]->transform().setPosition({-20.0f, 3.0f, 0.0f});
  s.e->MAP_LIMIT = 3;  // at the limit: a new map is refused, a loaded map still saves
  s.e->SaveMap();
  s.settle();
  EXPECT_EQ(s.e->lastSound, "button_option");
  EXPECT_EQ(map_files::listMapFiles().size(), 3u);
  std::shared_ptr<SaveData> back = MapFileStore::LoadTile("04");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->tiles.size(), 3u);
  bool moved = false;
  for (const auto& t : back->tiles) moved = moved || (t->position[0] == -20.0f && t->position[1] == 3.0f);
  EXPECT_TRUE(moved);
  s.e->CreateNewMap(1);
  s.settle();
  EXPECT_EQ(s.e->lastSound, "buttonerror");
  EXPECT_EQ(s.e->MapToSave, "04");
  EXPECT_EQ(s.tiles().size(), 3u);
}

TEST(EditorMaps, DeletingMovesToTheEntryBeforeAndTheLastDeleteLeavesAnEmptyScene) {
  EditorScene s = withMaps();
  s.e->mapList->setValue(1);  // map 02
  s.settle();
  ASSERT_EQ(s.e->MapToSave, "02");
  // A file of another extension that shares the name is not the store's and stays.
  std::ofstream(map_files::mapsFolder() / "02.txt") << "notes";
  s.e->ShowDeleteMapScreen();
  s.e->DeleteMap();
  s.settle();
  EXPECT_FALSE(mapExists("02"));
  EXPECT_TRUE(fs::exists(map_files::mapsFolder() / "02.txt"));
  fs::remove(map_files::mapsFolder() / "02.txt");
  s.e->saveManag->GetLoadFiles();
  EXPECT_EQ(s.e->MapToSave, "01");  // the entry before, loaded
  EXPECT_EQ(s.tiles().size(), 2u);

  for (const char* left : {"04", "01"}) {
    s.e->DeleteMap();
    s.settle();
    (void)left;
  }
  platform::log::resetCounts();
  EXPECT_TRUE(map_files::listMapFiles().empty());
  EXPECT_TRUE(s.tiles().empty());
  EXPECT_FALSE(s.e->load);
  EXPECT_EQ(s.e->MapNum->text, editor_settings::kNoMapText);
  EXPECT_EQ(s.e->lastSound, "buttonerror");  // the load after the last delete finds nothing
  s.e->DeleteMap();  // nothing left to delete
  s.settle();
  EXPECT_EQ(s.e->lastSound, "buttonerror");
}

TEST(EditorMaps, AFileWithAnUnknownTileLoadsTheOthersAndNamesTheSkip) {
  EditorScene s([] { writeMap("01", {record(0, 0.0f, 0.0f), record(57, 3.0f, 3.0f), record(-2, 1.0f, 1.0f),
                                     record(6, 8.0f, 0.0f)}); });
  std::vector<std::string> lines;
  platform::log::setSink([&](platform::log::Level, std::string_view line) { lines.emplace_back(line); });
  s.e->lMap();
  platform::log::setSink(nullptr);
  ASSERT_EQ(s.tiles().size(), 2u);
  EXPECT_EQ(SaveData::current->tiles.size(), 2u);
  int skipped = 0;
  for (const std::string& l : lines) skipped += l.starts_with(editor_settings::kLogUnknownTile) ? 1 : 0;
  EXPECT_EQ(skipped, 2);
}

TEST(EditorMaps, ANameTheListingGivesLoadsWhateverItsForm) {
  EditorScene s([] {
    writeMap("01", {record(0, 0.0f, 0.0f)});
    fs::copy_file(map_files::mapsFolder() / "01.map", map_files::mapsFolder() / "castle");
  });
  ASSERT_EQ(s.e->mapsOption, (std::vector<std::string>{"Map 01", "Map castle"}));
  s.e->mapList->setValue(1);
  s.settle();
  EXPECT_EQ(s.e->MapToSave, "castle");
  EXPECT_EQ(s.tiles().size(), 1u);
  EXPECT_FALSE(MapFileStore::LoadTile("../01"));  // a name no listing gives opens nothing
}

// A map drawn, tested and saved in the editor, then chosen as map 42 in the fight.
TEST(EditorToFight, AMapMadeInTheEditorIsFoughtOnWithItsTiles) {
  auto data = std::make_unique<platform::storage::TemporaryDataFolder>();
  {
    auto h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.freshDataFolder = false});
    scenes::registerScenes(h->world());
    h->loadScene(scenes::editor_scene::kSceneNumber);
    h->steps(40);
    auto* e = h->world().findObjectOfType<editor::EditorManag>();
    auto* cam = e->camSettings;
    e->ChooseTile(0);
    const int frames = h->input().script().drag(0, cam->worldToScreenPoint({-15.0f, -10.0f}),
                                                cam->worldToScreenPoint({15.0f, -7.5f}), 8);
    h->steps(frames + 2);
    e->ChooseTile(editor::kLooseTile);
    const int more = h->input().script().drag(0, cam->worldToScreenPoint({5.0f, 5.0f}),
                                              cam->worldToScreenPoint({7.5f, 7.5f}), 4);
    h->steps(more + 2);
    ASSERT_EQ(h->world().findObjectsOfType<editor::Tile>().size(), 2u);
    e->testing();
    h->steps(30);
    e->testing();
    e->SaveMap();
    h->steps(30);
    ASSERT_TRUE(mapExists("01"));
  }
  auto h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.freshDataFolder = false});
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  core::GameManager::instance->map = 42;
  h->steps(2);
  EXPECT_EQ(h->world().find("PlainMap"), nullptr);
  std::vector<editor::Tile*> tiles = h->world().findObjectsOfType<editor::Tile>();
  ASSERT_EQ(tiles.size(), 2u);
  editor::Tile* ground = tiles[0]->tileData->id == 0 ? tiles[0] : tiles[1];
  editor::Tile* loose = tiles[0]->tileData->id == 0 ? tiles[1] : tiles[0];
  EXPECT_NEAR(ground->transform().localScale().x, 30.0f, 1e-3f);
  EXPECT_NEAR(ground->transform().position().y, -8.75f, 1e-3f);
  EXPECT_EQ(loose->rb->bodyType(), platform::BodyType::Dynamic);  // in play
  EXPECT_FLOAT_EQ(loose->rb->mass(), 1.25f);
  h->steps(60);
  EXPECT_FALSE(h->world().findObjectOfType<editor::adaptSprite>()->enabled());  // sizers off after 0.5 s
  // The fighters stand on the drawn ground.
  h->steps(200);
  auto* begin = h->world().findObjectOfType<core::GameBegin>();
  ASSERT_NE(begin, nullptr);
  for (const auto& body : begin->rbjoueur) {
    if (body) {
      EXPECT_GT(body->position().y, -7.5f);
    }
  }
}

}  // namespace
