/*
 * Show and hide pass the popup helpers the same three objects and full size, so the two must stay
 * matched.
 */
#include "menus/param_gdpr.hpp"

#include "menus/menu_popup.hpp"
#include "menus/menu_settings.hpp"

namespace menus {

void ParamGDPR::ShowGDPRMenu() {
  popup::show({gdprMenu, gdprBackImage, gdprSecurity, settings::kConsentPopupFullSize});
}

void ParamGDPR::HideGDPRMenu() {
  popup::hide(*this, {gdprMenu, gdprBackImage, gdprSecurity, settings::kConsentPopupFullSize});
}

}  // namespace menus
