/*
 * Shows and hides the quit window by handing the same three objects to the shared pop-up helper.
 */
#include "menus/quit_menu_tweening.hpp"

#include "menus/menu_popup.hpp"

namespace menus {

void quitMenuTweening::ShowQuitMenu() { popup::show({quitMenu, quitMenuImageBack, quitMenuSecurity, 1.0f}); }

void quitMenuTweening::HideQuitMenu() { popup::hide(*this, {quitMenu, quitMenuImageBack, quitMenuSecurity, 1.0f}); }

}  // namespace menus
