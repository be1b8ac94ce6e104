// The pickers, the shop and the previews of the menu, driven by scripted touches through the
// menu scene as the program opens it: unlock flags and their padding, purchases (also one cut off
// between its two writes), the tap and move thresholds of the lists and of the brush, the
// placement of the weapon and accessory copies on the previews, and the touch objects of the
// set-up page.
#include <gtest/gtest.h>

#include "core/fighter/articulation.hpp"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/accessories/adapt_skin.hpp"
#include "menus/item_info.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/unlockables.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"
#include "platform/storage/storage.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "platform/ui/scroll_view.hpp"
#include "scenes/accessories/accessory_art.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"

namespace {

using menu_test::kFrame;
using menu_test::Menu;
using platform::SceneObject;
namespace ms = scenes::menu::settings;
namespace s = menus::settings;
namespace t = menus::settings::touch;

constexpr int kWeaponCount = 45;  // flags of every weapon, the level-code ones too

platform::storage::PreferencesStore& prefs() { return core::GameManager::preferences(); }
platform::storage::SaveGameStore& saves() { return core::GameManager::saveGame(); }

// The versus set-up page with the menu's pickers at hand.
struct Picker {
  template <class BeforeStart>
  explicit Picker(BeforeStart before, test_support::HarnessOptions options = {}) : m(before, options) {
    m.tapMode(0);
    m.seconds(0.6f);
  }
  explicit Picker(test_support::HarnessOptions options = {}) : Picker([](core::GameManager&) {}, options) {}

  menus::MenuManager& menu() { return *m.menu(); }
  menus::MenuSelect& pick() { return *menu().selectObject; }
  menus::Unlockables& shop() { return *menu().unlocks; }
  SceneObject& item(bool right, int n) {
    return m.h.world().find(right ? s::kHolderRight : s::kHolderLeft, true)->transform().child(n + 1)->object();
  }
  platform::ScrollView& scroll(bool right) {
    return *m.named(right ? "ItemsScroll" : "Items1Scroll")->getComponent<platform::ScrollView>();
  }
  void open(std::string_view button) {
    m.tap(button);
    m.seconds(0.2f);
  }
  int children(const menus::MenuSelect::ObjectRef& o) { return o->transform().childCount(); }
  Menu m;
};

// ---- Unlock flags

TEST(MenuUnlocks, FlagsArePaddedWithLockedEntriesAndLongerArraysAreKeptWhole) {
  struct Case {
    const char* what;
    std::optional<std::vector<bool>> stored;  // the weapon flags in the save-game store
    int unlockedWeapon;
    std::vector<bool> expected;               // the weapon flags after the menu loaded them
  };
  auto firstOpen = [](int open, int size) {
    std::vector<bool> v(static_cast<std::size_t>(size), false);
    for (int i = 0; i < open && i < size; ++i) v[static_cast<std::size_t>(i)] = true;
    return v;
  };
  std::vector<bool> fifty(50);
  for (std::size_t i = 0; i < fifty.size(); ++i) fifty[i] = i % 3 == 0;
  const Case cases[] = {
      {"fresh install", std::nullopt, 9, firstOpen(10, kWeaponCount)},
      {"fresh install, another default", std::nullopt, 3, firstOpen(4, kWeaponCount)},
      // Weapons added after the array was stored start locked whatever the default says.
      {"shorter stored array", std::vector<bool>(30, true), 35, firstOpen(30, kWeaponCount)},
      {"longer stored array", fifty, 9, fifty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m([&](core::GameManager&) {
      if (c.stored) saves().saveBoolArray(core::settings::kKeyWeaponUnlocks, *c.stored);
    });
    menus::Unlockables& shop = *m.menu()->unlocks;
    shop.unlockedWeapon = c.unlockedWeapon;
    shop.CalcStart();
    EXPECT_EQ(shop.weapon, c.expected);
    EXPECT_EQ(shop.skin, firstOpen(4, kWeaponCount));  // accessories 1 (none) to 4, as long as the weapons
    shop.SaveWeapon();
    EXPECT_EQ(saves().loadBoolArray(core::settings::kKeyWeaponUnlocks, {}), c.expected);  // saved back whole
  }
}

// ---- Purchases

TEST(MenuShop, BuyingWithExactlyThePriceLeavesNoGoldAndTheWeaponSurvivesARestart) {
  platform::storage::TemporaryDataFolder data;
  const int price = 15;  // weapon 11, the first one for sale
  {
    Picker p([&](core::GameManager& gm) { gm.coins = price; }, {.freshDataFolder = false});
    ASSERT_EQ(p.shop().priceWeapon[10], price);
    ASSERT_FALSE(p.shop().weapon[10]);
    p.open(t::kWeaponRight);
    ASSERT_TRUE(p.m.shown("Items"));
    SceneObject& weapon11 = p.item(true, 11);
    EXPECT_EQ(weapon11.transform().childCount(), 6);  // five pictures and badges, and the lock
    p.m.tap(weapon11);
    EXPECT_EQ(p.m.gm()->coins, 0);
    EXPECT_TRUE(p.shop().weapon[10]);
    EXPECT_EQ(p.m.gm()->weaponR, 0);    // the tap bought the weapon and chose nothing
    EXPECT_TRUE(p.m.shown("Items"));    // the list stays open
    EXPECT_EQ(weapon11.transform().childCount(), 5);  // its lock is gone
    p.m.tap(weapon11);                  // the next tap chooses it
    EXPECT_EQ(p.m.gm()->weaponR, 11);
    EXPECT_FALSE(p.m.shown("Items"));
  }
  platform::storage::reopenStores();  // the app killed without a further save
  EXPECT_EQ(prefs().getInt(core::settings::kKeyCoins, -1), 0);
  EXPECT_TRUE(saves().loadBoolArray(core::settings::kKeyWeaponUnlocks, {}).at(10));
  EXPECT_FALSE(prefs().hasKey(s::kKeyPurchaseKind));
  Menu again(test_support::HarnessOptions{.freshDataFolder = false});
  EXPECT_EQ(again.gm()->coins, 0);
  EXPECT_TRUE(again.menu()->unlocks->weapon[10]);
}

TEST(MenuShop, APriceAboveTheGoldIsRefusedAndChangesNothing) {
  Picker p([](core::GameManager& gm) { gm.coins = 9; });
  p.open(t::kSkinLeft);
  SceneObject& accessory5 = p.item(false, 5);  // 10 gold
  ASSERT_EQ(p.shop().priceSkin[4], 10);
  p.m.tap(accessory5);
  EXPECT_EQ(p.m.gm()->coins, 9);
  EXPECT_FALSE(p.shop().skin[4]);
  EXPECT_FALSE(saves().exists(core::settings::kKeyAccessoryUnlocks) &&
               saves().loadBoolArray(core::settings::kKeyAccessoryUnlocks, {}).at(4));
  EXPECT_TRUE(p.m.shown("Items1"));
  EXPECT_EQ(p.m.gm()->AccesorieB, 1);
}

TEST(MenuShop, TheRandomWeaponIsOpenWithWeaponOneAndSoldAtItsPrice) {
  Picker p([](core::GameManager& gm) {
    std::vector<bool> flags(kWeaponCount, true);
    flags[0] = false;  // weapon 1 locked
    saves().saveBoolArray(core::settings::kKeyWeaponUnlocks, flags);
    gm.coins = 9;
    gm.weaponR = 5;
  });
  p.open(t::kWeaponRight);
  SceneObject& random = p.item(true, 0);
  p.m.tap(random);  // too dear: weapon 1 costs 10
  EXPECT_EQ(p.m.gm()->coins, 9);
  EXPECT_EQ(p.m.gm()->weaponR, 5);
  p.m.gm()->coins = 10;
  p.m.tap(random);  // bought: weapon 1's flag
  EXPECT_EQ(p.m.gm()->coins, 0);
  EXPECT_TRUE(p.shop().weapon[0]);
  EXPECT_EQ(p.m.gm()->weaponR, 5);
  p.m.tap(random);  // chosen
  EXPECT_EQ(p.m.gm()->weaponR, 0);
  EXPECT_EQ(p.children(p.pick().corps2), 0);  // a random pick shows no weapon
}

// The coins and the record of what they bought are one write; the flags a second. A kill between
// the two finds the record at the next start and the flag is given.
TEST(MenuShop, APurchaseCutOffBeforeItsFlagsWereWrittenIsCompletedAtTheNextStart) {
  platform::storage::TemporaryDataFolder data;
  {
    Picker p([](core::GameManager& gm) { gm.coins = 40; }, {.freshDataFolder = false});
    // The first write of a purchase of accessory 6 (flag index 5), as commitPurchase makes it.
    prefs().setInt(core::settings::kKeyCoins, 30);
    prefs().setInt(s::kKeyPurchaseKind, s::kPurchaseSkin);
    prefs().setInt(s::kKeyPurchaseIndex, 5);
    ASSERT_TRUE(prefs().save());
  }
  platform::storage::reopenStores();
  ASSERT_FALSE(saves().exists(core::settings::kKeyAccessoryUnlocks) &&
               saves().loadBoolArray(core::settings::kKeyAccessoryUnlocks, {}).at(5));
  Menu m(test_support::HarnessOptions{.freshDataFolder = false});
  EXPECT_EQ(m.gm()->coins, 30);
  EXPECT_TRUE(m.menu()->unlocks->skin[5]);
  EXPECT_TRUE(saves().loadBoolArray(core::settings::kKeyAccessoryUnlocks, {}).at(5));
  EXPECT_FALSE(prefs().hasKey(s::kKeyPurchaseKind));
  // A whole purchase leaves no record behind.
  m.gm()->coins = 10;
  EXPECT_TRUE(m.menu()->unlocks->commitPurchase(s::kPurchaseWeapon, 12, 10));
  EXPECT_FALSE(prefs().hasKey(s::kKeyPurchaseKind));
  EXPECT_FALSE(m.menu()->unlocks->commitPurchase(s::kPurchaseWeapon, 13, 1));  // no gold left
}

// A purchase whose flags cannot be written keeps its record: the coins stay spent and the next
// start stores the flag it bought.
TEST(MenuShop, APurchaseWhoseFlagsCouldNotBeWrittenIsCompletedAtTheNextStart) {
  platform::storage::TemporaryDataFolder data;
  const std::filesystem::path saveFile = platform::storage::dataFolderPath() / "savegame.json";
  {
    Picker p([](core::GameManager& gm) { gm.coins = 25; }, {.freshDataFolder = false});
    p.shop().SaveWeapon();
    // The save-game store's file turns into a folder: its writes fail, the preferences' do not.
    std::filesystem::remove(saveFile);
    std::filesystem::create_directory(saveFile);
    ASSERT_TRUE(p.shop().commitPurchase(s::kPurchaseWeapon, 12, 25));
    EXPECT_EQ(p.m.gm()->coins, 0);
    EXPECT_TRUE(prefs().hasKey(s::kKeyPurchaseKind));
    std::filesystem::remove(saveFile);
  }
  platform::storage::reopenStores();
  Menu m(test_support::HarnessOptions{.freshDataFolder = false});
  EXPECT_EQ(m.gm()->coins, 0);
  EXPECT_TRUE(m.menu()->unlocks->weapon[12]);
  EXPECT_TRUE(saves().loadBoolArray(core::settings::kKeyWeaponUnlocks, {}).at(12));
  EXPECT_FALSE(prefs().hasKey(s::kKeyPurchaseKind));
}

TEST(MenuShop, TheKeyThatDeletesTheUnlockFlagsExistsOnlyInDebugBuilds) {
  Menu m;
  m.menu()->unlocks->SaveWeapon();
  m.menu()->unlocks->SaveSkin();
  m.h.input().script().keyDown(std::string(s::kDevKeyDeleteUnlocks));
  m.h.input().script().keyUp(std::string(s::kDevKeyDeleteUnlocks), 1);
  m.h.frames(3, kFrame);
#ifdef NDEBUG
  EXPECT_TRUE(saves().exists(core::settings::kKeyWeaponUnlocks));
  EXPECT_TRUE(saves().exists(core::settings::kKeyAccessoryUnlocks));
#else
  EXPECT_FALSE(saves().exists(core::settings::kKeyWeaponUnlocks));
  EXPECT_FALSE(saves().exists(core::settings::kKeyAccessoryUnlocks));
#endif
}

// ---- Taps, drags and the brush

TEST(MenuPicker, AListItemIsTappedOnlyWhenItMovedLessThanTheThreshold) {
  struct Case {
    float movedSq;  // squared metres the list moved between press and release
    bool picked;
  };
  for (const Case& c : {Case{0.0f, true}, Case{0.19f, true}, Case{0.21f, false}, Case{1.0f, false}}) {
    SCOPED_TRACE(c.movedSq);
    Picker p;
    p.open(t::kWeaponRight);
    SceneObject& sword = p.item(true, 1);
    platform::ScrollView& list = p.scroll(true);
    const platform::Vec3 before = sword.transform().position();
    p.m.h.input().script().press(1, p.m.screenOf(sword));
    p.m.h.frames(2, kFrame);
    // Moved by code, as far as a drag would have moved it.
    const float range = 11.32f - 7.0f;  // the list's height less the window's, metres
    list.setVerticalNormalizedPosition(list.verticalNormalizedPosition() - std::sqrt(c.movedSq) / range);
    p.m.h.frames(2, kFrame);
    const platform::Vec3 after = sword.transform().position();
    EXPECT_NEAR((after.y - before.y) * (after.y - before.y), c.movedSq, 0.01f);
    p.m.h.input().script().release(1, p.m.screenOf(sword));
    p.m.seconds(0.3f);
    EXPECT_EQ(p.m.gm()->weaponR == 1, c.picked);
    EXPECT_EQ(p.m.shown("Items"), !c.picked);
  }
}

TEST(MenuPicker, ATouchEndingOnAnotherItemOrOnTheBandPicksNothing) {
  Picker p;
  p.open(t::kWeaponRight);
  p.m.h.input().script().press(1, p.m.screenOf(p.item(true, 1)));
  p.m.h.input().script().release(1, p.m.screenOf(p.item(true, 2)), 1);
  p.m.seconds(0.3f);
  EXPECT_EQ(p.m.gm()->weaponR, 0);
  // An item scrolled under the band is covered by it.
  SceneObject& last = p.item(true, 41);
  p.m.tap(last);
  EXPECT_EQ(p.m.gm()->weaponR, 0);
  EXPECT_TRUE(p.m.shown("Items"));
}

// The brush paints a preview part that stayed put: the right preview asks for a squared move
// below 0.1, the left one below 0.2.
TEST(MenuPicker, TheBrushPaintsAPartThatMovedLessThanItsSidesThreshold) {
  struct Case {
    bool right;
    float movedSq;
    bool painted;
  };
  for (const Case& c : {Case{true, 0.0f, true}, Case{true, 0.15f, false}, Case{false, 0.15f, true},
                        Case{false, 0.25f, false}}) {
    SCOPED_TRACE(std::string(c.right ? "right " : "left ") + std::to_string(c.movedSq));
    Picker p;
    p.open(c.right ? t::kPartRight : t::kPartLeft);
    EXPECT_FALSE(p.pick().colorAll(c.right ? 1 : 0));
    p.m.tap(p.item(c.right, 9));  // colour '9', cyan, as the brush
    ASSERT_FALSE(p.m.shown(c.right ? "Items" : "Items1"));
    SceneObject* figure = p.m.named(c.right ? s::kFigureRight : s::kFigureLeft);
    SceneObject& pelvis = figure->transform().child(4)->object();
    const std::string before = c.right ? p.menu().color_2 : p.menu().color_1;
    p.m.h.input().script().press(1, p.m.screenOf(pelvis));
    p.m.h.frames(2, kFrame);
    const platform::Vec3 at = figure->transform().localPosition();
    figure->transform().setLocalPosition({at.x + std::sqrt(c.movedSq), at.y, at.z});
    p.m.h.input().script().release(1, p.m.screenOf(pelvis));
    p.m.h.frames(2, kFrame);
    const std::string code = c.right ? p.menu().color_2 : p.menu().color_1;
    std::string expected = before;
    if (c.painted) expected[4] = '9';  // the pelvis only
    EXPECT_EQ(code, expected);
  }
}

TEST(MenuPicker, OneColourForTheWholeFighterRepaintsEveryPart) {
  Picker p;
  p.open(t::kColorRight);
  EXPECT_TRUE(p.pick().COLOR_ALL_2);
  p.m.tap(p.item(true, 5));  // colour '5'
  EXPECT_EQ(p.menu().color_2, std::string(p.menu().color_2.size(), '5'));
  EXPECT_FALSE(p.m.shown("Items"));
  EXPECT_TRUE(p.m.shown(t::kWeaponRight));
}

// A list object that lost its pictures is picked without a crash; the preview shows nothing.
TEST(MenuPicker, APressedListItemWithoutChildrenIsPickedWithoutACrash) {
  Picker p;
  for (const auto& [button, n] : {std::pair{t::kWeaponRight, 3}, std::pair{t::kSkinRight, 3}}) {
    p.open(button);
    SceneObject& item = p.item(true, n);
    while (item.transform().childCount() > 0) p.m.h.world().destroy(&item.transform().child(0)->object());
    p.m.tap(item);
    EXPECT_FALSE(p.m.shown("Items"));
  }
  EXPECT_EQ(p.m.gm()->weaponR, 3);
  EXPECT_EQ(p.m.gm()->AccesorieR, 3);
  EXPECT_EQ(p.children(p.pick().corps2), 0);
  EXPECT_EQ(p.children(p.pick().tete2), 0);
}

// ---- Previews

struct Row {
  int weapon;
  float x, y, scale, angle;
};
// The placement of every weapon number on a preview's body; two rows for the pairs.
const Row kWeaponRows[] = {
    {1, 2.63f, -2.68f, 2.5f, -130.374f},      {2, 3.12f, -2.76f, 2.5f, -114.518f},
    {3, 2.54f, -1.27f, 1.84f, -108.093f},     {4, 2.73f, -1.17f, 1.665f, -71.167f},
    {5, 2.731f, -2.433f, 1.9153f, -123.205f}, {6, 2.75f, -1.36f, 2.5f, 30.0f},
    {7, 2.24f, -0.4f, 2.5f, -17.589f},        {8, 2.5f, -0.23f, 1.555f, 0.0f},
    {9, 2.34f, -0.8054f, 1.575979f, -150.174f}, {9, -2.34f, -0.8054f, 1.575979f, 150.174f},
    {10, 2.86f, -2.31f, 2.1f, -113.801f},     {11, 1.67f, -4.99f, 1.6948f, 2.447f},
    {11, -1.67f, -4.99f, 1.6948f, 2.447f},    {12, 2.608f, -1.58f, 1.7605f, -113.986f},
    {13, 2.53f, -1.92f, 2.0425f, 56.58f},     {14, 2.63f, -2.61f, 2.5f, -125.319f},
    {15, 2.54f, -0.9f, 1.4375f, -39.858f},    {16, 2.43f, -1.0f, 1.835f, -110.147f},
    {17, 2.19f, -2.65f, 2.95f, -139.689f},    {18, 2.61f, -1.73f, 2.08f, -118.929f},
    {19, 2.77f, -2.13f, 2.5f, -161.687f},     {20, -0.28f, -0.52f, 3.444f, -234.86f},
    {21, 2.92f, -0.51f, 2.5f, -112.623f},     {22, 2.33f, -0.89f, 1.9675f, 0.0f},
    {23, 2.45f, -1.04f, 1.836981f, -150.881f}, {24, 2.53f, -1.98f, 2.5f, -128.091f},
    {25, 2.63f, -3.14f, 2.8575f, -124.344f},  {26, 3.29f, -1.27f, 2.5f, -122.385f},
    {27, 2.44f, -2.07f, 2.635f, -172.268f},   {28, 2.52f, -1.06f, 1.47f, 0.0f},
    {29, 2.618f, -1.247f, 1.902868f, -109.358f}, {30, 2.48f, -1.86f, 2.5f, -131.877f},
    {31, 2.87f, -2.78f, 2.86572f, -120.602f}, {32, 2.24f, -0.63f, 1.926f, -107.772f},
    {33, 2.55f, -1.39f, 1.072739f, 19.284f},  {34, 2.54f, -2.35f, 2.5f, 54.474f},
    {35, 2.9f, -1.43f, 1.654144f, -50.046f},  {36, 2.654f, -1.898f, 2.5f, -122.396f},
    {37, 2.86f, -1.12f, 2.0025f, -50.801f},   {38, 2.56f, -1.82f, 2.5f, -122.298f},
    {39, 2.57f, -2.2f, 2.5f, 6.864f},         {40, 2.35f, -0.78f, 1.722f, 0.0f},
    {40, -2.35f, -0.78f, 1.722f, 0.0f},       {41, 2.57f, -1.98f, 2.1f, -132.869f},
};

float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

TEST(MenuPreview, EveryWeaponIsPlacedOnTheBodyByItsRow) {
  Picker p;
  menus::MenuSelect& pick = p.pick();
  for (int n = 0; n <= 41; ++n) {
    SCOPED_TRACE(n);
    p.m.gm()->weaponB = n;
    pick.InstanteWeaponBlue();
    std::vector<const Row*> rows;
    for (const Row& r : kWeaponRows)
      if (r.weapon == n) rows.push_back(&r);
    ASSERT_EQ(p.children(pick.corps1), static_cast<int>(rows.size()));  // none for the random weapon
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const platform::Transform& copy = *pick.corps1->transform().child(static_cast<int>(k));
      EXPECT_TRUE(copy.object().activeInHierarchy());
      EXPECT_NEAR(copy.localPosition().x, rows[k]->x, 1e-4f);
      EXPECT_NEAR(copy.localPosition().y, rows[k]->y, 1e-4f);
      EXPECT_NEAR(copy.localScale().x, rows[k]->scale, 1e-4f);
      EXPECT_NEAR(copy.localScale().y, rows[k]->scale, 1e-4f);
      EXPECT_EQ(copy.localScale().z, 0.0f);
      EXPECT_NEAR(wrapped(copy.rotation() - rows[k]->angle), 0.0f, 1e-2f);
      // The copy is the list's own picture of that weapon.
      EXPECT_EQ(copy.object().madeBy(), p.item(false, n).transform().child(0)->object().madeBy());
    }
  }
  // From a pair back to one piece: both old copies go.
  p.m.gm()->weaponB = 40;
  pick.InstanteWeaponBlue();
  p.m.gm()->weaponB = 2;
  pick.InstanteWeaponBlue();
  EXPECT_EQ(p.children(pick.corps1), 1);
}

TEST(MenuPreview, AccessoriesArePlacedOnTheHeadOnlyForNumbersTwoToTheListLength) {
  Picker p;
  menus::MenuSelect& pick = p.pick();
  for (int n : {-1, 0, 1, 2, 3, 4, 17, 41, 42, 60}) {
    SCOPED_TRACE(n);
    p.m.gm()->AccesorieR = n;
    pick.InstanteSkinRed();
    const bool placed = n >= 2 && n <= 41;
    ASSERT_EQ(p.children(pick.tete2), placed ? 1 : 0);
    if (!placed) continue;
    const platform::Transform& copy = *pick.tete2->transform().child(0);
    EXPECT_TRUE(copy.object().activeInHierarchy());
    if (n == 4) {
      EXPECT_NEAR(copy.localPosition().y, 0.568f, 1e-5f);
      EXPECT_NEAR(copy.localScale().x, 1.0f, 1e-5f);  // the list's picture, shrunk by 65
    }
    if (n == 17) {
      EXPECT_NEAR(copy.localScale().x, 0.7f, 1e-5f);
    }
  }
  // Rebuilding accessory 5 twice gives the same size: each rebuild doubles a fresh copy.
  float sizes[2];
  for (float& size : sizes) {
    p.m.gm()->AccesorieR = 5;
    pick.InstanteSkinRed();
    const platform::Transform& copy = *pick.tete2->transform().child(0);
    EXPECT_NEAR(copy.localScale().x, 1.183384f, 1e-5f);
    size = copy.child(0)->localScale().x;
  }
  EXPECT_FLOAT_EQ(sizes[0], sizes[1]);
}

// The list pictures are posed so that after its placement row every accessory sits on the
// preview head exactly as the fight wears it on a head: its drawing at the head's centre, at head
// scale and unturned (the rows of 5 and 6 also move and turn the picture's first child).
TEST(MenuPreview, EveryAccessoryLandsOnThePreviewHeadAsTheFightWearsIt) {
  Picker p;
  menus::MenuSelect& pick = p.pick();
  for (int n = 2; n <= scenes::accessories::kAccessoryCount; ++n) {
    SCOPED_TRACE(n);
    p.m.gm()->AccesorieR = n;
    pick.InstanteSkinRed();
    const platform::Transform& head = pick.tete2->transform();
    ASSERT_EQ(head.childCount(), 1);
    const platform::Transform* copy = head.child(0);
    ASSERT_EQ(copy->childCount(), 1);
    const platform::Transform* art = copy->child(0);
    ASSERT_EQ(art->childCount(), 1);
    const platform::Transform& drawing = *art->child(0);
    for (platform::Vec2 local : {platform::Vec2{0.0f, 0.0f}, platform::Vec2{1.0f, 0.0f}, platform::Vec2{0.0f, 1.0f}}) {
      const platform::Vec2 onHead = head.inverseTransformPoint(drawing.transformPoint(local));
      EXPECT_NEAR(onHead.x, local.x, 1e-3f);
      EXPECT_NEAR(onHead.y, local.y, 1e-3f);
    }
  }
}

// A preview's accessory that takes its wearer's colour follows the preview head while the menu
// recolours it; one of its own colour keeps it.
TEST(MenuPreview, AnAccessoryCopyFollowsThePreviewHeadsColour) {
  Picker p;
  menus::MenuSelect& pick = p.pick();
  const platform::Color painted{0.2f, 0.9f, 0.3f, 1.0f};
  int followers = 0;
  for (int n = 2; n <= scenes::accessories::kAccessoryCount; ++n) {
    SCOPED_TRACE(n);
    p.m.gm()->AccesorieR = n;
    pick.InstanteSkinRed();
    SceneObject& copy = pick.tete2->transform().child(0)->object();
    auto* follow = copy.getComponent<menus::accessories::adaptSkin>();
    if (!follow) continue;
    ++followers;
    ASSERT_FALSE(follow->sp.empty());
    EXPECT_EQ(follow->tete.get(), p.menu().spritePerso2.front().get());
    p.menu().spritePerso2.front()->color = painted;
    p.m.h.frames(1, kFrame);
    EXPECT_EQ(follow->sp[0]->color, painted);
  }
  EXPECT_GT(followers, 0);
}

// A preview's accessory rims show as the preview's outline does: black, white or hidden, also for
// an accessory picked while the outline is off.
TEST(MenuPreview, AnAccessoryCopysRimsShowThePreviewsOutline) {
  Picker p;
  menus::MenuSelect& pick = p.pick();
  menus::MenuManager& menu = p.menu();
  auto rims = [&] {
    std::vector<platform::Sprite*> out;
    for (core::Articulation* marker : pick.tete2->getComponentsInChildren<core::Articulation>(true))
      for (platform::Sprite* rim : marker->object().getComponents<platform::Sprite>()) out.push_back(rim);
    return out;
  };
  struct Step {
    int accessory;  // picked first when not 0
    int outline;    // 0 none, 1 black, 2 white
    bool shown;
    platform::Color colour;
  };
  const platform::Color black{0.0f, 0.0f, 0.0f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
  const Step steps[] = {{2, 1, true, black}, {0, 2, true, white}, {0, 0, false, white}, {14, 0, false, white},
                        {0, 1, true, black}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "accessory " << step.accessory << ", outline " << step.outline);
    menu.outlineOf(1) = step.outline;  // slot 1: the right preview
    menu.Outlined(1);
    if (step.accessory) {
      p.m.gm()->AccesorieR = step.accessory;
      pick.InstanteSkinRed();
    }
    const std::vector<platform::Sprite*> shown = rims();
    ASSERT_FALSE(shown.empty());
    for (const platform::Sprite* rim : shown) {
      EXPECT_EQ(rim->enabled(), step.shown);
      if (step.shown) {
        EXPECT_EQ(rim->color, step.colour);
      }
    }
  }
}

TEST(MenuPreview, ChosenWeaponAndAccessoryShowOnThePreviewAtTheNextStart) {
  platform::storage::TemporaryDataFolder data;
  {
    Picker p(test_support::HarnessOptions{.freshDataFolder = false});
    p.open(t::kWeaponLeft);
    p.m.tap(p.item(false, 9));  // the boxing gloves, a pair
    p.open(t::kSkinLeft);
    p.m.tap(p.item(false, 3));
    EXPECT_EQ(p.children(p.pick().corps1), 2);
    EXPECT_EQ(p.children(p.pick().tete1), 1);
    p.menu().TransfertData();
  }
  platform::storage::reopenStores();
  Picker p(test_support::HarnessOptions{.freshDataFolder = false});
  EXPECT_EQ(p.m.gm()->weaponB, 9);
  EXPECT_EQ(p.children(p.pick().corps1), 2);
  EXPECT_EQ(p.children(p.pick().tete1), 1);
}

// ---- Touch objects of the set-up page

TEST(MenuTouch, HealthToggleOutlineToggleAndPickerButtons) {
  Picker p;
  menus::MenuManager& menu = p.menu();
  const bool health = menu.BarreDeVie;
  p.m.tap(health ? t::kHealthOn : t::kHealthOff);
  EXPECT_EQ(menu.BarreDeVie, !health);
  // A second touch within the debounce changes nothing.
  SceneObject* toggle = p.m.named(!health ? t::kHealthOn : t::kHealthOff);
  p.m.h.input().script().tap(1, p.m.screenOf(*toggle));
  p.m.h.frames(2, kFrame);
  p.m.h.input().script().tap(1, p.m.screenOf(*toggle));
  p.m.h.frames(2, kFrame);
  EXPECT_EQ(menu.BarreDeVie, health);

  // The outline of a one-colour fighter is touched through its box: white, off, black.
  ASSERT_TRUE(p.pick().COLOR_ALL_1);
  menu.outline1 = 2;
  p.m.seconds(0.3f);
  p.m.tap(t::kOutlineLeft);
  EXPECT_EQ(menu.outline1, 0);
  p.m.tap(t::kOutlineLeft);
  EXPECT_EQ(menu.outline1, 1);

  // Each picker button opens its side's list in its mode; the close item returns.
  struct Button {
    std::string_view name;
    bool right;
    int mode;
  };
  for (const Button& b : {Button{t::kWeaponRight, true, 1}, Button{t::kSkinLeft, false, 2},
                          Button{t::kColorLeft, false, 0}, Button{t::kPartRight, true, 0}}) {
    SCOPED_TRACE(b.name);
    p.m.tap(b.name);
    EXPECT_TRUE(p.m.shown(b.right ? "Items" : "Items1"));
    EXPECT_EQ(b.right ? p.pick().SelectionType : p.pick().SelectionType1, b.mode);
    EXPECT_FALSE(p.m.shown(b.right ? ms::kFighterPanels[1] : ms::kFighterPanels[0]));
    SceneObject& sword = p.item(b.right, 1);
    EXPECT_EQ(sword.transform().child(0)->object().activeInHierarchy(), b.mode == 1);
    EXPECT_EQ(sword.transform().child(1)->object().activeInHierarchy(), b.mode == 2);
    p.m.tap(*p.m.h.world().find(b.right ? s::kHolderRight : s::kHolderLeft)->findChild(s::kCloseItem));
    EXPECT_FALSE(p.m.shown(b.right ? "Items" : "Items1"));
    EXPECT_TRUE(p.m.shown(b.right ? ms::kFighterPanels[1] : ms::kFighterPanels[0]));
    EXPECT_TRUE(p.m.shown(ms::kStartButton));
  }
}

TEST(MenuTouch, LinksOpenTheirPages) {
  Picker p;
  for (std::string_view link : {t::kVideoLink, t::kMicroblogLink, t::kPhotoLink, t::kFourthLink}) p.m.tap(link);
  const std::vector<std::string> expected = {std::string(s::kYoutubeLink), std::string(s::kTwitterLink),
                                             std::string(s::kInstagramLink), std::string(s::kFourthLinkAddress)};
  EXPECT_EQ(p.m.h.openedLinks(), expected);
}

}  // namespace
