#pragma once
// Unlockables: what the player may pick. It owns the unlock flags of the weapons and the
// accessories (kept in the save-game store), their prices, the lock icons with price labels over
// the locked items of the two picker lists, the bookkeeping after a purchase and the scroll
// position of the lists while their icons are redrawn. Entry i of `weapon` is weapon number
// i + 1 (the random weapon counts as open with weapon 1); entry i of `skin` is accessory number
// i + 1 (accessory 1 is none).
//
// The menu loads the flags each time it starts (CalcStart) and writes them back when a fight
// starts (SaveSkin, then SaveWeapon), so the fight's weapon choice always finds the weapon flags,
// at least numWeapon long.
//
// A purchase touches two stores: the coins live in the preferences store, the flags in the
// save-game store, and no single write covers both. commitPurchase therefore writes the lowered
// coins together with a record of the purchase in one write of the preferences store, then the
// flags, then clears the record once the flags are stored; CalcStart completes a recorded purchase
// whose flags never got stored (the app killed in between, or the write failed). A kill or a
// failed write at any moment thus leaves either nothing spent and nothing bought, or both.
#include <array>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Renderable;
class ScrollView;
class Sprite;
class TextMesh;
struct Template;
}  // namespace platform

namespace menus {

class MenuManager;

class Unlockables : public platform::Component {
 public:
  using SpriteRef = platform::Ref<platform::Sprite>;

  platform::Ref<MenuManager> menuManag;  // its Items, Items1, selectObject and the store's coins
  std::vector<bool> weapon;  // weapon unlock flags
  std::vector<bool> skin;    // accessory unlock flags
  int numWeapon = 0;         // length of both arrays
  int unlockedWeapon = 0;    // highest weapon index open by default
  int unlockedSkin = 0;      // highest accessory index open by default
  std::vector<int> priceWeapon;  // coins, by weapon flag index (at least numWeapon entries)
  std::vector<int> priceSkin;    // coins, by accessory flag index
  const platform::Template* LockIcon = nullptr;  // a lock with its price label and an UnlockShade
  std::vector<SpriteRef> iconGauche;      // weapon pictures of the left list, by flag index
  std::vector<SpriteRef> iconSkinGauche;  // accessory pictures of the left list
  std::vector<SpriteRef> iconDroite;      // weapon pictures of the right list
  std::vector<SpriteRef> iconSkinDroite;  // accessory pictures of the right list
  std::array<platform::Color, 2> colTextLocked{};  // price label: [0] too dear, [1] affordable
  platform::Ref<platform::ScrollView> ItemGaucheScrollRect;  // the left picker list
  float posY0 = 1.0f;                                        // its saved vertical position (1 top)
  platform::Ref<platform::ScrollView> ItemDroiteScrollRect;  // the right picker list
  float posY1 = 1.0f;
  int scrollGaucheUpdate = -1;  // scroll events of the left list still pulled back to posY0
  int scrollDroiteUpdate = -1;

  // Loads both arrays: an absent entry gives indexes 0 to the default-unlocked one open; a
  // shorter stored array is padded with locked entries to numWeapon; a longer one is kept whole.
  // Completes a purchase that was interrupted between its two writes.
  void CalcStart();
  void SaveWeapon();  // writes the whole weapon array
  void SaveSkin();    // writes the whole accessory array

  // Lock icons over the locked items of one list.
  void SetWeaponLocksGauche();
  void SetWeaponLocksDroite();
  void SetSkinLocksGauche();
  void SetSkinLocksDroite();

  // After a purchase: writes the flags and redraws the list of `side` (0 left, 1 right) keeping
  // its scroll position, and with refreshOther the other list when it shows weapons or accessories.
  void AchatWeapon(int side, bool refreshOther);
  void AchatSkin(int side, bool refreshOther);

  // Re-apply the saved scroll position of the left or the right list and keep it a few events.
  void set();
  void set2();

  // Spends `price` coins on flag `index` of `kind` (settings::kPurchaseWeapon or kPurchaseSkin)
  // and stores both so that no kill between the writes loses either; false (nothing changed)
  // when the coins are short or the coins could not be stored.
  bool commitPurchase(int kind, int index, int price);

  void onStart() override;
  void onFrame() override;

 private:
  void drawLocks(const std::vector<SpriteRef>& icons, const std::vector<bool>& flags, const std::vector<int>& prices,
                 bool accessories);
  void purchaseDone(int side, bool refreshOther, bool accessories);
  void finishInterruptedPurchase();
  bool saveFlags(int kind);  // the weapon or the accessory array; false when the write failed
  void clearPurchaseRecord();
  void keepScroll(bool left);
};

}  // namespace menus
