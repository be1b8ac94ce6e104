// The menu's set-up page through its controls: the mode buttons' default slots and level gates,
// the slot dropdowns and the page switch, the start of a fight, the map selector and the editor
// button.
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
#include "scenes/menu/menu_scene.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"
#include "weapons/weapon_table.hpp"

namespace {

using menu_test::kFrame;
using menu_test::Menu;
namespace ms = scenes::menu::settings;
using Slots = std::array<int, 4>;

// Button indices as tapMode takes them. The store's Mode is one higher, so survival is button 4
// here and Mode 5 in GameManager.
constexpr int kVersus = 0, kTwoPlayers = 1, kThreePlayers = 2, kFourPlayers = 3, kSurvival = 4, kLevels = 5;

// ---- Mode buttons

struct ModeCase {
  const char* name;
  // The mode in the store before the press. It matters because a button's defaults depend on it:
  // two players pressed from mode 1 turns slot 2's computer into a human, while pressed again in
  // mode 2 it keeps the computer.
  int modeInForce;
  // A slot's type is -1 for absent, 0 for a human and 1 to 3 for the computers. Teams are kept for
  // absent slots too, so the rows compare all four entries.
  Slots types, teams;
  int button;
  Slots wantTypes, wantTeams;
  int exp = 0;  // for the gated modes
};

TEST(MenuModes, DefaultSlotsOfEachModeButton) {
  // In the first row four fighters {2, 3, 1, 1} shrink to {2, 3, -1, -1}: slots 3 and 4 are
  // emptied and the first two teams are dealt out again as 0 and 1, while teams 1 and 0 of the
  // emptied slots stay as they were.
  const ModeCase cases[] = {
      {"versus after four fighters keeps computers", 4, {2, 3, 1, 1}, {2, 3, 1, 0}, kVersus, {2, 3, -1, -1},
       {0, 1, 1, 0}},
      {"versus gives slot 2 a computer", 1, {0, 0, -1, -1}, {0, 1, 2, 3}, kVersus, {0, 1, -1, -1}, {0, 1, 2, 3}},
      {"two players from versus: two humans", 1, {0, 2, -1, -1}, {1, 1, 2, 3}, kTwoPlayers, {0, 0, -1, -1},
       {0, 1, 2, 3}},
      {"two players again keeps a computer", 2, {0, 2, -1, -1}, {0, 1, 2, 3}, kTwoPlayers, {0, 2, -1, -1},
       {0, 1, 2, 3}},
      {"three fighters keep four fighters' teams", 4, {0, 0, -1, 2}, {3, 2, 1, 0}, kThreePlayers, {0, 0, 1, -1},
       {3, 2, 1, 0}, 278},
      {"four fighters", 1, {1, -1, -1, -1}, {0, 1, 2, 3}, kFourPlayers, {1, 0, 1, 1}, {0, 1, 2, 3}, 1112},
      {"survival: one human, one team", 1, {0, 1, -1, -1}, {0, 1, 2, 3}, kSurvival, {0, -1, -1, -1},
       {0, 0, 2, 3}},
      {"levels after survival keep its slots", 5, {0, 0, -1, -1}, {2, 3, 2, 3}, kLevels, {0, 0, -1, -1},
       {0, 1, 2, 3}},
      {"levels again reset them", 6, {0, 2, -1, -1}, {0, 1, 2, 3}, kLevels, {0, -1, -1, -1}, {0, 1, 2, 3}},
  };
  const int modeOf[6] = {1, 2, 3, 4, 5, 6};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The callback runs before the menu's start hooks, so the menu starts with this mode as the
    // one in force and the tap below is judged against it.
    Menu m([&](core::GameManager& gm) {
      gm.Mode = c.modeInForce;
      gm.TypePl = c.types;
      gm.TeamPl = c.teams;
      gm.exp = c.exp;
    });
    m.tapMode(c.button);
    EXPECT_EQ(m.gm()->TypePl, c.wantTypes);
    EXPECT_EQ(m.gm()->TeamPl, c.wantTeams);
    EXPECT_EQ(m.gm()->Mode, modeOf[c.button]);
    EXPECT_EQ(m.gm()->Survival, c.button == kSurvival);
    EXPECT_FALSE(m.shown(ms::kMainPage));
    EXPECT_TRUE(m.shown(ms::kMapSelection));
    EXPECT_EQ(m.shown(ms::kMapSelection2), c.button != kLevels);  // level fights bring their own maps
    // Only three and four fighters use slots beyond the two sides of page 0, so only they offer
    // the page switch and the team buttons.
    EXPECT_EQ(m.shown(ms::kPageSwitchButton), c.button == kThreePlayers || c.button == kFourPlayers);
    EXPECT_EQ(m.shown(ms::kTeamButtonNames[0]), c.button == kThreePlayers || c.button == kFourPlayers);
    // The sides show the slots' codes.
    EXPECT_EQ(m.menu()->DropDownGauche->value(), c.wantTypes[0] + 1);
    // On page 0 a dropdown's value is the slot code plus one: absent (-1) is value 0, a human (0)
    // is value 1 and computer 3 is value 4.
    EXPECT_EQ(m.menu()->DropDownDroite->value(), c.wantTypes[1] + 1);
    EXPECT_EQ(m.shown(ms::kFighterPanels[1]), c.wantTypes[1] != -1);
  }
}

TEST(MenuModes, LevelGatesOfThreeAndFourFighters) {
  struct Gate {
    int exp;
    int button;
    bool accepted;
  };
  // Each gate is tested on both sides of its edge: 277 is refused and 278 accepted for three
  // fighters, 1111 refused and 1112 accepted for four.
  const Gate gates[] = {{277, kThreePlayers, false}, {278, kThreePlayers, true}, {278, kFourPlayers, false},
                        {1111, kFourPlayers, false}, {1112, kFourPlayers, true}};
  for (const Gate& g : gates) {
    SCOPED_TRACE(std::to_string(g.exp) + " experience, mode " + std::to_string(g.button + 1));
    Menu m([&](core::GameManager& gm) {
      gm.exp = g.exp;
      gm.Mode = 1;
    });
    // Opened by hand so that finding the panel closed after the press proves that the press closed
    // it.
    m.menu()->OptionPannel->setActive(true);
    if (g.button == kFourPlayers) {
      // tap() does not check that its target is shown, so this is asserted first. A refusal then
      // comes from the gate and not from a button the player could not see.
      ASSERT_TRUE(m.shown(ms::kModeButtonNames[kFourPlayers]));  // shown from level 5
      m.tap(std::string(ms::kModeButtonNames[kFourPlayers]) + "Face");
    } else {
      m.tapMode(g.button);
    }
    // A refused press leaves the mode at the 1 set above; an accepted one stores the button's
    // index plus one, 3 or 4 here.
    EXPECT_EQ(m.gm()->Mode, g.accepted ? g.button + 1 : 1);
    EXPECT_EQ(m.shown(ms::kMainPage), !g.accepted);
    EXPECT_FALSE(m.menu()->OptionPannel->activeSelf());  // hidden also when refused
  }
}

TEST(MenuModes, SecondModePressWithinHalfASecondDoesNothing) {
  Menu m;
  menus::MenuManager& menu = *m.menu();
  // The handlers are called directly because tap() runs 17 frames, 0.34 s, of its own, which would
  // use up most of the half second being measured.
  menu.Player1Button(0);
  EXPECT_TRUE(menu.TransitionIncoming);
  EXPECT_TRUE(m.shown(ms::kTransition));  // the flash
  m.gm()->TypePl = {0, 0, -1, -1};
  // Fifteen frames of 0.02 s. The survival press at 0.3 s falls inside the half second and is
  // ignored; after the second wait, at 0.6 s, the same press is taken.
  m.seconds(0.3f);
  menu.SurvivalButton(0);
  EXPECT_EQ(m.gm()->Mode, 1);
  EXPECT_FALSE(m.gm()->Survival);
  m.seconds(0.3f);
  EXPECT_FALSE(menu.TransitionIncoming);
  EXPECT_FALSE(m.shown(ms::kTransition));  // the flash has hidden itself
  menu.SurvivalButton(0);
  EXPECT_EQ(m.gm()->Mode, 5);
  EXPECT_TRUE(menu.BarreDeVie);  // survival is played with health bars
  EXPECT_FALSE(m.shown(ms::kHealthToggle));
}

// ---- Slots

TEST(MenuSlots, DropdownValuesAndSlotCodes) {
  struct Row {
    int page, value, code;
  };
  // Page 0 offers a human; page 1 only computers, and a human there shows as the first computer.
  const Row toCode[] = {{0, 0, -1}, {0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 4, 3},
                        {1, 0, -1}, {1, 1, 1}, {1, 2, 2}, {1, 3, 3}};
  for (const Row& r : toCode) EXPECT_EQ(menus::MenuManager::codeFromValue(r.page, r.value), r.code) << r.page << r.value;
  // The way back is not an exact inverse: on page 1 both code 0 and code 1 give value 1, while
  // value 1 there always reads as code 1. A human seen on page 1 must therefore not be written
  // back from the dropdown's value.
  const Row toValue[] = {{0, 0, -1}, {0, 1, 0}, {0, 4, 3}, {1, 0, -1}, {1, 1, 0}, {1, 1, 1}, {1, 3, 3}};
  for (const Row& r : toValue) EXPECT_EQ(menus::MenuManager::valueFromCode(r.page, r.code), r.value) << r.page << r.code;

  // Through the scene: four fighters, then the right dropdown of each page picked by touch.
  Menu m([](core::GameManager& gm) {
    gm.exp = 1112;
    // Slots 3 and 4 start absent; the four-fighter button fills each with computer 1, which page 1
    // shows further down.
    gm.TypePl = {0, 1, -1, -1};
  });
  m.tap(std::string(ms::kModeButtonNames[kFourPlayers]) + "Face");
  ASSERT_EQ(m.gm()->Mode, 4);
  platform::Dropdown& right = *m.menu()->DropDownDroite;
  // Opens the list and taps one option at its own place on the screen. The items are fetched after
  // the opening tap, and the last wait lets the list close and the debounce pass before the next
  // pick. A failed ASSERT_TRUE leaves only this lambda, so the test itself goes on.
  auto pick = [&](int option) {
    m.tap(ms::kRightDropdown);
    ASSERT_TRUE(right.isExpanded());
    auto* rect = right.listItems()[static_cast<std::size_t>(option)]->getComponent<platform::RectTransform>();
    m.h.input().script().tap(1, rect->screenCenter());
    m.h.frames(2, kFrame);
    m.seconds(0.3f);
  };
  pick(0);
  EXPECT_EQ(m.gm()->TypePl[1], -1);
  EXPECT_FALSE(m.shown(ms::kFighterPanels[1]));
  EXPECT_EQ(m.menu()->textsNone[2]->text, menus::settings::kAbsentTextPage0);
  pick(1);
  EXPECT_EQ(m.gm()->TypePl[1], 0);
  EXPECT_TRUE(m.shown(ms::kFighterPanels[1]));

  // From here the right side edits slot 4 (index 3) instead of slot 2 (index 1), and its list
  // loses the human, going from five options to four.
  m.tap(ms::kPageSwitchButton);
  EXPECT_EQ(m.menu()->Page, 1);
  EXPECT_EQ(right.options().size(), 4u);
  EXPECT_EQ(right.value(), 1);  // slot 4's computer code 1
  pick(0);
  EXPECT_EQ(m.gm()->TypePl[3], -1);
  EXPECT_FALSE(m.shown(ms::kFighterPanels[1]));
  // The same value means another code on each page: option 2 is computer 2 here, but would be
  // computer 1 on page 0.
  pick(2);
  EXPECT_EQ(m.gm()->TypePl[3], 2);
  EXPECT_TRUE(m.shown(ms::kFighterPanels[1]));
  EXPECT_EQ(m.gm()->TypePl[1], 0);  // page 1 leaves slot 2 alone
}

TEST(MenuSlots, SingleStickOptionOnlyForOneHuman) {
  Menu m([](core::GameManager& gm) { gm.TypePl = {0, 1, -1, -1}; });
  m.tapMode(kVersus);
  EXPECT_TRUE(m.shown(ms::kLeftUserToggle));  // a human against a computer
  // On page 0 value 1 is a human, and values 2 and 3 are computers 1 and 2. The toggle is checked
  // with no frame in between, so it has to follow the dropdown's change at once.
  m.menu()->DropDownDroite->setValue(1);      // slot 2 human too
  EXPECT_FALSE(m.shown(ms::kLeftUserToggle));
  m.menu()->DropDownGauche->setValue(2);  // slot 1 a computer: one human again
  EXPECT_TRUE(m.shown(ms::kLeftUserToggle));
  m.menu()->DropDownDroite->setValue(3);  // no human
  EXPECT_FALSE(m.shown(ms::kLeftUserToggle));
}

TEST(MenuSlots, PageOneWithAbsentSlotsLeavesBothPanelsHidden) {
  Menu m([](core::GameManager& gm) {
    gm.exp = 278;
    gm.TypePl = {0, 0, 1, -1};
  });
  m.tapMode(kThreePlayers);
  // Empties slot 1, which hides the left panel on page 0. After the switch the same panel stands
  // for slot 3 and has to show again, because that slot holds a computer.
  m.menu()->DropDownGauche->setValue(0);
  m.menu()->SwitchPlayer();
  EXPECT_TRUE(m.shown(ms::kFighterPanels[0]));  // slot 3's computer (set by the mode)
  m.menu()->DropDownGauche->setValue(0);
  EXPECT_EQ(m.gm()->TypePl[2], -1);
  // To page 0 and back, so the panels are set up afresh from the stored slots rather than left as
  // the last dropdown change put them.
  m.menu()->SwitchPlayer();
  m.menu()->SwitchPlayer();
  EXPECT_FALSE(m.shown(ms::kFighterPanels[0]));
  EXPECT_FALSE(m.shown(ms::kFighterPanels[1]));
  EXPECT_FALSE(m.shown("DropdownsDroite"));  // three fighters: no fourth on page 1
}

// The rules panel's return runs the mode button again with the set-up kept, also from page 1:
// the sides come back to page 0's lists and a hard computer stays hard.
TEST(MenuSlots, ModeButtonFromPageOneGivesBackThePageZeroLists) {
  Menu m([](core::GameManager& gm) {
    gm.exp = 1112;
    gm.TypePl = {0, 3, 1, 2};
  });
  m.tap(std::string(ms::kModeButtonNames[kFourPlayers]) + "Face");
  m.menu()->SwitchPlayer();
  ASSERT_EQ(m.menu()->DropDownDroite->options().size(), 4u);
  // Lets the half second after the first mode press run out; otherwise Player4Button would be
  // ignored and the page would stay at 1.
  m.seconds(0.6f);
  m.menu()->Player4Button(1);
  EXPECT_EQ(m.menu()->Page, 0);
  EXPECT_EQ(m.menu()->DropDownDroite->options().size(), 5u);
  EXPECT_EQ(m.gm()->TypePl, (Slots{0, 3, 1, 2}));
  // Slot 2's code 3 is value 4 on page 0, so the caption must be the fifth option. Page 1's
  // shorter list has no such index.
  EXPECT_EQ(m.menu()->DropDownDroite->captionText->text, menus::settings::kPlayerOptions[4]);
}

// ---- Start of a fight

TEST(MenuStart, StartCheckTable) {
  struct Row {
    const char* name;
    int mode;
    bool survival;
    Slots types, teams;
    bool accepted, twoPlayerSurvival;
  };
  // Only the teams of present slots count. With teams {1, 1, 1, 0} and slot 4 absent, the three
  // fighters share one side and the start is refused. Survival and level fights are exempt from
  // the two-team rule, and two humans in survival also set TwoPlayerSurvival.
  const Row rows[] = {
      {"versus on one team", 1, false, {0, 1, -1, -1}, {0, 0, 2, 3}, false, false},
      {"versus on two teams", 1, false, {0, 1, -1, -1}, {0, 1, 2, 3}, true, false},
      {"three fighters, one team", 3, false, {0, 1, 2, -1}, {1, 1, 1, 0}, false, false},
      {"no fighter", 2, false, {-1, -1, -1, -1}, {0, 1, 2, 3}, false, false},
      {"survival alone", 5, true, {0, -1, -1, -1}, {0, 0, 2, 3}, true, false},
      {"survival for two", 5, true, {0, 0, -1, -1}, {0, 0, 2, 3}, true, true},
      {"level fights with no fighter", 6, false, {-1, -1, -1, -1}, {0, 0, 0, 0}, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Menu m;
    core::GameManager& gm = *m.gm();
    gm.Mode = r.mode;
    gm.Survival = r.survival;
    gm.TypePl = r.types;
    gm.TeamPl = r.teams;
    // The page is opened directly, because a mode button would replace the row's slots and teams
    // with its own defaults.
    m.menu()->MapModeSelection->setActive(true);
    m.tap(ms::kStartButton);
    // The tap has already run 0.34 s, so an accepted start is still waiting here. With 0.7 s more
    // the total is 1.04 s, past the moment the fight scene is asked for.
    EXPECT_EQ(m.menu()->startSequenceRunning(), r.accepted);
    EXPECT_EQ(gm.TwoPlayerSurvival, r.twoPlayerSurvival);
    m.seconds(0.7f);
    EXPECT_EQ(m.h.world().sceneNumber() == 1, r.accepted);
  }
}

TEST(MenuStart, StartWritesTheStoreAndAsksForTheFightOnce) {
  Menu m([](core::GameManager& gm) {
    gm.TypePl = {0, 1, -1, -1};
    gm.HealthBar = false;
  });
  m.tapMode(kVersus);
  menus::MenuManager& menu = *m.menu();
  menu.color_1 = "eeeeeeeeeee";
  menu.outline2 = 2;
  menu.VolumeMusic = 0.15f;
  menu.mapBattle = 39;  // played with health bars
  int loads = 0;
  // Added after the menu itself has loaded, so the count covers only what the start button causes.
  m.h.world().addSceneLoadListener([&] { ++loads; });
  const float pressed = m.h.world().time();
  m.tap(ms::kStartButton);  // 0.34 s of frames
  m.tap(ms::kStartButton);  // a second press while the first sequence waits
  // The first sequence has saved; a second one would save again 0.5 s after its own press.
  menu.color_1 = "00000000000";
  // Brings the time to 0.88 s after the first press. A second sequence, pressed at 0.34 s, would
  // have saved the zeros at 0.84 s, yet the fight is not due until 0.9 s, so the menu's objects
  // can still be checked.
  m.seconds(0.2f);
  EXPECT_TRUE(m.shown(ms::kBlackCube));
  EXPECT_TRUE(m.shown(ms::kTransitionScene));
  const platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  EXPECT_EQ(prefs.getString(core::settings::kKeyColor[0], ""), "eeeeeeeeeee");
  EXPECT_EQ(prefs.getInt(core::settings::kKeyOutline[1], -1), 2);
  EXPECT_FLOAT_EQ(prefs.getFloat(core::settings::kKeyVolumeMusic, 0.0f), 0.15f);
  EXPECT_EQ(prefs.getInt(core::settings::kKeyMode, 0), 1);
  EXPECT_TRUE(m.gm()->HealthBar);
  EXPECT_EQ(m.gm()->map, 39);
  // The fight finds every weapon's unlock flag.
  EXPECT_EQ(core::GameManager::saveGame().loadBoolArray(core::settings::kKeyWeaponUnlocks, {}).size(),
            weapons::weaponTable().size());
  // The fight is asked for 0.9 s after the press, once.
  while (m.h.world().sceneNumber() == 0 && m.h.world().time() < pressed + 2.0f) m.h.frames(1, kFrame);
  EXPECT_NEAR(m.h.world().time() - pressed, 0.9f + 0.04f, 0.05f);
  // Long enough for a second sequence, had one started, to ask for its own load and raise the
  // count to 2.
  m.seconds(1.0f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(m.h.world().sceneNumber(), 1);
}

TEST(MenuStart, SetUpThatBecameUnplayableDuringTheWaitIsRefused) {
  Menu m([](core::GameManager& gm) { gm.TypePl = {0, 1, -1, -1}; });
  m.tapMode(kVersus);
  m.menu()->Go();
  // Go() accepted two teams; now both fighters are on team 1. The set-up therefore has to be
  // checked again when the wait ends, not only at the press.
  m.gm()->TeamPl = {1, 1, 2, 3};
  m.seconds(1.0f);
  EXPECT_EQ(m.h.world().sceneNumber(), 0);
  EXPECT_TRUE(m.shown(ms::kBlackCube));
  EXPECT_FALSE(m.menu()->startSequenceRunning());  // the player may try again
}

// Survival and level fights reach the fight scene with what the fight reads of them.
TEST(MenuStart, SurvivalAndLevelFightsStartFromTheMenu) {
  {
    // The inner scope destroys this Menu before the next is made, since both use the one
    // GameManager::instance that ~Menu resets.
    Menu m;
    m.tapMode(kSurvival);
    m.tap(ms::kMapPlusButton);
    m.tap(ms::kStartButton);
    m.seconds(1.0f);
    ASSERT_EQ(m.h.world().sceneNumber(), 1);
    EXPECT_TRUE(m.gm()->Survival);
    EXPECT_TRUE(m.gm()->HealthBar);
    EXPECT_EQ(m.gm()->mapSurvival, -2);
    EXPECT_EQ(m.gm()->Mode, 5);
    EXPECT_EQ(core::GameManager::preferences().getInt(core::settings::kKeyMode, 0), 5);
  }
  // With mode 6 already in force the levels button resets the slots to one human. Coming from
  // survival, mode 5, it would have kept them.
  Menu m([](core::GameManager& gm) { gm.Mode = 6; });
  m.tapMode(kLevels);
  EXPECT_EQ(m.gm()->TypePl, (Slots{0, -1, -1, -1}));
  m.tap(ms::kStartButton);  // one fighter on one team: level fights start anyway
  m.seconds(1.0f);
  ASSERT_EQ(m.h.world().sceneNumber(), 1);
  EXPECT_EQ(m.gm()->Mode, 6);
  EXPECT_NE(m.gm()->TypePl[2], -1);  // the level code has set up the opponent (slot 3)
}

// ---- Map selector

void writeUserMaps(const std::vector<std::string>& names) {
  // The folder has to exist before the streams open. The content is a dummy, as the tests here
  // look only at the files' names and number.
  map_files::ensureMapsFolder();
  for (const std::string& n : names) std::ofstream(map_files::mapsFolder() / (n + ".map")) << "x";
}

TEST(MenuMaps, ArrowsWrapWithAndWithoutUserMaps) {
  struct Step {
    int userMaps;
    int from;
    bool plus;
    int to;
    const char* label;
  };
  // Built-in maps are 0 to 41 and user maps follow from 42, so three of them end at 44. Plus from
  // 41 goes to 42 when there are user maps and wraps to 0 when there are none.
  const Step steps[] = {{0, 41, true, 0, ""},   {0, 0, false, 41, ""},   {0, 20, true, 21, ""},
                        {0, 21, true, 22, ""},  {3, 41, true, 42, "01"}, {3, 44, true, 0, ""},
                        {3, 0, false, 44, "03"}, {3, 43, false, 42, "01"}, {3, 43, true, 44, "03"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.userMaps) + " user maps, from " + std::to_string(s.from));
    Menu m([&](core::GameManager& gm) {
      // Written inside the callback, so the files are there before the menu's start hooks run.
      writeUserMaps(s.userMaps ? std::vector<std::string>{"01", "02", "03"} : std::vector<std::string>{});
      gm.map = s.from;
      gm.TypePl = {0, 1, -1, -1};
    });
    m.tapMode(kVersus);
    m.tap(s.plus ? ms::kMapPlusButton : ms::kMapMinusButton);
    EXPECT_EQ(m.menu()->mapBattle, s.to);
    EXPECT_EQ(m.menu()->MapEdit[0]->text, s.label);
    if (s.to <= 41) {
      EXPECT_TRUE(m.shown("Map" + std::to_string(s.to)));
      EXPECT_FALSE(m.shown("Map" + std::to_string(s.from)));
    } else {
      EXPECT_FALSE(m.shown("Map41"));  // a user map is shown by its name only
      EXPECT_FLOAT_EQ(m.menu()->MapEdit[0]->fontSize, 65.0f);
    }
  }
}

TEST(MenuMaps, SurvivalArrowsToggleTheTwoGrounds) {
  Menu m;
  m.tapMode(kSurvival);
  EXPECT_EQ(m.menu()->mapSurvival, -1);
  EXPECT_TRUE(m.shown("Map-1"));
  m.tap(ms::kMapPlusButton);
  EXPECT_EQ(m.menu()->mapSurvival, -2);
  EXPECT_TRUE(m.shown("Map-2"));
  EXPECT_FALSE(m.shown("Map-1"));
  m.tap(ms::kMapPlusButton);
  EXPECT_EQ(m.menu()->mapSurvival, -1);
  // With only two grounds both arrows do the same thing: minus from -1 gives -2, just as plus
  // does.
  m.tap(ms::kMapMinusButton);
  EXPECT_EQ(m.menu()->mapSurvival, -2);
  m.tap(ms::kMapMinusButton);
  EXPECT_EQ(m.menu()->mapSurvival, -1);
  EXPECT_EQ(m.menu()->MapEdit[0]->text, menus::settings::kMapNamePlaceholder);
}

// Every map record is shown exactly when its number is chosen, two records of one number alike.
TEST(MenuMaps, PreviewsWithTheChosenNumberShow) {
  Menu m;
  m.tapMode(kVersus);
  menus::MenuManager& menu = *m.menu();
  ASSERT_EQ(menu.mapPreviews.size(), 44u);  // 0 to 41 and both survival grounds
  // Two records now carry number 7 and none carries 8. SetMap(7) has to switch on both, so a
  // search that stopped at the first match would count 1.
  menu.mapPreviews[8]->MapNum = 7;
  menu.SetMap(7);
  int shown = 0;
  for (auto& p : menu.mapPreviews) shown += p->object().activeSelf();
  EXPECT_EQ(shown, 2);
  // No record has number 60, so every preview goes dark, as happens when a user map is chosen.
  menu.SetMap(60);
  shown = 0;
  for (auto& p : menu.mapPreviews) shown += p->object().activeSelf();
  EXPECT_EQ(shown, 0);
}

TEST(MenuMaps, NameFontSizeRule) {
  struct Row {
    std::string name;
    int size;
  };
  // The size is 130 divided by the name's length, rounded down: 130 / 2 = 65 and 130 / 3 = 43.
  // From 131 characters on it reaches 0.
  const Row rows[] = {{"01", 65}, {"abc", 43}, {"a", 130}, {std::string(131, 'x'), 0}, {"", 0}};
  for (const Row& r : rows) EXPECT_EQ(menus::MenuManager::mapNameFontSize(r.name), r.size) << r.name.size();
}

// ---- The editor button

TEST(MenuEditor, EditorButtonOpensSceneTwoWhenItExists) {
  {
    // A world with the menu alone: the button keeps the player in the menu.
    ::setenv("LANGUAGE", "en_US", 1);
    // Built by hand because Menu registers every scene, and this case needs a world where the
    // editor's scene cannot be found.
    test_support::Harness h;
    scenes::menu::registerMenuScene(h.world());
    h.loadScene(ms::kSceneNumber);
    // One second of frames, as the fixture runs, because touches are not taken before 0.7 s.
    h.frames(50, kFrame);
    h.input().script().tap(1, h.world().find(ms::kEditorButton)->getComponent<platform::RectTransform>()->screenCenter());
    h.frames(5, kFrame);
    EXPECT_EQ(h.world().sceneNumber(), 0);
    EXPECT_NE(core::GameManager::instance->Mode, -1);
    // These instances are static and outlive the harness, so they are cleared by hand here, as
    // ~Menu does, before the next Menu is made.
    core::GameManager::instance.reset();
    core::AdManager::Instance.reset();
  }
  Menu m;
  // A changed colour shows that the button saves the menu's settings before it leaves for the
  // editor.
  m.menu()->color_1 = "FFFFFFFFFFF";
  m.tap(ms::kEditorButton);
  EXPECT_EQ(m.h.world().sceneNumber(), core::settings::kEditorSceneNumber);
  EXPECT_EQ(m.gm()->Mode, -1);
  EXPECT_FALSE(m.gm()->Survival);
  EXPECT_EQ(core::GameManager::preferences().getString(core::settings::kKeyColor[0], ""), "FFFFFFFFFFF");
}

}  // namespace
