#pragma once
// activeTab: on a picker list. Each time the list is shown it holds the list at the scroll
// position the picker started with for a few frames, so a list always opens at its top.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace menus {

class MenuSelect;

class activeTab : public platform::Component {
 public:
  platform::Ref<MenuSelect> scroll2;  // the picker
  bool droiteTab = false;             // the right list

  void onEnabled() override;
};

}  // namespace menus
