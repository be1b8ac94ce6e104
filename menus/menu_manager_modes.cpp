// MenuManager: the six mode buttons, the editor button, the slot dropdowns, the team buttons, the
// page switch and the add-player buttons.
#include <algorithm>

#include "core/ads/ad_manager.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace menus {

namespace s = settings;

namespace {

// Puts the fight set-up on screen and in the store as the player picks a mode, a player type or a
// team. Each mode button hands a ModeRow to runModeButton, which returns to page 0, writes the
// slot defaults unless told to keep them, and sets the dropdowns; a dropdown change goes through
// typeChanged to one slot. Four slots are shown two at a time, 0 and 1 on page 0, 2 and 3 on page
// 1, so Page must be right before a dropdown or team button is set. SwitchPlayer flips the page
// and redraws both sides.
constexpr int kAbsent = -1;
constexpr int kHuman = 0;
constexpr int kFirstComputer = 1;
// Side numbers, not slot numbers: on page 1 a slot is the side plus 2, so the right side there is
// slot 3.
constexpr std::size_t kLeft = 0, kRight = 1;

bool isComputer(int code) { return code >= 1 && code <= 3; }

void show(const MenuManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

void showAll(const MenuManager::Objects& list, bool on) {
  for (const MenuManager::ObjectRef& o : list) show(o, on);
}

void showEntry(const MenuManager::Objects& list, std::size_t i, bool on) {
  if (i < list.size()) show(list[i], on);
}

}  // namespace

// What differs between the six mode buttons.
struct MenuManager::ModeRow {
  int mode;
  int levelGate;          // 0: none
  bool hidesOptionsFirst; // modes 3 to 6 hide the options panel before any test
  bool teamChoosers;
  bool secondPanel;       // MapModeSelection_2
  bool leftUserButton;
  bool pageSwitch;        // SwitckStick
};

namespace {

// These numbers are also stored in gm->Mode, and returnParam tests them as plain 5 and 6, so a
// change here has to be made there too.
constexpr int kModeSurvival = 5;
constexpr int kModeAnime = 6;

}  // namespace

// A keep of 0 writes the mode's default slots; returnParam passes 1 to replay the button without
// losing the player's set-up.
void MenuManager::Player1Button(int keep) { runModeButton({1, 0, false, false, true, true, false}, keep); }
void MenuManager::Player2Button(int keep) { runModeButton({2, 0, false, false, true, false, false}, keep); }
void MenuManager::Player3Button(int keep) {
  runModeButton({3, s::kLevelThreePlayers, true, true, true, false, true}, keep);
}
void MenuManager::Player4Button(int keep) {
  runModeButton({4, s::kLevelFourPlayers, true, true, true, false, true}, keep);
}
void MenuManager::SurvivalButton(int keep) {
  runModeButton({kModeSurvival, 0, true, false, true, false, false}, keep);
}
void MenuManager::anime(int keep) { runModeButton({kModeAnime, 0, true, false, false, true, false}, keep); }

// The set-up stays untouched until the transition, store and level tests have passed; a refused
// press does no more than hide the options panel and play the wrong sound.
void MenuManager::runModeButton(const ModeRow& row, int keep) {
  core::GameManager* gm = store();
  if (row.hidesOptionsFirst) show(OptionPannel, false);
  if (TransitionIncoming || !gm) return;
  if (row.levelGate > 0 && gm->level < row.levelGate) {
    playEffect(wrongSound);
    return;
  }
  show(TeamOptionGauche, row.teamChoosers);
  show(TeamOptionDroite, row.teamChoosers);
  showAll(Dropdowns, true);

  // Has to come before the dropdown values are set, since typeChanged picks the slot from Page:
  // with 1 left here, a change on the left side would land in slot 2.
  Page = 0;
  // A return from page 1 leaves the computer-only lists in the dropdowns; page 0 offers a human.
  for (platform::Dropdown* d : {DropDownGauche.get(), DropDownDroite.get()})
    if (d && d->options() != playerOption) d->setOptions(playerOption);
  debounce();
  const bool survival = row.mode == kModeSurvival;
  if (survival) mapSurvival = s::kSurvivalGroundFirst;
  SetTransition();
  playEffect(ButtonPress1);

  // Set before SetMap, which reads this flag to choose between mapSurvival and mapBattle for the
  // preview.
  gm->Survival = survival;
  if (survival) {
    BarreDeVie = true;
    gm->RandomSameWeapon = false;
  }
  showAll(MainPage, false);
  show(home, true);
  show(Parameter, true);
  show(MapModeSelection, true);
  show(MapModeSelection_2, row.secondPanel);
  show(LeftUserButton, row.leftUserButton);

  SetHealthBar(BarreDeVie);
  SetMap(mapBattle);

  show(AiLevelButton, false);
  showAll(SoundButton, false);
  // Outside the keep test, so mode 6 gets teams 0 and 1 even when the rest of the set-up is kept.
  if (row.mode == kModeAnime) {
    gm->TeamPl[0] = 0;
    gm->TeamPl[1] = 1;
  }
  gm->TwoPlayerSurvival = false;
  if (keep == 0) writeModeDefaults(row.mode);

  // Page 0 numbering: an absent slot (-1) selects entry 0, a human (0) entry 1 and computer code 2
  // entry 3.
  if (DropDownGauche) DropDownGauche->setValue(gm->TypePl[0] + 1);
  if (DropDownDroite) DropDownDroite->setValue(gm->TypePl[1] + 1);
  // Stored after writeModeDefaults, which compares the old mode with the new one: a second press
  // of mode 2 still finds 2 there and keeps both player types.
  gm->Mode = row.mode;

  show(SwitckStick, row.pageSwitch);
  if (row.pageSwitch) IconSwitchButton();
  showEntry(Background, 0, false);
  showEntry(Background, 1, false);
  showEntry(Background, 2, true);
  if (!row.hidesOptionsFirst) show(OptionPannel, false);
}

// The default slot set-up of a mode; the mode in force is still the previous one here.
void MenuManager::writeModeDefaults(int mode) {
  // Needs a store: runModeButton, the caller, has already returned when there is none.
  core::GameManager& gm = *store();
  auto& type = gm.TypePl;
  auto& team = gm.TeamPl;
  // A computer code already chosen is kept. In mode 1, stored types {-1, 3} become {0, 3}: the
  // absent left slot turns human and computer 3 stays.
  auto humanUnlessComputer = [](int& code) {
    if (!isComputer(code)) code = kHuman;
  };
  auto computerUnlessComputer = [](int& code) {
    if (!isComputer(code)) code = kFirstComputer;
  };
  switch (mode) {
    case 1:
      team[0] = 0;
      team[1] = 1;
      humanUnlessComputer(type[0]);
      computerUnlessComputer(type[1]);
      type[2] = type[3] = kAbsent;
      break;
    case 2:
      team[0] = 0;
      team[1] = 1;
      if (gm.Mode != 2) type[0] = type[1] = kHuman;
      type[2] = type[3] = kAbsent;
      break;
    case 3:
    case 4:
      // Types {-1, 2, -1, 3} become {0, 2, 1, -1} in mode 3 and {0, 2, 1, 3} in mode 4.
      humanUnlessComputer(type[0]);
      humanUnlessComputer(type[1]);
      computerUnlessComputer(type[2]);
      if (mode == 4)
        computerUnlessComputer(type[3]);
      else
        type[3] = kAbsent;
      break;
    case kModeSurvival:
    case kModeAnime:
      // Coming from survival the types stay as they were, so a second player set there is kept on
      // another press or on a move to mode 6.
      if (gm.Mode != kModeSurvival) {
        type = {kHuman, kAbsent, kAbsent, kAbsent};
        if (mode == kModeSurvival) team[0] = team[1] = 0;
      }
      break;
    default:
      break;
  }
}

void MenuManager::mapEdit() {
  core::GameManager* gm = store();
  if (!gm || gm->level < s::kLevelEditor) return;
  // The editor is a scene of its own; a build without it keeps the player in the menu.
  if (!world().hasScene(core::settings::kEditorSceneNumber)) {
    platform::log::warning(s::kLogNoEditorScene);
    playEffect(wrongSound);
    return;
  }
  show(OptionPannel, false);
  if (platform::random().range(0, s::kEditorAdDraws) == s::kEditorAdHit)
    if (core::AdManager* ads = core::AdManager::Instance.get()) ads->ShowVideo();
  gm->Survival = false;
  SetHealthBar(true);
  // Cleared before TransfertData, which copies it into the store and saves; cleared later, the old
  // value would be the one saved.
  LeftUser = false;
  TransfertData();
  world().loadScene(core::settings::kEditorSceneNumber);
  // No mode button uses -1, so the same-mode tests in writeModeDefaults fail until a mode is
  // picked again.
  gm->Mode = -1;
}

// Entry 0 is absent (-1) on both pages, but entry 1 is a human (0) on page 0 and computer 1 on
// page 1, whose list has no human.
int MenuManager::codeFromValue(int page, int value) {
  if (page == 0) return value - 1;
  return value == 0 ? kAbsent : value;
}

// The inverse of codeFromValue, except that a human code 0 on page 1 has no entry of its own: it
// gives 1, which reads back as computer 1.
int MenuManager::valueFromCode(int page, int code) {
  if (page == 0) return code + 1;
  return code <= kHuman ? code + 1 : code;
}

void MenuManager::onLeftTypeChanged(platform::Dropdown& dropdown) { typeChanged(kLeft, dropdown); }
void MenuManager::onRightTypeChanged(platform::Dropdown& dropdown) { typeChanged(kRight, dropdown); }

// textsNone holds two labels for each side, 0 and 1 on the left, 2 and 3 on the right; a short
// list or an empty entry is skipped.
void MenuManager::showAbsentTexts(int side, bool absent) {
  const std::string_view text = absent ? (Page == 0 ? s::kAbsentTextPage0 : s::kAbsentTextPage1) : s::kPresentText;
  for (int k = 0; k < 2; ++k) {
    const std::size_t i = static_cast<std::size_t>(side * 2 + k);
    if (i < textsNone.size() && textsNone[i]) textsNone[i]->text = std::string(text);
  }
}

// One side's player type changed: the slot it shows on this page takes the code, and the side's
// title, team buttons, absent label and panel follow.
void MenuManager::typeChanged(int side, platform::Dropdown& dropdown) {
  core::GameManager* gm = store();
  if (!gm) return;
  debounce();
  const int slot = side + (Page == 1 ? 2 : 0);
  const std::size_t si = static_cast<std::size_t>(slot);
  TextRef& title = side == 0 ? textGauche : textDroite;
  if (title) title->color = teamCol(gm->TeamPl[si]);
  setTeamButton(side, gm->TeamPl[si]);
  gm->TypePl[si] = codeFromValue(Page, dropdown.value());
  showAbsentTexts(side, gm->TypePl[si] == kAbsent);
  if (Page == 0) {
    // The single-stick option matters only for one human among slots 1 and 2.
    const int humans = (gm->TypePl[0] == kHuman) + (gm->TypePl[1] == kHuman);
    show(LeftUserButton, humans == 1);
    if (humans == 1) SetLeftOption(LeftUser);
  }
  const ObjectRef& panel = side == 0 ? PLayer1Selection : PLayer2Selection;
  // Entry 0 means absent on either page, so the weapon and colour steps are skipped. The slot
  // keeps its team number for a later return.
  if (dropdown.value() == 0) {
    side == 0 ? ActivateIconsGauche(false) : ActivateIconsDroite(false);
    show(panel, false);
    showAbsentTexts(side, true);
    return;
  }
  side == 0 ? ActivateIconsGauche(true) : ActivateIconsDroite(true);
  show(panel, true);
  SetWeapon(slot, gm->weaponOf(slot));
  if (selectObject) selectObject->colorAll(slot) = true;
  setAllColor(slot);
  ini = true;
  InitImages();
  ini = false;
  setAllColor(slot);
}

void MenuManager::setTeamButtonGauche(int team) { setTeamButton(0, team); }
void MenuManager::setTeamButtonDroite(int team) { setTeamButton(1, team); }

// Shows the team and stores it for the slot on the current page: side 1 on page 1 writes
// TeamPl[3]. A negative team dims the buttons, clears the ticks and leaves the store alone.
void MenuManager::setTeamButton(int side, int team) {
  core::GameManager* gm = store();
  auto& images = side == 0 ? imageTeamGauche : imageTeamDroite;
  const Objects& ticks = side == 0 ? TeamToggleGauche : TeamToggleDroite;
  const std::size_t t = static_cast<std::size_t>(team);
  for (auto& image : images)
    if (image) image->color.a = s::kTeamButtonDimAlpha;
  if (team >= 0 && t < images.size() && images[t]) images[t]->color.a = 1.0f;
  showAll(ticks, false);
  if (team >= 0) showEntry(ticks, t, true);
  if (gm && team >= 0 && team <= core::settings::kTeamMax)
    gm->TeamPl[static_cast<std::size_t>(side + (Page == 1 ? 2 : 0))] = team;
  TextRef& title = side == 0 ? textGauche : textDroite;
  if (title) title->color = teamCol(team);
}

platform::Color MenuManager::teamCol(int team) {
  if (team < 0 || team > 3) return s::kUnknownTeamColor;
  return s::kTeamColors[team];
}

void MenuManager::SwitchPlayer() {
  core::GameManager* gm = store();
  if (!gm) return;
  Page = (Page + 1) % 2;
  const int first = Page == 1 ? 2 : 0;  // the slot of the left side
  // The list is swapped before the value is set, because the same value means a different player
  // type on each page.
  for (platform::Dropdown* d : {DropDownGauche.get(), DropDownDroite.get()})
    if (d) d->setOptions(Page == 1 ? cpuOption : playerOption);
  // Both sides start hidden: an absent slot gets value 0 and no callback, so nothing later would
  // hide what the other page had shown.
  ActivateIconsGauche(false);
  ActivateIconsDroite(false);
  show(PLayer1Selection, false);
  show(PLayer2Selection, false);
  // Each dropdown notifies when its value is not 0, which shows the panel of a present slot.
  if (DropDownGauche) DropDownGauche->setValue(valueFromCode(Page, gm->TypePl[static_cast<std::size_t>(first)]));
  if (DropDownDroite) DropDownDroite->setValue(valueFromCode(Page, gm->TypePl[static_cast<std::size_t>(first + 1)]));
  if (selectObject) {
    MenuSelect& pick = *selectObject;
    if (Page == 1) {
      pick.InstanteSkinGreen();
      pick.InstanteSkinPurple();
      pick.InstanteWeaponGreen();
      pick.InstanteWeaponPurple();
    } else {
      pick.InstanteSkinBlue();
      pick.InstanteSkinRed();
      pick.InstanteWeaponBlue();
      pick.InstanteWeaponRed();
    }
  }
  Outlined(first);
  Outlined(first + 1);
  setAllColor(first);
  setAllColor(first + 1);
  // Repeated here for both sides because an absent slot had no callback to refresh its label and
  // team colour.
  for (int side = 0; side < 2; ++side) {
    const std::size_t slot = static_cast<std::size_t>(first + side);
    showAbsentTexts(side, gm->TypePl[slot] == kAbsent);
    setTeamButton(side, gm->TeamPl[slot]);
  }
  // Mode 3 leaves slot 3 absent, so page 1 hides the right dropdown and that side's first label;
  // page 0 brings them back.
  if (Dropdowns.size() > kRight) show(Dropdowns[kRight], Page == 0 || gm->Mode != 3);
  if (gm->Mode == 3 && textsNone.size() > 2 && textsNone[2]) textsNone[2]->object().setActive(Page == 0);
  IconSwitchButton();
  playEffect(ButtonPress3);
}

void MenuManager::ActivateIconsGauche(bool on) {
  for (const ObjectRef* o : {&Color1Button, &Skin1Button, &Weapon1Button, &Part1Button}) show(*o, on);
}

void MenuManager::ActivateIconsDroite(bool on) {
  for (const ObjectRef* o : {&Color2Button, &Skin2Button, &Weapon2Button, &Part2Button}) show(*o, on);
}

// Changes only what is on screen; the slot's type in the store is written by typeChanged.
void MenuManager::AddPlayer(int side) {
  if (side == 0) {
    show(PLayer1Selection, true);
    ActivateIconsGauche(true);
    show(addPlayerGauche, false);
  } else {
    show(PLayer2Selection, true);
    ActivateIconsDroite(true);
    show(addPlayerDroite, false);
  }
}

void MenuManager::SetLeftOption(bool on) {
  showEntry(LeftUserAffichage, 0, !on);
  showEntry(LeftUserAffichage, 1, on);
}

// During a transition no scene is asked for, yet the two-player flag is still cleared. Otherwise
// Survival is cleared before TransfertData saves the settings.
void MenuManager::homeButton() {
  playEffect(ButtonPress6);
  core::GameManager* gm = store();
  if (!TransitionIncoming) {
    show(home, false);
    show(Parameter, false);
    if (gm) gm->Survival = false;
    TransfertData();
    world().loadScene(core::settings::kMenuSceneNumber);
  }
  if (gm) gm->TwoPlayerSurvival = false;
}

void MenuManager::IconSwitchButton() {
  showEntry(IconSwitch, 0, Page == 0);
  showEntry(IconSwitch, 1, Page == 1);
}

}  // namespace menus
