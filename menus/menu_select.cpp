// MenuSelect: the touches of the two picker lists and of the previews' parts, the picks they make
// and the purchases of locked weapons and accessories.
#include "menus/menu_select.hpp"

#include <cstddef>
#include <string>

#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "menus/item_info.hpp"
#include "menus/memb.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "menus/touch_hit.hpp"
#include "menus/unlockables.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/scroll_view.hpp"

namespace menus {

namespace s = settings;
using platform::SceneObject;

namespace {

// Squared, to be held against the squared limits without a root: a move of 0.1 on x alone gives
// 0.01.
float distanceSq(platform::Vec3 a, platform::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// Looks at the direct parent only; a deeper ancestor of that name does not count, and an object
// without a parent gives false.
bool parentNamed(const SceneObject& o, std::string_view name) {
  const platform::Transform* parent = o.transform().parent();
  return parent && parent->object().name == name;
}

void setShown(const MenuManager::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

bool shownInScene(const MenuManager::ObjectRef& o) { return o && o->activeInHierarchy(); }

void play(MenuManager& menu, const platform::AudioClipRef& clip, float volumeScale = 1.0f) {
  if (menu.soundEffect && clip) menu.soundEffect->playOneShot(clip, volumeScale);
}

}  // namespace

// Gives a reference, so callers both read and set the flag through it. Slots run in player order,
// slot 0 being player 1, and a slot outside the range is clamped: -1 gives slot 0, 7 gives slot 3.
bool& MenuSelect::colorAll(int slot) {
  bool* flags[4] = {&COLOR_ALL_1, &COLOR_ALL_2, &COLOR_ALL_3, &COLOR_ALL_4};
  return *flags[slot < 0 ? 0 : slot > 3 ? 3 : slot];
}

void MenuSelect::onStart() {
  invoke(s::kInvokeInst, s::kInstDelay, &MenuSelect::inst);
  // Read once here; onFrame writes these positions back while a reset count is running.
  if (scroll2) backup2 = scroll2->verticalNormalizedPosition();
  if (scroll1) backup1 = scroll1->verticalNormalizedPosition();
}

void MenuSelect::onFrame() {
  // One count is used up per frame: reset2 = 3 holds the right list at its start position for
  // three frames, and at 0 the list scrolls freely again.
  if (reset2 > 0) {
    if (scroll2) scroll2->setVerticalNormalizedPosition(backup2);
    --reset2;
  }
  if (reset1 > 0) {
    if (scroll1) scroll1->setVerticalNormalizedPosition(backup1);
    --reset1;
  }
  platform::Input* input = world().system<platform::Input>();
  if (!input) return;
  for (const platform::Touch& touch : input->touches()) {
    if (touch.phase == platform::TouchPhase::Began) notePressedPreview(touch.position.x, touch.position.y);
    if (touch.phase == platform::TouchPhase::Ended) handleItemPick(touch.position.x, touch.position.y);
  }
}

SceneObject* MenuSelect::hitAt(float x, float y) const {
  platform::Collider* hit = colliderUnderTouch(world(), {x, y});
  return hit ? &hit->object() : nullptr;
}

// Notes what a touch went down on and where that object stood, which the end of the touch is later
// judged by. There is one note per side, so a second finger on the same side replaces the first
// one's, and a press on anything else leaves both notes as they were.
void MenuSelect::notePressedPreview(float x, float y) {
  SceneObject* hit = hitAt(x, y);
  if (!hit) return;
  const bool item = hit->tag == s::kTagListItem, part = hit->tag == s::kTagFigurePart;
  if ((item && parentNamed(*hit, s::kHolderRight)) || (part && parentNamed(*hit, s::kFigureRight))) {
    playerParent_2 = hit->ref();
    pos2 = hit->transform().position();
  }
  if ((item && parentNamed(*hit, s::kHolderLeft)) || (part && parentNamed(*hit, s::kFigureLeft))) {
    playerParent_1 = hit->ref();
    pos1 = hit->transform().position();
  }
}

void MenuSelect::handleItemPick(float x, float y) {
  SceneObject* hit = hitAt(x, y);
  MenuManager* menu = menuManag.get();
  if (!hit || !menu) return;
  if (hit->tag == s::kTagListItem) {
    // Comes before the tap tests, so a drag that ends on an item pauses the menu's own touch
    // handling just as a pick does.
    menu->act = false;
    menu->invoke(s::kInvokeActivate, s::kPickPause, &MenuManager::activate);
    // The touch must end on the very object it began on, and that object must have stayed in
    // place. Scrolling carries the items along with the finger, so the first test alone would take
    // a drag for a tap.
    if (parentNamed(*hit, s::kHolderRight) && playerParent_2.get() == hit &&
        distanceSq(hit->transform().position(), pos2) < s::kTapDistanceSq)
      pickOnSide(*hit, true);
    if (parentNamed(*hit, s::kHolderLeft) && playerParent_1.get() == hit &&
        distanceSq(hit->transform().position(), pos1) < s::kTapDistanceSq)
      pickOnSide(*hit, false);
  }
  if (hit->tag == s::kTagFigurePart) paintPart(*hit);
}

// ---- Picks on one list

void MenuSelect::showSetupWhenListsClosed(int dropdownIndex) {
  // No null test here or in the pick methods: they are reached through handleItemPick, which
  // returns early without a menu.
  MenuManager& m = *menuManag;
  // A caller has to hide its own list before calling, or this returns at once. While the other
  // side's list is still open the shared controls stay hidden, and closing that list brings them
  // back.
  if (shownInScene(m.Items) || shownInScene(m.Items1)) return;
  for (const MenuManager::ObjectRef* o : {&m.home, &m.Parameter, &m.MapModeSelection, &m.MapModeSelection_2})
    setShown(*o, true);
  if (dropdownIndex >= 0 && m.Dropdowns.size() > static_cast<std::size_t>(dropdownIndex))
    setShown(m.Dropdowns[static_cast<std::size_t>(dropdownIndex)], true);
}

void MenuSelect::pickOnSide(SceneObject& hit, bool right) {
  MenuManager& m = *menuManag;
  const MenuManager::ObjectRef& items = right ? m.Items : m.Items1;
  const MenuManager::ObjectRef& panel = right ? m.PLayer2Selection : m.PLayer1Selection;
  const MenuManager::ObjectRef* buttons[4] = {right ? &m.Skin2Button : &m.Skin1Button,
                                              right ? &m.Weapon2Button : &m.Weapon1Button,
                                              right ? &m.Color2Button : &m.Color1Button,
                                              right ? &m.Part2Button : &m.Part1Button};
  const std::size_t dropdownIndex = right ? 1 : 0;
  auto showDropdown = [&] {
    if (m.Dropdowns.size() > dropdownIndex) setShown(m.Dropdowns[dropdownIndex], true);
  };

  // Tested before the mode, so the close item works in all three kinds of list and needs no
  // ItemInfo.
  if (hit.name == s::kCloseItem) {
    setShown(items, false);
    setShown(panel, true);
    for (const MenuManager::ObjectRef* b : buttons) setShown(*b, true);
    showDropdown();
    showSetupWhenListsClosed(-1);
    play(m, m.ButtonPress6);
    return;
  }

  const int mode = right ? SelectionType : SelectionType1;
  // Page 1 shows the second pair of players: the right side there is 1 + 2 = slot 3, the left side
  // on another page is slot 0.
  const int slot = (right ? 1 : 0) + (m.Page == 1 ? 2 : 0);
  auto* info = hit.getComponent<ItemInfo>();
  Unlockables* shop = m.unlocks.get();
  bool purchaseTried = false;
  const int side = right ? 1 : 0;
  SceneObject* body = (right ? corps2 : corps1).get();
  SceneObject* head = (right ? tete2 : tete1).get();

  if (mode == 0 && info) {
    pickColour(hit, right);
  } else if (mode == 1 && info && shop) {
    // Weapon numbers start at 1 and the flags at 0: n = 5 reads weapon[4], while n = 0 and n = 1
    // both read weapon[0].
    const int n = info->num;
    const int i = n == 0 ? 0 : n - 1;  // the random item is open when weapon 1 is
    if (i >= 0 && static_cast<std::size_t>(i) < shop->weapon.size()) {
      if (shop->weapon[static_cast<std::size_t>(i)]) {
        m.SetWeapon(slot, n);
        setShown(items, false);
        setShown(panel, true);
        play(m, m.ButtonPress6);
        // The tapped item supplies the picture to copy. The last argument is 1 for the left
        // preview, the reverse of `side` above, which is 1 for the right.
        placeWeaponCopy(body, &hit, n, right ? 0 : 1);
        showSetupWhenListsClosed(-1);
        showDropdown();
      } else {
        purchaseTried = true;
        // Bought or refused, this tap chooses nothing: the list stays open and the side's buttons
        // stay hidden.
        buy(s::kPurchaseWeapon, i, side);
      }
    }
  } else if (mode == 2 && info && shop) {
    const int n = info->num;
    // Accessories have no item 0: n = 0 gives -1, which the test below turns away before the cast
    // to an unsigned index.
    const int i = n - 1;
    if (i >= 0 && static_cast<std::size_t>(i) < shop->skin.size()) {
      if (!shop->skin[static_cast<std::size_t>(i)]) {
        buy(s::kPurchaseSkin, i, side);
        return;
      }
      setShown(items, false);
      m.SetSkin(slot, n);
      setShown(panel, true);
      play(m, m.ButtonPress6);
      placeSkinCopy(head, &hit, n);
      showSetupWhenListsClosed(static_cast<int>(dropdownIndex));
    }
  }
  // Only a locked weapon sets the flag; a locked accessory has already returned above.
  if (!purchaseTried) {
    for (const MenuManager::ObjectRef* b : buttons) setShown(*b, true);
    showDropdown();
  }
}

// The colour fields of the player a side shows on the current page.
void MenuSelect::pickColour(SceneObject& hit, bool right) {
  MenuManager& m = *menuManag;
  // Not tested for null, since pickOnSide calls this only for an item that has an ItemInfo.
  auto* info = hit.getComponent<ItemInfo>();
  const int slot = (right ? 1 : 0) + (m.Page == 1 ? 2 : 0);
  bool& all = colorAll(slot);
  std::string* brushes[4] = {&col_1, &col_2, &col_3, &col_4};
  std::string* codes[4] = {&m.color_1, &m.color_2, &m.color_3, &m.color_4};
  bool* repaint[4] = {&m.OnlyBlue, &m.OnlyRed, &m.OnlyGreen, &m.OnlyPurple};
  std::string& brush = *brushes[slot];
  const MenuManager::ObjectRef& items = right ? m.Items : m.Items1;
  const MenuManager::ObjectRef& panel = right ? m.PLayer2Selection : m.PLayer1Selection;
  const std::size_t dropdownIndex = right ? 1 : 0;
  // The brush becomes exactly one character long, so brush[0] is valid below.
  brush = std::string(1, static_cast<char>(info->chara));
  setShown(panel, true);
  if (all) {
    setShown(right ? m.Color2Button : m.Color1Button, true);
    setShown(items, false);
    std::string& code = *codes[slot];
    // Keeps the code's length and overwrites each character: a five-character code with brush 'a'
    // becomes "aaaaa", and an empty code stays empty.
    code.assign(code.size(), brush[0]);
    // Marks this slot alone for repainting; the flags must be in place before InitImages is
    // called.
    for (int p = 0; p < 4; ++p) *repaint[p] = p == slot;
    m.OnlyAll = false;
    m.InitImages();
    m.setcolorIcon(brush[0], slot);
    if (m.Dropdowns.size() > dropdownIndex) setShown(m.Dropdowns[dropdownIndex], true);
    play(m, m.ButtonPress6);
  } else {
    // Brush mode leaves the colour code as it is. Only the icon changes now, and paintPart uses
    // the brush on later taps.
    setShown(items, false);
    m.setcolorIcon(brush[0], slot);
    play(m, m.ButtonPress6);
    if (m.Dropdowns.size() > dropdownIndex) setShown(m.Dropdowns[dropdownIndex], true);
  }
  showSetupWhenListsClosed(static_cast<int>(dropdownIndex));
}

// A brush tap on a preview part; the right preview asks for the stiller finger.
void MenuSelect::paintPart(SceneObject& hit) {
  MenuManager& m = *menuManag;
  auto* part = hit.getComponent<memb>();
  if (!part) return;
  auto paint = [&](int slot, std::string& code, const std::string& brush) {
    // `num` is the part's index in the colour code: part 2 of "aaaa" with brush 'b' gives "aaba".
    // Without a picked colour, or with an index outside the code, nothing is painted and no sound
    // is played.
    if (brush.empty() || part->num < 0 || static_cast<std::size_t>(part->num) >= code.size()) return;
    code[static_cast<std::size_t>(part->num)] = brush[0];
    bool* repaint[4] = {&m.OnlyBlue, &m.OnlyRed, &m.OnlyGreen, &m.OnlyPurple};
    for (int p = 0; p < 4; ++p) *repaint[p] = p == slot;
    m.OnlyAll = false;
    m.InitImages();
    play(m, m.ButtonPress5);
  };
  const bool page1 = m.Page == 1;
  const int rightSlot = page1 ? 3 : 1, leftSlot = page1 ? 2 : 0;
  // A slot in one-colour mode takes no brush. The movement measured is that of the object noted at
  // the press, so its ref is tested before its position is read.
  if (!colorAll(rightSlot) && parentNamed(hit, s::kFigureRight) && playerParent_2 &&
      distanceSq(playerParent_2->transform().position(), pos2) < s::kRightPaintDistanceSq)
    paint(rightSlot, page1 ? m.color_4 : m.color_2, page1 ? col_4 : col_2);
  if (!colorAll(leftSlot) && parentNamed(hit, s::kFigureLeft) && playerParent_1 &&
      distanceSq(playerParent_1->transform().position(), pos1) < s::kTapDistanceSq)
    paint(leftSlot, page1 ? m.color_3 : m.color_1, page1 ? col_3 : col_1);
}

// ---- Purchase attempt

bool MenuSelect::buy(int kind, int index, int side) {
  // Tries to pay for one locked item; `index` counts from 0, as the flags do, and `side` is 1 for
  // the right. False means nothing was bought.
  MenuManager& m = *menuManag;
  Unlockables* shop = m.unlocks.get();
  core::GameManager* gm = m.Gmanaj.get();
  if (!shop || !gm) return false;
  const std::vector<int>& prices = kind == s::kPurchaseSkin ? shop->priceSkin : shop->priceWeapon;
  // The caller checked the index against the flags, not the prices: with ten flags and eight
  // prices, index 8 gets this far and is turned away by the size test, before prices[i] is read.
  const std::size_t i = static_cast<std::size_t>(index);
  // A flag without a price is not for sale.
  if (i >= prices.size() || !shop->commitPurchase(kind, index, prices[i])) {
    // A missing price and a refused payment end alike, with this sound and no further change here.
    play(m, m.wrongSound);
    return false;
  }
  if (kind == s::kPurchaseSkin)
    shop->AchatSkin(side, true);
  else
    shop->AchatWeapon(side, true);
  // Comes after the commit, so the display is refreshed once the payment has gone through.
  m.showGold();
  play(m, m.Coin, s::kCoinVolume);
  return true;
}

}  // namespace menus
