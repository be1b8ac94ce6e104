// The two picker lists of the set-up page, one beside each fighter side, in the world over the
// side's card: a panel, a grid of items that scrolls between two bands (the bands cover items
// scrolled past the window and take taps there), and over it a scroll view of the interface that
// drags it. Child 0 of the item holder is the close item; item n (the weapon number 0 to 41, the
// accessory number 1 to 41, or colour n) is child n + 1. Each item holds the weapon picture as
// child 0, the accessory picture as child 1, then the owned badges the shop colours and the head
// the accessories sit on.
#include <string>

#include "menus/active_tab.hpp"
#include "menus/item_info.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/preview_placement.hpp"
#include "menus/unlockables.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_list_pictures.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/menu/menu_shop_settings.hpp"
#include "scenes/menu/world_list_scroll.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;
namespace ms = menus::settings;

namespace {

constexpr float kSideX = 420.0f / s::kPixelsPerMetre;
constexpr int kItems = 42;                 // weapons 0 to 41; accessories and colours use fewer
constexpr int kColumns = 4;
constexpr float kPitch = 1.02f;            // metres between cells
constexpr float kCell = 0.92f;             // a cell's size, metres
constexpr float kItemUnit = kCell / kItemSize;  // metres per item unit
constexpr float kWindowTop = 3.05f, kWindowBottom = -3.95f;  // metres, the list's visible band
constexpr float kPanelWidth = 4.3f;
constexpr int kPanelOrder = 0, kCellOrder = 2, kBadgeOrder = 3, kBandOrder = 20;
constexpr std::string_view kColourChars = "0123456789abcdefABCDEF";  // the colour items, in order
constexpr Color kCellColor{0.2f, 0.25f, 0.4f, 1.0f};
constexpr Color kLockedBadge{0.35f, 0.38f, 0.48f, 1.0f};
constexpr Color kHeadShadow{1.0f, 1.0f, 1.0f, 0.12f};

int rows() { return (kItems + 1 + kColumns - 1) / kColumns; }
float listHeight() { return static_cast<float>(rows()) * kPitch + 0.1f; }

Vec3 cellAt(int cell) {
  const int col = cell % kColumns, row = cell / kColumns;
  return {(static_cast<float>(col) - (kColumns - 1) * 0.5f) * kPitch, -(static_cast<float>(row) + 0.5f) * kPitch - 0.05f,
          0.0f};
}

SceneObject* cellObject(World& world, SceneObject& holder, std::string name, int cell) {
  SceneObject* o = world.createObject(std::move(name), &holder);
  o->tag = str(ms::kTagListItem);
  o->transform().setLocalPosition(cellAt(cell));
  o->transform().setLocalScale({kItemUnit, kItemUnit, 1.0f});
  auto* bg = o->addComponent<Sprite>(SpriteShape::RoundedRectangle, Vec2{kItemSize, kItemSize}, kCellColor);
  bg->cornerRadius = 16.0f;
  bg->sortingOrder = kCellOrder;
  o->addComponent<BoxCollider>()->setSize({kItemSize, kItemSize});
  return o;
}

Sprite* badge(World& world, SceneObject& item, std::string_view name, std::string_view tag) {
  Sprite* b = shape(world, item, name, {38.0f, 38.0f}, SpriteShape::Circle, {14.0f, 14.0f}, kLockedBadge, kBadgeOrder);
  b->object().tag = str(tag);
  return b;
}

void buildList(MenuBuild& b, int side, menus::MenuSelect& pick, menus::Unlockables& shop) {
  World& world = b.world;
  menus::MenuManager& menu = b.menu;
  const bool left = side == 0;
  SceneObject* list = world.createObject(left ? "Items1" : "Items");
  list->transform().setPosition({left ? -kSideX : kSideX, 0.0f, 0.0f});

  // Bands first: the one collider a hit test takes at a point is the oldest.
  const float bandHeight = 3.0f;
  for (int top = 0; top < 2; ++top) {
    const float y = top ? kWindowTop + bandHeight * 0.5f : kWindowBottom - bandHeight * 0.5f;
    Sprite* band = shape(world, *list, top ? "ListBandTop" : "ListBandBottom", {0.0f, y}, SpriteShape::Rectangle,
                         {kPanelWidth + 0.2f, bandHeight}, s::kSetupTop, kBandOrder);
    band->object().addComponent<BoxCollider>()->setSize({kPanelWidth + 0.2f, bandHeight});
  }
  Sprite* edge = shape(world, *list, "ListEdge", {0.0f, kWindowBottom - 0.03f}, SpriteShape::Rectangle,
                       {kPanelWidth, 0.06f}, s::kCardRim, kBandOrder + 1);
  (void)edge;
  Sprite* edgeTop = shape(world, *list, "ListEdgeTop", {0.0f, kWindowTop + 0.03f}, SpriteShape::Rectangle,
                          {kPanelWidth, 0.06f}, s::kCardRim, kBandOrder + 1);
  (void)edgeTop;
  Sprite* panelSprite = shape(world, *list, "ListPanel", {0.0f, (kWindowTop + kWindowBottom) * 0.5f},
                              SpriteShape::Rectangle, {kPanelWidth, kWindowTop - kWindowBottom}, s::kCardColor,
                              kPanelOrder);
  (void)panelSprite;

  SceneObject* holder = world.createObject(str(left ? ms::kHolderLeft : ms::kHolderRight), list);
  holder->transform().setLocalPosition({0.0f, kWindowTop, 0.0f});

  // The close item.
  SceneObject* close = cellObject(world, *holder, str(ms::kCloseItem), 0);
  close->getComponent<Sprite>()->color = s::kDangerColor;
  worldText(world, *close, "Cross", {0.0f, 0.0f}, "\xE2\x9C\x95", 54.0f, s::kText, kBadgeOrder);

  const std::string_view weaponTag = left ? ms::kTagWeaponEntryLeft : ms::kTagWeaponEntryRight;
  const std::string_view skinTag = left ? ms::kTagSkinEntryLeft : ms::kTagSkinEntryRight;
  auto& weaponIcons = left ? shop.iconGauche : shop.iconDroite;
  auto& skinIcons = left ? shop.iconSkinGauche : shop.iconSkinDroite;
  for (int n = 0; n < kItems; ++n) {
    SceneObject* item = cellObject(world, *holder, "Item" + std::to_string(n), n + 1);
    auto* info = item->addComponent<menus::ItemInfo>();
    info->num = n;
    info->ms = pick.ref<menus::MenuSelect>();
    info->player1 = left;
    if (n < static_cast<int>(kColourChars.size()))
      info->chara = static_cast<char16_t>(kColourChars[static_cast<std::size_t>(n)]);
    else
      info->add = true;

    // Child 0: the weapon picture, centred in the cell and shown as held in a fight.
    SceneObject* weapon = world.instantiateUnder(weaponPictureTemplate(n), item);
    const Vec2 centre = weaponPictureCentre(n);
    weapon->transform().setLocalPose({-centre.x * kWeaponPictureScale, -centre.y * kWeaponPictureScale, 0.0f},
                                     menus::weaponPreviewAngle(n));
    weapon->transform().setLocalScale({kWeaponPictureScale, kWeaponPictureScale, 1.0f});
    if (n == 0)
      menu.randomOption.push_back(weapon->ref());
    else
      weapon->tag = str(weaponTag);
    // Child 1: the accessory picture on a head at the cell's centre.
    SceneObject* accessory = world.instantiateUnder(accessoryPictureTemplate(n), item);
    const AccessoryListPose pose = accessoryListPose(n);
    accessory->transform().setLocalPosition({pose.position.x, pose.position.y, 0.0f});
    accessory->transform().setLocalScale({pose.scale, pose.scale, 1.0f});
    accessory->tag = str(skinTag);
    Sprite* weaponBadge = badge(world, *item, "WeaponOwned", weaponTag);
    Sprite* skinBadge = badge(world, *item, "SkinOwned", skinTag);
    skinBadge->color = s::kText;  // accessories are never coloured by the shop: their badge is a plain one
    Sprite* head = shape(world, *item, "Head", kAccessoryHeadAt, SpriteShape::Circle, {pose.headSize, pose.headSize},
                         kHeadShadow, kBadgeOrder);
    head->object().tag = str(skinTag);
    if (n >= 1) {
      weaponIcons.push_back(weaponBadge->ref<Sprite>());
      skinIcons.push_back(skinBadge->ref<Sprite>());
    } else {
      // The random weapon is owned with weapon 1 and is no accessory.
      for (Sprite* unused : {weaponBadge, skinBadge, head}) {
        unused->object().tag = "Untagged";
        unused->object().setActive(false);
      }
    }
  }

  // The interface's scroll view over the window, dragging the holder.
  const float windowHeight = kWindowTop - kWindowBottom;
  ScrollView* scroll = ui::makeScrollView(
      *b.setupPage, left ? "Items1Scroll" : "ItemsScroll",
      Layout::at({(left ? -kSideX : kSideX) * s::kPixelsPerMetre, (kWindowTop + kWindowBottom) * 0.5f * s::kPixelsPerMetre},
                 {kPanelWidth * s::kPixelsPerMetre, windowHeight * s::kPixelsPerMetre}),
      {kPanelWidth * s::kPixelsPerMetre, listHeight() * s::kPixelsPerMetre}, s::kTransparent);
  scroll->horizontal = false;
  scroll->object().setActive(false);
  auto* follow = list->addComponent<WorldListScroll>();
  follow->scroll = scroll->ref<ScrollView>();
  follow->holder = holder->ref();
  follow->topY = kWindowTop;
  follow->range = listHeight() - windowHeight;
  follow->covered = {(left ? menu.WeaponBlueText : menu.WeaponRedText)->object().ref()};
  auto* tab = list->addComponent<menus::activeTab>();
  tab->scroll2 = pick.ref<menus::MenuSelect>();
  tab->droiteTab = !left;

  (left ? menu.Items1 : menu.Items) = list->ref();
  (left ? pick.tab1 : pick.tab2) = holder->ref();
  (left ? pick.scroll1 : pick.scroll2) = scroll->ref<ScrollView>();
  (left ? shop.ItemGaucheScrollRect : shop.ItemDroiteScrollRect) = scroll->ref<ScrollView>();
  list->setActive(false);
}

}  // namespace

void buildPickerLists(MenuBuild& b) {
  menus::MenuSelect* pick = b.menu.selectObject.get();
  menus::Unlockables* shop = b.menu.unlocks.get();
  shop->LockIcon = &lockIconTemplate();
  shop->priceWeapon.assign(shop::kPriceWeapon.begin(), shop::kPriceWeapon.end());
  shop->priceSkin.assign(shop::kPriceSkin.begin(), shop::kPriceSkin.end());
  shop->colTextLocked = {shop::kPriceTooDear, shop::kPriceAffordable};
  for (int side = 0; side < 2; ++side) buildList(b, side, *pick, *shop);
}

}  // namespace scenes::menu
