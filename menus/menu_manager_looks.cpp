// MenuManager: colour codes on the previews and the colour icons, outlines, the one-colour
// buttons, the weapon name label, the accessory choice and the pictures of the health-bar and
// same-random-weapon options.
#include <string>

#include "core/fighter/articulation.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "weapons/weapon_table.hpp"

namespace menus {

namespace s = settings;
using platform::Color;

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr char kBlackSymbol = 'F';

// Symbols are case-sensitive: 'a' is {0, 0.5, 1} while 'A' is pure blue.
struct SymbolColor {
  char symbol;
  Color color;
};

// The menu's colour table; any other character is white.
constexpr SymbolColor kSymbolColors[] = {
    {'0', {0.4528f, 0.1728f, 0.0f, 1.0f}}, {'1', {0.7f, 0.0f, 0.0f, 1.0f}},
    {'2', {1.0f, 0.0f, 0.0f, 1.0f}},       {'3', {1.0f, 0.384f, 0.0f, 1.0f}},
    {'4', {1.0f, 0.7f, 0.0f, 1.0f}},       {'5', {1.0f, 1.0f, 0.0f, 1.0f}},
    {'6', {0.5f, 1.0f, 0.5f, 1.0f}},       {'7', {0.0f, 1.0f, 0.0f, 1.0f}},
    {'8', {0.0f, 0.5283f, 0.0f, 1.0f}},    {'9', {0.0f, 1.0f, 1.0f, 1.0f}},
    {'A', {0.0f, 0.0f, 1.0f, 1.0f}},       {'B', {0.5f, 0.0f, 1.0f, 1.0f}},
    {'C', {1.0f, 0.0f, 1.0f, 1.0f}},       {'D', {1.0f, 0.6557f, 0.45754f, 1.0f}},
    {'E', {0.8f, 0.8f, 0.8f, 1.0f}},       {'F', {0.0f, 0.0f, 0.0f, 1.0f}},
    {'a', {0.0f, 0.5f, 1.0f, 1.0f}},       {'b', {0.1f, 0.2f, 0.5f, 1.0f}},
    {'c', {0.5f, 0.0f, 0.5f, 1.0f}},       {'d', {1.0f, 0.514151f, 1.0f, 1.0f}},
    {'e', {1.0f, 1.0f, 1.0f, 1.0f}},       {'f', {0.368f, 0.368f, 0.368f, 1.0f}},
};

struct FontRow {
  int weapon;
  int size;
};
// Weapons with a label size of their own: 9 gets 17, while a number without a row, such as 1, gets
// kWeaponNameFontDefault.
constexpr FontRow kWeaponFontSizes[] = {{8, 23},  {16, 23}, {9, 17},  {10, 24}, {31, 24}, {36, 24}, {18, 20},
                                        {25, 20}, {23, 28}, {29, 25}, {30, 25}, {32, 21}};

// The outline of a preview: every sprite under the outline object.
void colourOutline(const MenuManager::ObjectRef& outline, Color color) {
  if (!outline) return;
  for (platform::Sprite* sp : outline->getComponentsInChildren<platform::Sprite>(true)) sp->color = color;
}

// Switches the sprites and not the object, so the outline's BoxCollider, which setAllColor
// governs, keeps its state while the outline is hidden.
void switchOutline(const MenuManager::ObjectRef& outline, bool on) {
  if (!outline) return;
  for (platform::Sprite* sp : outline->getComponentsInChildren<platform::Sprite>(true)) sp->setEnabled(on);
}

// Slots 0 and 2 are drawn on the left, 1 and 3 on the right.
bool leftSide(int slot) { return slot % 2 == 0; }

}  // namespace

// Out-of-range slots are clamped, so -1 gives outline1 and 7 gives outline4. The result is a
// reference: assigning to it changes the member itself.
int& MenuManager::outlineOf(int slot) {
  int* outlines[4] = {&outline1, &outline2, &outline3, &outline4};
  return *outlines[slot < 0 ? 0 : slot > 3 ? 3 : slot];
}

Color MenuManager::symbolColor(char symbol) {
  for (const SymbolColor& row : kSymbolColors)
    if (row.symbol == symbol) return row.color;
  return kWhite;
}

// More than a lookup: in one-colour mode it also rewrites the slot's outline value and recolours
// the outline. InitImages calls it once per painted symbol, so the last symbol painted decides the
// outline.
Color MenuManager::AssignALLColor(char symbol, int slot) {
  const Color color = symbolColor(symbol);
  if (!ini && slot >= 0 && slot <= 3 && selectObject && selectObject->colorAll(slot)) {
    // One colour for the whole fighter: a black fighter with an outline gets a white one.
    int& outline = outlineOf(slot);
    const ObjectRef& sprite = leftSide(slot) ? outlineBleu : outlineRouge;
    // Keeps the outline visible against the body: 'F' with outline 1 becomes 2, white, and '2'
    // with outline 2 becomes 1, black. 'F' with outline 0 takes the other branch and becomes 1.
    // Only value and colour change here; whether the sprites are shown is left to Outlined and
    // SetOutline.
    if (symbol == kBlackSymbol && outline != 0) {
      outline = 2;
      colourOutline(sprite, kWhite);
    } else {
      outline = 1;
      colourOutline(sprite, kBlack);
    }
    // Has to come after colourOutline, because it copies the colour from the outline's own sprite.
    outlineAccessoryPreview(leftSide(slot));
  }
  return {color.r, color.g, color.b, 1.0f};
}

// Repaints the previews of the current page from their colour codes. The Only flags narrow one
// call to chosen slots: with OnlyAll cleared and OnlyRed set, page 0 repaints slot 1 alone. A flag
// belonging to the other page paints nothing.
void MenuManager::InitImages() {
  auto paint = [this](std::vector<SpriteRef>& sprites, const std::string& code, int slot) {
    // Stops at the shorter of the two, so sprites beyond the end of the code keep their colour.
    for (std::size_t i = 0; i < code.size() && i < sprites.size(); ++i)
      if (sprites[i]) sprites[i]->color = AssignALLColor(code[i], slot);
    // Runs after the loop so that the source sprite already has its new colour; it replaces
    // whatever the loop gave the mirrored one.
    if (sprites.size() > s::kMirroredSprite && sprites[s::kMirroredSprite] && sprites[s::kMirroredSource])
      sprites[s::kMirroredSprite]->color = sprites[s::kMirroredSource]->color;
  };
  if (Page == 0) {
    if (OnlyRed || OnlyAll) paint(spritePerso2, color_2, 1);
    if (OnlyBlue || OnlyAll) paint(spritePerso1, color_1, 0);
  } else {
    if (OnlyGreen || OnlyAll) paint(spritePerso1, color_3, 2);
    if (OnlyPurple || OnlyAll) paint(spritePerso2, color_4, 3);
  }
  // The flags hold for one call only, so the next call covers both sides unless a caller narrows
  // it again.
  OnlyAll = true;
  OnlyBlue = OnlyRed = OnlyGreen = OnlyPurple = false;
}

void MenuManager::setcolorIcon(char symbol, int slot) {
  if (slot < 0 || slot > 3) return;
  const Color c = symbolColor(symbol);
  SpriteRef& icon = leftSide(slot) ? IconButton : Icon2Button;
  SpriteRef& iconShade = leftSide(slot) ? IconButtons : Icon2Buttons;
  if (icon) icon->color = {c.r, c.g, c.b, 1.0f};
  // The second icon keeps its own alpha, so its transparency survives the colour change.
  if (iconShade) iconShade->color = {c.r, c.g, c.b, iconShade->color.a};
}

// Applies the stored outline value in full, visibility and colour. Both slots of a side share one
// outline object, so the last slot applied is the one seen.
void MenuManager::Outlined(int slot) {
  if (slot < 0 || slot > 3) return;
  const ObjectRef& sprite = leftSide(slot) ? outlineBleu : outlineRouge;
  switch (outlineOf(slot)) {
    case 2:
      switchOutline(sprite, true);
      colourOutline(sprite, kWhite);
      break;
    case 1:
      switchOutline(sprite, true);
      colourOutline(sprite, kBlack);
      break;
    case 0:
      switchOutline(sprite, false);
      break;
    default:  // not an outline value: left as it is
      break;
  }
  outlineAccessoryPreview(leftSide(slot));
}

// Changes visibility only. After a change from 1 to 2 the old colour would remain, so Outlined is
// the one to call when the colour must follow.
void MenuManager::SetOutline(int slot) {
  if (slot < 0 || slot > 3) return;
  switchOutline(leftSide(slot) ? outlineBleu : outlineRouge, outlineOf(slot) != 0);
  outlineAccessoryPreview(leftSide(slot));
}

void MenuManager::outlineAccessoryPreview(bool left) {
  const ObjectRef& outline = left ? outlineBleu : outlineRouge;
  MenuSelect* pick = selectObject.get();
  platform::SceneObject* head = pick ? (left ? pick->tete1 : pick->tete2).get() : nullptr;
  // One sprite can stand for the whole outline because colourOutline and switchOutline treat all
  // its sprites alike.
  const platform::Sprite* shown = outline ? outline->getComponentInChildren<platform::Sprite>(true) : nullptr;
  if (!head || !shown) return;
  // Only sprites on an object that carries an Articulation are taken as rims; other sprites under
  // the head keep their colours.
  for (core::Articulation* rims : head->getComponentsInChildren<core::Articulation>(true))
    for (platform::Sprite* rim : rims->object().getComponents<platform::Sprite>()) {
      rim->color = shown->color;
      rim->setEnabled(shown->enabled());
    }
}

void MenuManager::SetAllColor1() { setAllColor(0); }
void MenuManager::SetAllColor2() { setAllColor(1); }
void MenuManager::SetAllColor3() { setAllColor(2); }
void MenuManager::SetAllColor4() { setAllColor(3); }

// One colour for the whole fighter dims the side's one-colour buttons and lets its outline be
// touched.
void MenuManager::setAllColor(int slot) {
  // Without a picker this is false: the buttons get full alpha and the outline's collider is
  // switched off.
  const bool all = selectObject && selectObject->colorAll(slot);
  for (SpriteRef& button : leftSide(slot) ? AllColorButton1 : AllColorButton2)
    if (button) button->color.a = all ? 0.5f : 1.0f;
  const ObjectRef& outline = leftSide(slot) ? outlineBleu : outlineRouge;
  if (outline)
    if (auto* box = outline->getComponent<platform::BoxCollider>()) box->setEnabled(all);
}

int MenuManager::weaponFontSize(int weapon) {
  for (const FontRow& row : kWeaponFontSizes)
    if (row.weapon == weapon) return row.size;
  return s::kWeaponNameFontDefault;
}

std::string_view MenuManager::weaponName(int weapon) {
  // Tested before the table, since 0 means a random choice. A number for which the table has no
  // entry gets the fallback name.
  if (weapon == 0) return s::kRandomWeaponName;
  if (const weapons::WeaponEntry* entry = weapons::weaponEntry(weapon)) return entry->name;
  return s::kUnknownWeaponName;
}

void MenuManager::SetWeapon(int slot, int weapon) {
  if (slot < 0 || slot > 3) return;
  if (TextRef& label = leftSide(slot) ? WeaponBlueText : WeaponRedText) {
    label->text = std::string(weaponName(weapon));
    label->fontSize = static_cast<float>(weaponFontSize(weapon));
  }
  // Stored before the delayed setRandButton, which counts the random weapons from the store.
  if (core::GameManager* gm = store()) gm->weaponOf(slot) = weapon;
  // Both labels return to white, not just the one whose weapon changed.
  for (TextRef* label : {&WeaponBlueText, &WeaponRedText})
    if (*label) (*label)->color = kWhite;
  invoke(s::kInvokeSetRandButton, s::kSetRandButtonDelay, &MenuManager::setRandButton);
}

void MenuManager::SetSkin(int slot, int accessory) {
  if (slot < 0 || slot > 3) return;
  if (core::GameManager* gm = store()) gm->accessoryOf(slot) = accessory;
}

// `on` only selects the picture. Outside survival BarreDeVie is not written here, so setting the
// option itself is up to the caller.
void MenuManager::SetHealthBar(bool on) {
  if (CoeurActive) CoeurActive->setActive(on);
  if (CoeurDesactive) CoeurDesactive->setActive(!on);
  core::GameManager* gm = store();
  if (gm && gm->Survival) {
    BarreDeVie = true;  // survival is always played with health bars
    if (CoeurBouton) CoeurBouton->setActive(false);
  }
}

void MenuManager::SetRandomSameWeapon(bool on) {
  if (!RandSameAffichage.empty() && RandSameAffichage[0]) RandSameAffichage[0]->setActive(on);
  if (RandSameAffichage.size() > 1 && RandSameAffichage[1]) RandSameAffichage[1]->setActive(!on);
}

// Offers the same-random-weapon option only in modes 1 and 2 and only when no present slot has a
// fixed weapon. With three slots present and weapons 0, 0 and 5, present is 3 and random 2, so the
// button is hidden.
void MenuManager::setRandButton() {
  core::GameManager* gm = store();
  if (!gm) return;
  int present = 0, random = 0;
  for (int slot = 0; slot < 4; ++slot) {
    // Type -1 marks an absent slot; its weapon must not count, or a leftover choice there would
    // block the option.
    if (gm->TypePl[static_cast<std::size_t>(slot)] == -1) continue;
    ++present;
    if (gm->weaponOf(slot) == 0) ++random;
  }
  if (present == random && (gm->Mode == 1 || gm->Mode == 2)) {
    if (RandSameButton) RandSameButton->setActive(true);
    SetRandomSameWeapon(gm->RandomSameWeapon);
  } else {
    if (RandSameButton) RandSameButton->setActive(false);
    // The choice is cleared in the store as well, so it shows as off when the button next appears.
    gm->RandomSameWeapon = false;
    SetRandomSameWeapon(false);
  }
}

}  // namespace menus
