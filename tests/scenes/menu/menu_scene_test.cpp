// The menu scene from its start: taking the set-up from the store, the touch guards, the consent
// panel, the colours, outlines and labels of the previews, the level bar and locks, and the fade.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "editor/map_file_store.hpp"
#include "menus/map.hpp"
#include "menus/menu_settings.hpp"
#include "menus/transision_scene.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"
#include "weapons/weapon_table.hpp"

namespace {

using menu_test::kFrame;
using menu_test::Menu;
namespace ms = scenes::menu::settings;
using Slots = std::array<int, 4>;

constexpr int kVersus = 0, kFourPlayers = 3;

TEST(MenuStartUp, OpensOnTheMainPageAndTakesTheSetUpFromTheStore) {
  Menu m([](core::GameManager& gm) {
    gm.VictoryPl = {3, 1, 0, 2};
    gm.nombreParty = 7;
    gm.map = 42;  // a user map whose file has gone: no user maps, so the last built-in one
    gm.VolumeMusic = 0.1f;
    gm.coins = 250;
  });
  EXPECT_TRUE(m.shown(ms::kMainPage));
  EXPECT_TRUE(m.shown(ms::kModeButtonNames[kVersus]));
  for (std::string_view hidden : {ms::kMapSelection, ms::kMapSelection2, ms::kHomeButton, ms::kFighterPanels[0],
                                  ms::kFighterPanels[1], ms::kPageSwitchButton})
    EXPECT_FALSE(m.shown(hidden)) << hidden;
  EXPECT_EQ(m.gm()->VictoryPl, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(m.gm()->nombreParty, 0);
  EXPECT_EQ(m.menu()->mapBattle, 41);
  EXPECT_EQ(m.menu()->color_2, m.gm()->color2);
  EXPECT_EQ(m.menu()->outline1, m.gm()->Outline1);
  EXPECT_EQ(m.menu()->coinAffT[0]->text, "250");
  EXPECT_TRUE(m.menu()->source->isPlaying());  // the music
  // Both dropdowns offer the five page-0 options.
  EXPECT_EQ(m.menu()->DropDownGauche->options().size(), 5u);
}

// The touch poll hands every ended touch to the touch handler, with a 0.7 s wait at the start and
// 0.2 s after each handled touch.
TEST(MenuStartUp, TouchPollWaitsAtTheStartAndAfterEachTouch) {
  {
    // A touch ending 0.5 s after the start is not handled; one at 0.9 s is.
    ::setenv("LANGUAGE", "en_US", 1);
    test_support::Harness h;
    scenes::registerScenes(h.world());
    h.loadScene(ms::kSceneNumber);
    int count = 0;
    h.world().findObjectOfType<menus::MenuManager>()->menuTouch = [&](platform::Vec3) { ++count; };
    h.frames(23, kFrame);
    h.input().script().tap(1, {640, 20});
    h.frames(2, kFrame);
    EXPECT_EQ(count, 0);
    h.frames(20, kFrame);
    h.input().script().tap(1, {640, 20});
    h.frames(2, kFrame);
    EXPECT_EQ(count, 1);
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }

  Menu m;
  std::vector<float> handled;
  m.menu()->menuTouch = [&](platform::Vec3) { handled.push_back(m.h.world().time()); };
  auto tapAt = [&](platform::Vec2 p) {
    m.h.input().script().tap(1, p);
    m.h.frames(2, kFrame);
  };
  tapAt({640, 20});
  ASSERT_EQ(handled.size(), 1u);
  m.h.frames(3, kFrame);  // about 0.1 s after the first ended: ignored
  tapAt({640, 20});
  EXPECT_EQ(handled.size(), 1u);
  m.seconds(0.25f);
  tapAt({640, 20});
  EXPECT_EQ(handled.size(), 2u);

  // Two fingers lifted in one frame are both handled.
  m.seconds(0.3f);
  m.h.input().script().press(1, {600, 20});
  m.h.input().script().press(2, {680, 20});
  m.h.input().script().release(1, {600, 20}, 1);
  m.h.input().script().release(2, {680, 20}, 1);
  m.h.frames(3, kFrame);
  ASSERT_EQ(handled.size(), 4u);
  EXPECT_FLOAT_EQ(handled[2], handled[3]);
}

// A European player who has not answered yet gets the menu's consent panel; the ads wait.
TEST(MenuStartUp, ConsentQuestionIsTheMenusOwnPanel) {
  for (const char* language : {"fr_FR", "en_US"}) {
    SCOPED_TRACE(language);
    ::setenv("LANGUAGE", language, 1);  // read when the engine is made
    test_support::Harness h;
    scenes::registerScenes(h.world());
    h.loadScene(ms::kSceneNumber);
    h.frames(5, kFrame);
    auto* menu = h.world().findObjectOfType<menus::MenuManager>();
    const bool european = std::string(language) == "fr_FR";
    EXPECT_EQ(menu->gdprAff->activeSelf(), european);
    ASSERT_TRUE(core::AdManager::Instance);
    EXPECT_EQ(core::AdManager::Instance->InitMobilAd, !european);
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }
}

// ---- Colours, outlines and labels

TEST(MenuLooks, ColourSymbolsAndOneColourOutlines) {
  using M = menus::MenuManager;
  const platform::Color white{1, 1, 1, 1};
  EXPECT_EQ(M::symbolColor('e'), white);
  EXPECT_EQ(M::symbolColor(' '), white);  // any other character
  EXPECT_EQ(M::symbolColor('0'), (platform::Color{0.4528f, 0.1728f, 0.0f, 1.0f}));
  EXPECT_NE(M::symbolColor('a'), M::symbolColor('A'));  // cases differ

  Menu m([](core::GameManager& gm) { gm.TypePl = {0, 1, -1, -1}; });
  m.tapMode(kVersus);  // the dropdowns set one colour for slots 1 and 2
  menus::MenuManager& menu = *m.menu();
  auto outlineColour = [&] {
    return menu.outlineBleu->getComponentsInChildren<platform::Sprite>(true)[0]->color;
  };
  struct Row {
    int before;
    char symbol;
    bool ini;
    int after;
    platform::Color colour;
  };
  const Row rows[] = {{1, 'F', false, 2, white},
                      {2, '5', false, 1, {0, 0, 0, 1}},
                      {0, '5', false, 1, {0, 0, 0, 1}},  // also when the outline was off
                      {0, 'F', false, 1, {0, 0, 0, 1}},
                      {2, '5', true, 2, white}};         // while ini is set, never
  for (const Row& r : rows) {
    menu.outline1 = r.before;
    menu.Outlined(0);
    menu.ini = r.ini;
    menu.AssignALLColor(r.symbol, 0);
    EXPECT_EQ(menu.outline1, r.after) << r.symbol << r.before;
    EXPECT_EQ(outlineColour(), r.colour) << r.symbol << r.before;
  }
  menu.ini = false;
  menu.outline1 = 5;
  menu.Outlined(0);  // not an outline value: left white as it was
  EXPECT_EQ(outlineColour(), white);
  menu.outline1 = 0;
  menu.Outlined(0);
  EXPECT_FALSE(menu.outlineBleu->getComponentsInChildren<platform::Sprite>(true)[0]->enabled());

  // The preview takes the code's colours, sprite 11 the colour of sprite 7.
  menu.color_1 = "0123456789A";
  menu.InitImages();
  EXPECT_EQ(menu.spritePerso1[3]->color, M::symbolColor('3'));
  EXPECT_EQ(menu.spritePerso1[11]->color, M::symbolColor('7'));
}

TEST(MenuLooks, WeaponLabelAndTheSameRandomWeaponToggle) {
  using M = menus::MenuManager;
  struct Row {
    int weapon, size;
  };
  const Row sizes[] = {{9, 17}, {0, 29}, {8, 23}, {23, 28}, {32, 21}, {50, 29}, {-3, 29}};
  for (const Row& r : sizes) EXPECT_EQ(M::weaponFontSize(r.weapon), r.size) << r.weapon;
  EXPECT_EQ(M::weaponName(50), menus::settings::kUnknownWeaponName);
  EXPECT_EQ(M::weaponName(1), weapons::weaponEntry(1)->name);

  Menu m([](core::GameManager& gm) {
    gm.TypePl = {0, 1, -1, -1};
    gm.weaponB = gm.weaponR = 0;
    gm.RandomSameWeapon = true;
  });
  m.tapMode(kVersus);
  menus::MenuManager& menu = *m.menu();
  EXPECT_TRUE(m.shown(ms::kRandSameToggle));
  EXPECT_EQ(menu.WeaponBlueText->text, menus::settings::kRandomWeaponName);
  menu.SetWeapon(1, 9);
  EXPECT_EQ(m.gm()->weaponR, 9);
  EXPECT_FLOAT_EQ(menu.WeaponRedText->fontSize, 17.0f);
  EXPECT_TRUE(m.gm()->RandomSameWeapon);  // 0.03 s later
  m.h.frames(2, kFrame);
  EXPECT_FALSE(m.shown(ms::kRandSameToggle));
  EXPECT_FALSE(m.gm()->RandomSameWeapon);
  m.gm()->TypePl = {-1, -1, -1, -1};  // no present slot: every present slot is on random
  menu.setRandButton();
  EXPECT_TRUE(m.shown(ms::kRandSameToggle));
}

TEST(MenuStartUp, StoredMapBeyondTheLastIsClamped) {
  struct Row {
    int files, stored, taken;
  };
  const Row rows[] = {{2, 45, 43}, {2, 43, 43}, {0, 42, 41}, {0, -2, -2}};
  for (const Row& r : rows) {
    Menu m([&](core::GameManager& gm) {
      map_files::ensureMapsFolder();
      for (int i = 1; i <= r.files; ++i) std::ofstream(map_files::mapsFolder() / map_files::mapName(i).append(".map")) << "x";
      gm.map = r.stored;
    });
    EXPECT_EQ(m.menu()->mapBattle, r.taken) << r.files << " files, stored " << r.stored;
  }
}

// ---- Level, gold and locks

TEST(MenuLevel, LevelBarAndLocksAtTheThresholds) {
  struct Row {
    int exp, level;
    float fill;
    bool lock5Lifted, fourShown, lock10Lifted, level8;
  };
  const Row rows[] = {{0, 0, 0.0f, false, false, false, false},    {11, 0, 1.0f, false, false, false, false},
                      {12, 1, 1.0f / 33.0f, false, false, false, false}, {277, 4, -1.0f, false, false, false, false},
                      {278, 5, -1.0f, true, true, false, false},   {711, 7, -1.0f, true, true, false, false},
                      {712, 8, -1.0f, true, true, false, true},    {1111, 9, -1.0f, true, true, false, true},
                      {1112, 10, -1.0f, true, true, true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.exp) + " experience");
    Menu m([&](core::GameManager& gm) {
      gm.exp = r.exp;
      gm.coins = r.exp * 3;
    });
    menus::MenuManager& menu = *m.menu();
    EXPECT_EQ(m.gm()->level, r.level);
    EXPECT_EQ(menu.LevelAff[0]->text, std::to_string(r.level));
    if (r.fill >= 0.0f) {
      EXPECT_NEAR(menu.LevelBar->fillAmount, r.fill, 1e-6f);
    }
    EXPECT_GE(menu.LevelBar->fillAmount, 0.0f);
    EXPECT_LE(menu.LevelBar->fillAmount, 1.0f);
    EXPECT_EQ(!m.shown(ms::kLocksNames[0]), r.lock5Lifted);
    EXPECT_EQ(m.shown(ms::kModeButtonNames[kFourPlayers]), r.fourShown);
    EXPECT_EQ(!m.named(ms::kLocksNames[1])->activeSelf(), r.lock10Lifted);
    EXPECT_EQ(menu.UnlockLevel8[0]->activeSelf(), r.level8);
    EXPECT_FALSE(m.shown(ms::kLocksNames[2]));  // the editor opens at level 0
    EXPECT_EQ(menu.coinAffT[0]->text, std::to_string(r.exp * 3));
  }
}

// ---- Fade

TEST(MenuFade, CoverClearsAtTheStartAndDarkensWhenSwitchedOnAgain) {
  ::setenv("LANGUAGE", "en_US", 1);
  test_support::Harness h;
  scenes::registerScenes(h.world());
  h.loadScene(ms::kSceneNumber);
  platform::SceneObject* cover = h.world().find(ms::kTransitionScene);
  ASSERT_NE(cover, nullptr);
  auto* fade = cover->getComponent<menus::TransisionScene>();
  auto* image = cover->getComponent<platform::Image>();
  h.steps(19);
  EXPECT_GT(image->color.a, 0.0f);
  h.steps(1);
  EXPECT_NEAR(image->color.a, 0.0f, 1e-6f);  // 20 steps, 0.4 s
  EXPECT_FALSE(fade->Transition);

  // Halfway back to black, then switched on again while clearing: it turns back towards black.
  cover->setActive(false);
  cover->setActive(true);
  h.steps(10);
  EXPECT_NEAR(fade->Transparent, 0.5f, 1e-5f);
  fade->Transition = false;
  h.steps(4);
  cover->setActive(false);
  h.steps(3);  // frozen while off
  EXPECT_NEAR(fade->Transparent, 0.3f, 1e-5f);
  cover->setActive(true);
  h.steps(2);
  EXPECT_NEAR(fade->Transparent, 0.4f, 1e-5f);
  h.steps(30);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
}

}  // namespace
