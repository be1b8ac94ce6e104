/*
 * Keeps a list of options with one chosen index, shows the choice in a caption and opens the
 * options as a pop-up list. A click toggles between show() and hide(). show() builds a separate
 * canvas holding a blocker, a scroll view and one button per option; a row's click runs choose(),
 * which sets the value and then closes the list. list_ doubles as the open flag.
 */
#include "platform/ui/dropdown.hpp"

#include <algorithm>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"

namespace platform {

namespace s = ui::settings;

void Dropdown::onCreated() {
  Selectable::onCreated();
  refreshCaption();
}

void Dropdown::clearOptions() {
  options_.clear();
  value_ = 0;
  refreshCaption();
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
  options_.insert(options_.end(), more.begin(), more.end());
  refreshCaption();
}

void Dropdown::setOptions(const std::vector<std::string>& options) {
  clearOptions();
  addOptions(options);
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::set(int v, bool notify) {
  // With three options, 7 becomes 2. The inner max keeps the upper bound at 0 when there are no
  // options, as clamp needs a range that is not reversed.
  v = std::clamp(v, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (v == value_) return;
  value_ = v;
  // The caption is updated before the signal, so listeners already see the new text.
  refreshCaption();
  if (notify) onValueChanged.emit(v);
}

void Dropdown::refreshCaption() {
  Text* caption = captionText.get();
  if (!caption) return;
  // Value 0 with no options is a normal state and gives an empty caption.
  caption->text = value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : std::string();
}

void Dropdown::onPointerClick(const PointerEventData&) {
  if (!isInteractable()) return;
  if (isExpanded()) hide();
  else show();
}

void Dropdown::choose(int index) {
  // Listeners of the value run while the list is still open; it closes afterwards, also when the
  // value did not change.
  setValue(index);
  hide();
}

void Dropdown::show() {
  if (isExpanded() || options_.empty()) return;
  auto* rt = object().getComponent<RectTransform>();
  Canvas* own = rt ? rt->canvas() : nullptr;
  if (!own) return;
  // Copying the root's definition gives the list canvas the same scale, so sizes measured there
  // fit the dropdown.
  CanvasDefinition def = own->rootCanvas()->def;
  def.sortOrder = s::kDropdownListSortOrder;
  def.overrideSorting = true;
  SceneObject* listCanvas = ui::makeCanvas(world(), std::string(s::kDropdownListName), def);
  list_ = listCanvas->ref();

  // The blocker closes the list on a click anywhere else and keeps that click from the menu.
  Button* blocker = ui::makeButton(*listCanvas, std::string(s::kDropdownBlockerName), ui::RectLayout::stretch(),
                                   {0.0f, 0.0f, 0.0f, 0.0f});
  blocker->colors = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
  blocker->onClick.add(*this, [this] { hide(); });

  // Rows of the dropdown's size (in the list canvas's units, which match the dropdown's).
  auto* canvasRt = listCanvas->getComponent<RectTransform>();
  // The two rects belong to different canvases, so the corners travel through screen pixels into
  // the list canvas's space.
  const auto corners = rt->screenCorners();  // lower-left, upper-left, upper-right, lower-right
  const Vec2 lowerLeft = canvasRt->screenToLocal(corners[0]);
  const Vec2 upperLeft = canvasRt->screenToLocal(corners[1]);
  const Vec2 lowerRight = canvasRt->screenToLocal(corners[3]);
  const float width = lowerRight.x - lowerLeft.x;
  const float rowHeight = itemHeight > 0.0f ? itemHeight : upperLeft.y - lowerLeft.y;
  const int count = static_cast<int>(options_.size());
  // At least one row shows, even if maxVisibleItems is 0 or less. With 12 options, a limit of 5
  // and rows of 40, the panel is 200 high and its content 480.
  const int visible = std::max(1, std::min(count, maxVisibleItems));
  const float listHeight = rowHeight * static_cast<float>(visible);
  // Below the dropdown when it fits on the canvas, above it otherwise.
  const bool below = lowerLeft.y - listHeight >= canvasRt->rect().min.y;
  // The panel hangs by its top-left corner from the dropdown's lower-left, or stands with its
  // bottom-left corner on the upper-left.
  ui::RectLayout panel{{0.5f, 0.5f}, {0.5f, 0.5f}, below ? Vec2{0.0f, 1.0f} : Vec2{0.0f, 0.0f},
                       {width, listHeight}, below ? lowerLeft : upperLeft};
  ScrollView* scroll = ui::makeScrollView(*listCanvas, std::string(s::kDropdownListName), panel,
                                          {0.0f, rowHeight * static_cast<float>(count)}, listColor);
  scroll->horizontal = false;
  RectTransform* content = scroll->content.get();
  content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->setSizeDelta({0.0f, rowHeight * static_cast<float>(count)});

  // The first size available wins: the explicit one, the caption's, then 0.6 of the row height,
  // such as 24 for a row of 40.
  const float fontSize = itemFontSize > 0.0f ? itemFontSize : (captionText ? captionText->fontSize : rowHeight * 0.6f);
  items_.clear();
  for (int i = 0; i < count; ++i) {
    ui::RectLayout row{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, rowHeight}, {0.0f, -rowHeight * static_cast<float>(i)}};
    const Color shade = i == value_ ? Color{listColor.r * 0.85f, listColor.g * 0.85f, listColor.b * 0.85f, listColor.a} : listColor;
    Button* item = ui::makeButton(content->object(), std::string(s::kDropdownItemName), row, shade,
                                  options_[static_cast<size_t>(i)], fontSize);
    if (Text* label = item->object().getComponentInChildren<Text>()) label->color = itemTextColor;
    // The index is captured by value, as the loop variable is gone when the click comes.
    item->onClick.add(*this, [this, i] { choose(i); });
    items_.push_back(item->object().ref());
  }
  // Open with the chosen row in view.
  if (count > visible) {
    // The chosen row becomes the top one where possible. With 12 options and 5 visible, value 3
    // gives 1 - 3/7, while value 9 is held to 7 and gives 0, the end of the list. The check above
    // also keeps the divisor from being zero.
    const float top = static_cast<float>(std::min(value_, count - visible));
    scroll->setVerticalNormalizedPosition(1.0f - top / static_cast<float>(count - visible));
  }
}

// Does nothing harmful on a closed list, so the callers need not check first.
void Dropdown::hide() {
  if (SceneObject* l = list_.get()) world().destroy(l);
  list_.reset();
  items_.clear();
}

void Dropdown::onDisabled() {
  Selectable::onDisabled();
  // The list stands on its own canvas, outside the dropdown's branch, and would otherwise stay
  // open without it.
  hide();
}

void Dropdown::onDestroyed() { hide(); }

}  // namespace platform
