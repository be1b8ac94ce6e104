#pragma once
// A dropdown: a button showing the chosen option; a click opens the list of options over
// everything (with a screen-wide blocker behind it that closes the list), choosing an option
// closes it. The value is the chosen option's index.
//   - Replacing the options (clearOptions, setOptions) sets the value to 0 without notifying.
//   - setValue notifies only on a real change, as a choice in the list does; choosing the option
//     already chosen does nothing.
#include <string>
#include <vector>

#include "platform/input/signal.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Text;
class SceneObject;

class Dropdown : public Selectable {
 public:
  Signal<int> onValueChanged;
  Ref<Text> captionText;     // shows the chosen option
  float itemHeight = 0.0f;   // canvas units per list row; the dropdown's own height when 0
  int maxVisibleItems = ui::settings::kDropdownMaxVisibleItems;  // more rows scroll
  Color listColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color itemTextColor{0.1f, 0.1f, 0.1f, 1.0f};
  float itemFontSize = 0.0f;  // canvas units; the caption's size when 0

  const std::vector<std::string>& options() const { return options_; }
  void clearOptions();                                  // value 0, no notification
  void addOptions(const std::vector<std::string>& more);
  void setOptions(const std::vector<std::string>& options);  // clear, then add
  int value() const { return value_; }
  void setValue(int v);  // clamped to the options; notifies on a change
  void setValueWithoutNotify(int v);

  bool isExpanded() const { return static_cast<bool>(list_); }
  void show();
  void hide();
  // The open list's object and its option rows (for tests and tooling; null / empty when closed).
  SceneObject* listObject() const { return list_.get(); }
  const std::vector<Ref<SceneObject>>& listItems() const { return items_; }

  uint32_t pointerEvents() const override { return pointer_events::kDown | pointer_events::kClick; }
  void onPointerClick(const PointerEventData&) override;
  void onCreated() override;
  void onDisabled() override;
  void onDestroyed() override;

 private:
  void set(int v, bool notify);
  void refreshCaption();
  void choose(int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> list_;
  std::vector<Ref<SceneObject>> items_;
};

}  // namespace platform
