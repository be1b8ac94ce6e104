/*
 * Keeps the unlock flags of weapons and accessories, buys items with coins and redraws the locks
 * of two scrolling lists. CalcStart has to run first, since it fills the flag arrays that buying,
 * drawing and saving work on. commitPurchase spends the coins and sets the flag; AchatWeapon or
 * AchatSkin then redraws the list on screen. The coins in memory belong to the store reached
 * through menuManag, and set, set2 and keepScroll hold the scroll positions while the lists
 * change.
 */
#include "menus/unlockables.hpp"

#include <cstddef>
#include <string>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/unlock_shade.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"
#include "platform/ui/scroll_view.hpp"

namespace menus {

namespace s = settings;

namespace {

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// With count 4 and unlockedUpTo 1 the defaults are open, open, locked, locked; an unlockedUpTo of
// -1 opens none. A negative count is taken as 0.
std::vector<bool> loadFlags(std::string_view key, int count, int unlockedUpTo) {
  const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
  std::vector<bool> defaults(n);
  for (std::size_t i = 0; i < n; ++i) defaults[i] = static_cast<int>(i) <= unlockedUpTo;
  std::vector<bool> flags = core::GameManager::saveGame().loadBoolArray(key, defaults);
  // Items added after the array was first stored start locked, whatever the default says.
  if (flags.size() < n) flags.resize(n, false);
  return flags;
}

bool validIndex(const std::vector<bool>& flags, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size();
}

// An item without a price entry costs 0, so its label reads 0 and takes the affordable colour even
// with no coins.
int priceAt(const std::vector<int>& prices, std::size_t i) { return i < prices.size() ? prices[i] : 0; }

}  // namespace

void Unlockables::CalcStart() {
  weapon = loadFlags(core::settings::kKeyWeaponUnlocks, numWeapon, unlockedWeapon);
  skin = loadFlags(core::settings::kKeyAccessoryUnlocks, numWeapon, unlockedSkin);
  // Must follow both loads: it sets its flag in the loaded arrays, and loading afterwards would
  // replace them.
  finishInterruptedPurchase();
}

void Unlockables::SaveWeapon() { saveFlags(s::kPurchaseWeapon); }

void Unlockables::SaveSkin() { saveFlags(s::kPurchaseSkin); }

// ---- Purchases

bool Unlockables::commitPurchase(int kind, int index, int price) {
  core::GameManager* gm = menuManag ? menuManag->Gmanaj.get() : nullptr;
  std::vector<bool>& flags = kind == s::kPurchaseSkin ? skin : weapon;
  // Every refusal comes before the first write, so nothing needs undoing here. Coins equal to the
  // price are enough.
  if (!gm || !validIndex(flags, index) || gm->coins < price) return false;
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  const int before = gm->coins;
  // One write: the coins spent and what they bought.
  prefs.setInt(core::settings::kKeyCoins, before - price);
  prefs.setInt(s::kKeyPurchaseKind, kind);
  prefs.setInt(s::kKeyPurchaseIndex, index);
  // When the save fails, the old coins go back and the record is dropped, so that a later save of
  // the same store cannot write out a charge for a purchase that was refused.
  if (!prefs.save()) {
    prefs.setInt(core::settings::kKeyCoins, before);
    prefs.deleteKey(s::kKeyPurchaseKind);
    prefs.deleteKey(s::kKeyPurchaseIndex);
    return false;
  }
  // Memory changes only after the save succeeded: 100 coins and a price of 30 now leave 70 both
  // here and in the preferences.
  gm->coins = before - price;
  flags[static_cast<std::size_t>(index)] = true;
  // A flag that could not be stored keeps its record, so the next start stores it again.
  if (saveFlags(kind)) clearPurchaseRecord();
  return true;
}

// Any kind other than kPurchaseSkin selects the weapons, so finishInterruptedPurchase checks a
// kind read from storage before calling this.
bool Unlockables::saveFlags(int kind) {
  return core::GameManager::saveGame().saveBoolArray(
      kind == s::kPurchaseSkin ? core::settings::kKeyAccessoryUnlocks : core::settings::kKeyWeaponUnlocks,
      kind == s::kPurchaseSkin ? skin : weapon);
}

// Call this only once the flags are stored, since the record is what lets the next start complete
// the purchase. If this save fails, a record left behind is merely completed once more.
void Unlockables::clearPurchaseRecord() {
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  prefs.deleteKey(s::kKeyPurchaseKind);
  prefs.deleteKey(s::kKeyPurchaseIndex);
  prefs.save();
}

// The coins of a recorded purchase are spent: the flag it bought is set and stored (a second
// time when the kill came after the flags were written; setting a set flag changes nothing).
void Unlockables::finishInterruptedPurchase() {
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  if (!prefs.hasKey(s::kKeyPurchaseKind)) return;
  const int kind = prefs.getInt(s::kKeyPurchaseKind, 0);
  // The default of -1 makes a record without an index fail validIndex.
  const int index = prefs.getInt(s::kKeyPurchaseIndex, -1);
  std::vector<bool>& flags = kind == s::kPurchaseSkin ? skin : weapon;
  if ((kind == s::kPurchaseWeapon || kind == s::kPurchaseSkin) && validIndex(flags, index)) {
    flags[static_cast<std::size_t>(index)] = true;
    if (!saveFlags(kind)) return;  // tried again at the next start
    platform::log::info(s::kLogPurchaseFinished, index);
  }
  // Also reached when the kind is unknown or the index is out of range, so an unusable record does
  // not come back at each start.
  clearPurchaseRecord();
}

// ---- Lock icons

void Unlockables::SetWeaponLocksGauche() { drawLocks(iconGauche, weapon, priceWeapon, false); }
void Unlockables::SetWeaponLocksDroite() { drawLocks(iconDroite, weapon, priceWeapon, false); }
void Unlockables::SetSkinLocksGauche() { drawLocks(iconSkinGauche, skin, priceSkin, true); }
void Unlockables::SetSkinLocksDroite() { drawLocks(iconSkinDroite, skin, priceSkin, true); }

// Clones LockIcon under the parent of each locked item's picture, fills in the price and switches
// the clone on. It removes no earlier locks: purchaseDone hides the list first, which makes
// UnlockShade destroy them. An open weapon's picture is set to white, while an open accessory's is
// left alone.
void Unlockables::drawLocks(const std::vector<SpriteRef>& icons, const std::vector<bool>& flags,
                            const std::vector<int>& prices, bool accessories) {
  core::GameManager* gm = menuManag ? menuManag->Gmanaj.get() : nullptr;
  // Without a store the coins count as 0, so every item with a price above 0 is shown as too dear.
  const int coins = gm ? gm->coins : 0;
  // Icons past the end of the flags have nothing to lock.
  for (std::size_t i = 0; i < icons.size() && i < flags.size(); ++i) {
    platform::Sprite* icon = icons[i].get();
    if (!icon) continue;
    if (accessories && (i == 0 || flags[i])) continue;  // accessory 1 is none: never for sale
    if (!accessories && flags[i]) {
      icon->color = kWhite;
      continue;
    }
    platform::Transform* parent = icon->object().transform().parent();
    if (!LockIcon || !parent) continue;
    platform::SceneObject* lock = world().instantiateUnder(*LockIcon, &parent->object());
    lock->transform().setLocalPosition(s::kLockIconPosition);
    lock->transform().setLocalScale(s::kLockIconScale);
    if (auto* shade = lock->getComponent<UnlockShade>()) {
      if (platform::Renderable* r = shade->mRend[0].get()) r->sortingOrder = s::kLockIconOrder;
      if (platform::TextMesh* price = shade->tMesh[0].get()) {
        const int cost = priceAt(prices, i);
        price->text = std::to_string(cost);
        // With a cost of 30, 29 coins pick entry 0 and 30 coins pick entry 1.
        price->color = coins < cost ? colTextLocked[0] : colTextLocked[1];
      }
    }
    // Switched on last, because UnlockShade copies the lock's drawing order and price text as it
    // is enabled.
    lock->setActive(true);
  }
}

// ---- After a purchase

void Unlockables::AchatWeapon(int side, bool refreshOther) { purchaseDone(side, refreshOther, false); }
void Unlockables::AchatSkin(int side, bool refreshOther) { purchaseDone(side, refreshOther, true); }

// Saves the flags, redraws the list of the side where the purchase was made, then refreshes the
// other list if asked and if it is visible.
void Unlockables::purchaseDone(int side, bool refreshOther, bool accessories) {
  if (accessories)
    SaveSkin();
  else
    SaveWeapon();
  MenuManager* menu = menuManag.get();
  // The flags are already written at this point, so a missing menu or an unknown side skips only
  // the redraw.
  if (!menu || (side != 0 && side != 1)) return;
  const bool right = side == 1;
  platform::ScrollView* scroll = right ? ItemDroiteScrollRect.get() : ItemGaucheScrollRect.get();
  // Read before the list is hidden and rebuilt, so that set or set2 can restore it below.
  if (scroll) (right ? posY1 : posY0) = scroll->verticalNormalizedPosition();
  // Hiding the list clears its old lock icons before the new set is shown.
  MenuManager::ObjectRef& list = right ? menu->Items : menu->Items1;
  if (list) list->setActive(false);
  if (right)
    accessories ? SetSkinLocksDroite() : SetWeaponLocksDroite();
  else
    accessories ? SetSkinLocksGauche() : SetWeaponLocksGauche();
  if (list) list->setActive(true);
  right ? set2() : set();

  // The other list's prices are coloured by the coins left.
  MenuManager::ObjectRef& other = right ? menu->Items1 : menu->Items;
  MenuSelect* pick = menu->selectObject.get();
  if (!refreshOther || !pick || !other || !other->activeInHierarchy()) return;
  const int otherSide = right ? 0 : 1;
  // The mode belongs to the other list: after a purchase on the right, Items1 and SelectionType1
  // describe the left one.
  const int mode = right ? pick->SelectionType1 : pick->SelectionType;
  // Passing false ends the exchange after one hop: the right list refreshes the left, which does
  // not refresh the right again. Modes other than 1 and 2 redraw nothing.
  if (mode == 1) AchatWeapon(otherSide, false);
  if (mode == 2) AchatSkin(otherSide, false);
}

// ---- Scroll keeping

void Unlockables::set() {
  if (ItemGaucheScrollRect) ItemGaucheScrollRect->setVerticalNormalizedPosition(posY0);
  // Set after the position, so an event raised during that call does not use up the new count.
  scrollGaucheUpdate = s::kScrollKeepEvents;
}

void Unlockables::set2() {
  if (ItemDroiteScrollRect) ItemDroiteScrollRect->setVerticalNormalizedPosition(posY1);
  scrollDroiteUpdate = s::kScrollKeepEvents;
}

void Unlockables::keepScroll(bool left) {
  int& counter = left ? scrollGaucheUpdate : scrollDroiteUpdate;
  platform::ScrollView* scroll = left ? ItemGaucheScrollRect.get() : ItemDroiteScrollRect.get();
  // The counter runs down to -1, so a start value of 2 pulls the list back three times (leaving 1,
  // 0, -1) before the player's own scrolling is left alone.
  if (counter < 0) return;
  // Lowered before the position is set: should that call raise another event, it finds a smaller
  // count and the chain ends.
  --counter;
  if (scroll) scroll->setVerticalNormalizedPosition(left ? posY0 : posY1);
}

void Unlockables::onStart() {
  // The reported position is ignored, as keepScroll works from the saved one.
  if (ItemGaucheScrollRect) ItemGaucheScrollRect->onValueChanged.add(*this, [this](platform::Vec2) { keepScroll(true); });
  if (ItemDroiteScrollRect)
    ItemDroiteScrollRect->onValueChanged.add(*this, [this](platform::Vec2) { keepScroll(false); });
}

// ---- Developer keys
void Unlockables::onFrame() {
  platform::Input* input = world().system<platform::Input>();
  if (!input) return;
  if (input->keyDown(s::kDevKeySaveWeapons)) {
    SaveWeapon();
    platform::log::info(s::kLogDevSaveWeapons);
  }
#ifndef NDEBUG
  // Wiping a player's purchases is a developer's tool: release builds have no such key.
  if (input->keyDown(s::kDevKeyDeleteUnlocks)) {
    // Only the stored arrays go; weapon and skin keep their flags in memory until CalcStart loads
    // again.
    core::GameManager::saveGame().deleteKey(core::settings::kKeyWeaponUnlocks);
    core::GameManager::saveGame().deleteKey(core::settings::kKeyAccessoryUnlocks);
    platform::log::info(s::kLogDevDeleteUnlocks);
  }
#endif
}

}  // namespace menus
