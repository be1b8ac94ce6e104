/*
 * Sets the picker's reset count for one list only; without a picker it does nothing.
 */
#include "menus/active_tab.hpp"

#include "menus/menu_select.hpp"
#include "menus/menu_settings.hpp"

namespace menus {

void activeTab::onEnabled() {
  if (!scroll2) return;
  (droiteTab ? scroll2->reset2 : scroll2->reset1) = settings::kListResetFrames;
}

}  // namespace menus
