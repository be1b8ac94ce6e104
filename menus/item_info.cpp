/*
 * Colours one entry of a picker list to suit the list being shown. On enabling, onEnabled reads
 * the picker's mode for its side: 0 gives the table colour of the entry's character, 1 and 2 the
 * shared background colour. The mode is read only at that moment, so it must be set before the
 * entry is enabled.
 */
#include "menus/item_info.hpp"

#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace menus {

namespace {

// The rows for '0' to 'F' repeat kSymbolColors in menu_manager_looks.cpp; change both together, or
// an item and the preview it colours will differ.
struct CharColour {
  char16_t chara;
  platform::Color colour;
};

// The colour items' own table: the menu's colour codes plus '-' for the picture items.
constexpr CharColour kItemColours[] = {
    {u'-', {0.4f, 0.7f, 1.0f, 1.0f}},       {u'0', {0.4528f, 0.1728f, 0.0f, 1.0f}}, {u'1', {0.7f, 0.0f, 0.0f, 1.0f}},
    {u'2', {1.0f, 0.0f, 0.0f, 1.0f}},       {u'3', {1.0f, 0.384f, 0.0f, 1.0f}},     {u'4', {1.0f, 0.7f, 0.0f, 1.0f}},
    {u'5', {1.0f, 1.0f, 0.0f, 1.0f}},       {u'6', {0.5f, 1.0f, 0.5f, 1.0f}},       {u'7', {0.0f, 1.0f, 0.0f, 1.0f}},
    {u'8', {0.0f, 0.5283f, 0.0f, 1.0f}},    {u'9', {0.0f, 1.0f, 1.0f, 1.0f}},       {u'a', {0.0f, 0.5f, 1.0f, 1.0f}},
    {u'b', {0.1f, 0.2f, 0.5f, 1.0f}},       {u'c', {0.5f, 0.0f, 0.5f, 1.0f}},       {u'd', {1.0f, 0.514151f, 1.0f, 1.0f}},
    {u'e', {1.0f, 1.0f, 1.0f, 1.0f}},       {u'f', {0.368f, 0.368f, 0.368f, 1.0f}}, {u'A', {0.0f, 0.0f, 1.0f, 1.0f}},
    {u'B', {0.5f, 0.0f, 1.0f, 1.0f}},       {u'C', {1.0f, 0.0f, 1.0f, 1.0f}},       {u'D', {1.0f, 0.6557f, 0.45754f, 1.0f}},
    {u'E', {0.8f, 0.8f, 0.8f, 1.0f}},       {u'F', {0.0f, 0.0f, 0.0f, 1.0f}},
};

}  // namespace

void ItemInfo::onCreated() {
  if (!im)
    if (auto* own = object().getComponent<platform::Sprite>()) im = own->ref<platform::Sprite>();
}

void ItemInfo::SetOriginalColor() {
  if (!im) return;
  // A character without a row leaves the colour as it was; there is no white fallback.
  for (const CharColour& row : kItemColours)
    if (row.chara == chara) {
      im->color = row.colour;
      return;
    }
}

void ItemInfo::SetSameColor() {
  if (im) im->color = settings::kSameColor;
}

void ItemInfo::onEnabled() {
  MenuSelect* pick = ms.get();
  if (!pick) return;
  const int mode = player1 ? pick->SelectionType1 : pick->SelectionType;
  auto* box = object().getComponent<platform::BoxCollider>();
  if (mode == 0) {
    SetOriginalColor();
    if (add) {
      // Must follow SetOriginalColor, which has just written an opaque colour.
      if (im) im->color = {0.0f, 0.0f, 0.0f, 0.0f};
      if (box) box->setEnabled(false);
    }
  } else if (mode == 1 || mode == 2) {
    // Undoes the disabling done in mode 0.
    if (add && box) box->setEnabled(true);
    SetSameColor();
  }
}

}  // namespace menus
