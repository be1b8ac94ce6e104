#include "menus/menu_select.hpp"

namespace menus {

bool& MenuSelect::colorAll(int slot) {
  bool* flags[4] = {&COLOR_ALL_1, &COLOR_ALL_2, &COLOR_ALL_3, &COLOR_ALL_4};
  return *flags[slot < 0 ? 0 : slot > 3 ? 3 : slot];
}

}  // namespace menus
