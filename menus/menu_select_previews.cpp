// MenuSelect: the copies of the chosen weapon and accessory pictures on the two menu previews.
// The pictures are the picker lists' own: item n of a list holds the weapon picture of n as its
// child 0 and the accessory picture of n as its child 1; a copy is made under the preview's body
// or head and placed by the tables of preview_placement.cpp.
#include <string>

#include "core/store/game_manager.hpp"
#include "menus/accessories/adapt_skin.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "menus/preview_placement.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

namespace s = settings;
using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr int kNoAccessory = 1;
constexpr int kRandomWeapon = 0;

SceneObject* childAt(SceneObject* o, int index) {
  if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
  return &o->transform().child(index)->object();
}

// A copy of `picture` under `parent` keeping its local pose, its scale divided by `shrink`.
SceneObject* copyUnder(SceneObject& picture, SceneObject& parent, float shrink) {
  SceneObject* copy = picture.world().clone(picture);
  if (!copy) return nullptr;
  copy->transform().setParent(&parent.transform(), false);
  const Vec3 sc = copy->transform().localScale();
  copy->transform().setLocalScale({sc.x / shrink, sc.y / shrink, sc.z / shrink});
  return copy;
}

}  // namespace

SceneObject* MenuSelect::listItem(const ObjectRef& tab, int number) const { return childAt(tab.get(), number + 1); }

void MenuSelect::placeSkinCopy(SceneObject* head, SceneObject* item, int accessoryNumber) {
  if (!head) return;
  if (SceneObject* old = childAt(head, 0)) world().destroy(old);
  if (accessoryNumber == kNoAccessory || accessoryNumber < 2) return;
  SceneObject* picture = childAt(item, 1);  // an item without pictures shows nothing
  if (!picture) return;
  SceneObject* copy = copyUnder(*picture, *head, s::kAccessoryCopyShrink);
  if (!copy) return;
  SetSkin(copy, accessoryNumber);
  // The copy takes the colour of the head it sits on (the preview's first body-part sprite).
  if (auto* follow = copy->getComponent<accessories::adaptSkin>(); follow && menuManag) {
    const auto& parts = head == tete1.get() ? menuManag->spritePerso1 : menuManag->spritePerso2;
    if (!parts.empty()) follow->tete = parts.front();
  }
  copy->setActive(true);
  if (menuManag) menuManag->outlineAccessoryPreview(head == tete1.get());
}

void MenuSelect::placeWeaponCopy(SceneObject* body, SceneObject* item, int weaponNumber, int side) {
  if (!body) return;
  // A two-piece weapon left two copies; take both before the child list shrinks.
  SceneObject* first = childAt(body, 0);
  SceneObject* second = body->transform().childCount() > 1 ? childAt(body, 1) : nullptr;
  if (first) world().destroy(first);
  if (second) world().destroy(second);
  if (weaponNumber == kRandomWeapon) return;  // a random pick shows no weapon
  SceneObject* picture = childAt(item, 0);
  if (!picture) return;
  if (SceneObject* copy = copyUnder(*picture, *body, s::kWeaponCopyShrink)) SetWeapon(copy, weaponNumber, side);
}

void MenuSelect::rebuildSkin(int player) {
  MenuManager* menu = menuManag.get();
  core::GameManager* gm = menu ? menu->Gmanaj.get() : nullptr;
  if (!gm) return;
  const bool left = player % 2 == 1;
  const int number = gm->accessoryOf(player - 1);
  // Only numbers of the list have an item to copy from.
  SceneObject* item = number >= 2 ? listItem(left ? tab1 : tab2, number) : nullptr;
  placeSkinCopy((left ? tete1 : tete2).get(), item, number);
}

void MenuSelect::rebuildWeapon(int player) {
  MenuManager* menu = menuManag.get();
  core::GameManager* gm = menu ? menu->Gmanaj.get() : nullptr;
  if (!gm) return;
  const bool left = player % 2 == 1;
  const int number = gm->weaponOf(player - 1);
  SceneObject* item = number >= 0 ? listItem(left ? tab1 : tab2, number) : nullptr;
  placeWeaponCopy((left ? corps1 : corps2).get(), item, number, left ? 1 : 0);
}

void MenuSelect::InstanteSkinBlue() { rebuildSkin(1); }
void MenuSelect::InstanteSkinRed() { rebuildSkin(2); }
void MenuSelect::InstanteSkinGreen() { rebuildSkin(3); }
void MenuSelect::InstanteSkinPurple() { rebuildSkin(4); }
void MenuSelect::InstanteWeaponBlue() { rebuildWeapon(1); }
void MenuSelect::InstanteWeaponRed() { rebuildWeapon(2); }
void MenuSelect::InstanteWeaponGreen() { rebuildWeapon(3); }
void MenuSelect::InstanteWeaponPurple() { rebuildWeapon(4); }

void MenuSelect::inst() {
  InstanteSkinBlue();
  InstanteWeaponBlue();
  InstanteSkinRed();
  InstanteWeaponRed();
  MenuManager* menu = menuManag.get();
  if (!menu) return;
  // Until a colour is picked the icons show the fighter's first colour.
  if (col_2.empty()) col_2 = menu->color_2.empty() ? std::string("e") : menu->color_2.substr(0, 1);
  if (col_1.empty()) col_1 = menu->color_1.empty() ? std::string("e") : menu->color_1.substr(0, 1);
  if (col_3.empty()) col_3 = menu->color_3.empty() ? std::string("e") : menu->color_3.substr(0, 1);
  if (col_4.empty()) col_4 = menu->color_4.empty() ? std::string("e") : menu->color_4.substr(0, 1);
  menu->setcolorIcon(col_2[0], 1);
  menu->setcolorIcon(col_1[0], 0);
}

void MenuSelect::setObjDimension(SceneObject* target, float x, float y, float scale, float angle) {
  if (!target) return;
  platform::Transform& t = target->transform();
  t.setLocalPosition({x, y, 0.0f});
  t.setLocalScale({scale, scale, 0.0f});
  t.setRotation(angle);
}

void MenuSelect::SetWeapon(SceneObject* copy, int weaponNumber, int side) {
  if (!copy) return;
  if (const WeaponPlacement* p = weaponPlacement(weaponNumber)) {
    setObjDimension(copy, p->x, p->y, p->scale, p->angle);
    copy->setActive(true);
    return;
  }
  if (const TwoPiecePlacement* p = twoPiecePlacement(weaponNumber)) {
    SceneObject* body = (side == 1 ? corps1 : corps2).get();
    SceneObject* second = world().clone(*copy);
    if (second && body) second->transform().setParent(&body->transform(), false);
    setObjDimension(copy, p->first.x, p->first.y, p->first.scale, p->first.angle);
    setObjDimension(second, p->second.x, p->second.y, p->second.scale, p->second.angle);
    copy->setActive(true);
    if (second) second->setActive(true);
    return;
  }
  platform::log::warning(s::kLogUnplacedWeapon, weaponNumber);
}

void MenuSelect::SetSkin(SceneObject* copy, int accessoryNumber) {
  const SkinPlacement* p = skinPlacement(accessoryNumber);
  if (!copy || !p) return;
  platform::Transform& t = copy->transform();
  if (p->position) t.setLocalPosition({p->position->x, p->position->y, 0.0f});
  if (p->scale) t.setLocalScale({*p->scale, *p->scale, 0.0f});
  SceneObject* first = childAt(copy, 0);
  if (!first) return;
  platform::Transform& c = first->transform();
  if (p->doubleFirstChild) {
    const Vec3 sc = c.localScale();
    c.setLocalScale({sc.x * 2.0f, sc.y * 2.0f, sc.z * 2.0f});
  }
  if (p->childScale) c.setLocalScale(*p->childScale);
  if (p->childPosition) c.setLocalPosition({p->childPosition->x, p->childPosition->y, 0.0f});
  if (p->childTurn != 0.0f) c.rotate(p->childTurn);
}

}  // namespace menus
