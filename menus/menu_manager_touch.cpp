// MenuManager: the touch objects of the set-up page. Most of its controls are scene objects with
// 2D colliders, told apart by their object names: the four picker buttons of each side, the
// option toggles, the outlines and four links. Every name is compared, in the table's order, so
// an object matching one row is still compared with the rows after it.
#include <string>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/touch_hit.hpp"
#include "menus/unlockables.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/dropdown.hpp"

namespace menus {

namespace s = settings;
namespace t = settings::touch;

namespace {

void setShown(const MenuManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

constexpr int kColours = 0, kWeapons = 1, kSkins = 2;

}  // namespace

void MenuManager::handleMenuTouch(platform::Vec3 screen) {
  platform::Collider* hit = colliderUnderTouch(world(), {screen.x, screen.y});
  if (hit) {
    const std::string name = hit->object().name;  // the actions may rename nothing, but keep a copy
    core::GameManager* gm = store();
    if (name == t::kWeaponRight) {
      if (unlocks) unlocks->SetWeaponLocksDroite();
      openPicker(true, kWeapons);
      playEffect(ButtonPress2);
    }
    if (name == t::kColorRight) {
      touchColourButton(true);
      playEffect(ButtonPress2);
    }
    if (name == t::kSkinRight) {
      if (unlocks) unlocks->SetSkinLocksDroite();
      openPicker(true, kSkins);
      playEffect(ButtonPress2);
    }
    if (name == t::kWeaponLeft) {
      if (unlocks) unlocks->SetWeaponLocksGauche();
      openPicker(false, kWeapons);
      playEffect(ButtonPress2);
    }
    if (name == t::kColorLeft) {
      touchColourButton(false);
      playEffect(ButtonPress2);
    }
    if (name == t::kSkinLeft) {
      if (unlocks) unlocks->SetSkinLocksGauche();
      openPicker(false, kSkins);
      playEffect(ButtonPress2);
    }
    if (name == t::kPartRight) {
      touchPartButton(true);
      playEffect(ButtonPress2);
    }
    if (name == t::kPartLeft) {
      touchPartButton(false);
      playEffect(ButtonPress2);
    }
    if (name == t::kHealthOn || name == t::kHealthOff) {
      debounce();
      playEffect(clickSound1);
      BarreDeVie = !BarreDeVie;
      SetHealthBar(BarreDeVie);
    }
    if (name == t::kVideoLink) {
      openLink(s::kYoutubeLink);
      playEffect(ButtonPress1);
    }
    if (name == t::kMicroblogLink) {
      openLink(s::kTwitterLink);
      playEffect(ButtonPress1);
    }
    if (name == t::kPhotoLink) {
      openLink(s::kInstagramLink);
      playEffect(ButtonPress1);
    }
    if (name == t::kOutlineLeft) {
      touchOutline(false);
      playEffect(ButtonPress6);
    }
    if (name == t::kOutlineRight) {
      touchOutline(true);
      playEffect(ButtonPress6);
    }
    if (name == t::kRandSame && gm) {
      playEffect(clickSound1);
      gm->RandomSameWeapon = !gm->RandomSameWeapon;
      SetRandomSameWeapon(gm->RandomSameWeapon);
      playEffect(ButtonPress6);
    }
    if (name == t::kLeftUser) {
      playEffect(clickSound1);
      LeftUser = !LeftUser;
      SetLeftOption(LeftUser);
      playEffect(ButtonPress6);
    }
    if (name == t::kFourthLink) {
      openLink(s::kFourthLinkAddress);
      playEffect(ButtonPress1);
    }
  }
  if (menuTouch) menuTouch(screen);
}

void MenuManager::openPicker(bool right, int kind) {
  MenuSelect* pick = selectObject.get();
  if (pick) (right ? pick->SelectionType : pick->SelectionType1) = kind;
  setShown(right ? Items : Items1, true);
  setShown(right ? PLayer2Selection : PLayer1Selection, false);
  const ObjectRef* buttons[4] = {right ? &Color2Button : &Color1Button, right ? &Weapon2Button : &Weapon1Button,
                                 right ? &Skin2Button : &Skin1Button, right ? &Part2Button : &Part1Button};
  for (const ObjectRef* b : buttons) setShown(*b, false);
  setShown(Parameter, false);
  const std::size_t holder = right ? 1 : 0;
  if (Dropdowns.size() > holder) setShown(Dropdowns[holder], false);
  setShown(home, false);
  // The entries are looked up by tag until the list holds them all.
  auto fill = [this](Objects& entries, std::string_view tag, bool on) {
    if (entries.size() < s::kEntryListFull) {
      entries.clear();
      for (platform::SceneObject* o : world().findAllWithTag(tag)) entries.push_back(o->ref());
    }
    for (const ObjectRef& e : entries) setShown(e, on);
  };
  fill(right ? weaponR : weaponB, right ? s::kTagWeaponEntryRight : s::kTagWeaponEntryLeft, kind == kWeapons);
  fill(right ? skinR : skinB, right ? s::kTagSkinEntryRight : s::kTagSkinEntryLeft, kind == kSkins);
  setShown(MapModeSelection, false);
  setShown(MapModeSelection_2, false);
  const std::size_t random = right ? 1 : 0;
  if (randomOption.size() > random) setShown(randomOption[random], kind == kWeapons);
}

// One colour for the whole fighter of the side's slot, then its colour list.
void MenuManager::touchColourButton(bool right) {
  const int slot = (right ? 1 : 0) + (Page == 1 ? 2 : 0);
  bool all = false;
  if (MenuSelect* pick = selectObject.get()) {
    pick->colorAll(slot) = true;
    all = true;
  }
  for (SpriteRef& button : right ? AllColorButton2 : AllColorButton1)
    if (button) button->color.a = 0.5f;
  openPicker(right, kColours);
  const ObjectRef& outline = right ? outlineRouge : outlineBleu;
  if (outline)
    if (auto* box = outline->getComponent<platform::BoxCollider>()) box->setEnabled(all);
}

// The brush: the colour list, and the side's slot out of one-colour mode.
void MenuManager::touchPartButton(bool right) {
  openPicker(right, kColours);
  const int slot = (right ? 1 : 0) + (Page == 1 ? 2 : 0);
  if (MenuSelect* pick = selectObject.get()) pick->colorAll(slot) = false;
  setAllColor(slot);
}

// Outline on or off, unless the side's dropdown list is open over it.
void MenuManager::touchOutline(bool right) {
  const platform::Ref<platform::Dropdown>& dropdown = right ? DropDownDroite : DropDownGauche;
  if (dropdown && dropdown->isExpanded()) return;
  playEffect(clickSound1);
  const int slot = (right ? 1 : 0) + (Page == 1 ? 2 : 0);
  int& outline = outlineOf(slot);
  outline = outline == 0 ? 1 : 0;
  SetOutline(slot);
}

}  // namespace menus
