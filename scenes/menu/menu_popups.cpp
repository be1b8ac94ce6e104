// The menu's pop-ups over everything else: the consent question (shown by the consent gate), the
// new-version offer of the update check, the quit confirmation and the three social pop-ups.
// Each window sits over a backdrop that takes the presses behind it; its security object is a
// clear click blocker over the window, on while the window is hidden or shrinking.
#include <string>

#include "core/game_settings.hpp"
#include "menus/check_update.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "menus/param_gdpr.hpp"
#include "menus/quit_menu_tweening.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;
namespace ms = menus::settings;

namespace {

// A window of `size` with a coloured top band and a title; returns the window's body.
SceneObject& window(SceneObject& parent, std::string_view name, Vec2 size, Color band, std::string_view title) {
  // Centred in the parent. The band and the title are made here first, so whatever a caller adds
  // to the returned body later lies over them.
  SceneObject& w = panel(parent, name, Layout::at({}, size), s::kWindowColor, 26.0f)->object();
  // Hangs from the window's top edge at the full window width. Its radius is the window's own 26,
  // so the upper corners of the two match.
  panel(w, "Band", pinned({0.5f, 1.0f}, {}, {size.x, 74.0f}), band, 26.0f)->raycastTarget = false;
  shadowedLabel(w, "Title", pinned({0.5f, 1.0f}, {0.0f, -6.0f}, {size.x, 62.0f}), title, 34.0f, s::kText);
  return w;
}

// Centre offsets are from the middle of the parent window, in canvas units.
Text* body(SceneObject& parent, Vec2 at, Vec2 size, std::string_view text, float fontSize = 24.0f) {
  return label(parent, "Body", Layout::at(at, size), text, fontSize, s::kSubText);
}

// The clear blocker over a window, last child so that it lies on top.
SceneObject& security(SceneObject& parent, std::string_view name, bool on) {
  // Covers the whole window, so it has to be made after the last button; a button added later
  // would lie above it. `on` is the state to start with: true for the quit and social windows,
  // which start at scale 0, and false for the consent window, which starts at full size.
  SceneObject& o = ui::makeImage(parent, str(name), Layout::stretch(), s::kTransparent)->object();
  o.setActive(on);
  return o;
}

// Builds the consent question as a full-screen root that holds the backdrop and the growing
// window. The root starts inactive and is stored in `menu.gdprAff`, where the panel finder in
// registerMenuScene and the settings link in buildMenuScene both look for it.
void buildConsent(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  SceneObject& root = ui::makeElement(*b.canvas, str(s::kConsentPanel), Layout::stretch())->object();
  SceneObject& back = backdrop(root, s::kConsentBackdrop)->object();
  // The window grows to 67.2; its content is drawn at 1 / 67.2 of that.
  SceneObject& grow = ui::makeElement(root, str(s::kConsentWindow), Layout::at({}, {760.0f, 440.0f}))->object();
  // At rest the two scales cancel: 67.2 times 1 / 67.2 is 1, so the 760 x 440 window shows at 760
  // x 440 canvas units. A change of the full size has to reach both scales, and it does because
  // both use `full`.
  const float full = ms::kConsentPopupFullSize;
  grow.transform().setLocalScale({full, full, full});
  SceneObject& content = ui::makeElement(grow, "Content", Layout::at({}, {760.0f, 440.0f}))->object();
  content.transform().setLocalScale({1.0f / full, 1.0f / full, 1.0f / full});
  SceneObject& w = window(content, "Window", {760.0f, 440.0f}, s::kCardRim, "YOUR PRIVACY");
  body(w, {0.0f, 66.0f}, {700.0f, 130.0f},
       "HINGEFIGHT shows ads to stay free.\nMay our ad partner use your data\nto show ads that suit you?", 25.0f);
  Button* policy = button(w, s::kPrivacyLinkButton, Layout::at({-150.0f, -40.0f}, {250.0f, 44.0f}), s::kCardColor,
                          "Privacy policy", 21.0f);
  // The handler keeps a plain pointer to the menu, so it is valid only while the menu exists. The
  // same holds for the other handlers here that capture `&menu`.
  policy->onClick.add(menu, [m = &menu] { m->PrivacyPolicies(); });
  Button* terms = button(w, s::kTermsLinkButton, Layout::at({150.0f, -40.0f}, {250.0f, 44.0f}), s::kCardColor,
                         "Terms of use", 21.0f);
  terms->onClick.add(menu, [m = &menu] { m->Terms(); });

  // Sits on the root and not on the window, because buildMenuScene later asks the object in
  // `gdprAff` for this component. It is handed `grow`, the object with the large scale, and not
  // the drawn window inside it.
  auto* pop = root.addComponent<menus::ParamGDPR>();
  pop->gdprMenu = grow.ref();
  pop->gdprBackImage = back.ref();
  Button* accept = button(w, s::kAcceptButton, Layout::at({150.0f, -140.0f}, {250.0f, 70.0f}), s::kAcceptColor,
                          "ACCEPT", 30.0f);
  // An acceptance leaves the panel up; the pop-up's own hide closes it.
  accept->onClick.add(menu, [m = &menu, p = pop] {
    m->AcceptGDPR();
    p->HideGDPRMenu();
  });
  Button* refuse = button(w, s::kRefuseButton, Layout::at({-150.0f, -140.0f}, {250.0f, 70.0f}), s::kRefuseColor,
                          "REFUSE", 30.0f);
  // One call is enough here: unlike ACCEPT, this handler does not hide the pop-up itself.
  refuse->onClick.add(menu, [m = &menu] { m->RefuseGDPR(); });
  pop->gdprSecurity = security(w, s::kConsentSecurity, false).ref();  // over the buttons
  // Switched off after the wiring, so the component has its three references before the panel is
  // first shown.
  root.setActive(false);
  menu.gdprAff = root.ref();
}

// Builds the update check and its offer as two separate objects. The check sits on a carrier of
// its own because the pop-up is inactive until there is an offer, and a component on it would be
// inactive too.
void buildUpdatePopup(MenuBuild& b) {
  SceneObject& carrier = ui::makeElement(*b.canvas, str(s::kUpdateCarrier), Layout::stretch())->object();
  auto* check = carrier.addComponent<menus::CheckUpdate>();
  check->versionUrl = menus::CheckUpdate::versionUrlSetting();
  carrier.setActive(false);  // the menu switches it on when it starts
  b.menu.checkUpdateAndroid = carrier.ref();

  SceneObject& popup = ui::makeElement(*b.canvas, str(s::kUpdatePopup), Layout::stretch())->object();
  backdrop(popup, "Backdrop");
  SceneObject& w = window(popup, "Window", {640.0f, 340.0f}, s::kStartColor, "NEW VERSION");
  body(w, {0.0f, 40.0f}, {600.0f, 100.0f}, "A new version of HINGEFIGHT is out.\nUpdate it from the store.");
  // The handlers below hold this reference and test it before use, so an empty one makes a press
  // do nothing.
  Ref<menus::CheckUpdate> self = check->ref<menus::CheckUpdate>();
  Button* update = button(w, s::kUpdateButton, Layout::at({130.0f, -100.0f}, {220.0f, 70.0f}), s::kAcceptColor,
                          "UPDATE", 30.0f);
  // Only the fixed store page: nothing of the reply becomes an address.
  update->onClick.add([self] {
    if (self) self->OpenURL(core::settings::kStorePageLink);
  });
  Button* later = button(w, s::kUpdateLater, Layout::at({-130.0f, -100.0f}, {220.0f, 70.0f}), s::kRefuseColor, "LATER",
                         30.0f);
  // The pop-up is also held as a reference and turned into a pointer only at the press.
  later->onClick.add([self, p = popup.ref()] {
    if (self) self->ClosePopUp(p.get());
  });
  popup.setActive(false);
  check->newVersionAvailable = popup.ref();
}

// Builds the quit question: a root for the menu to show, and inside it the backdrop and the window
// that the tween on the root works with.
void buildQuit(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  SceneObject& root = ui::makeElement(*b.canvas, str(s::kQuitWindow), Layout::stretch())->object();
  // Scales multiply down the tree, so the question is invisible while either the root or the
  // window is at 0: a window grown to 1 under a root at 0 still has size 0. Both have to grow.
  root.transform().setLocalScale({0.0f, 0.0f, 0.0f});  // grows when shown
  SceneObject& back = backdrop(root, "quitMenuImageBack")->object();
  back.setActive(false);
  SceneObject& w = window(root, s::kQuitMenu, {560.0f, 300.0f}, s::kDangerColor, "LEAVE THE GAME?");
  w.transform().setLocalScale({0.0f, 0.0f, 0.0f});
  body(w, {0.0f, 30.0f}, {520.0f, 60.0f}, "Your gold and levels are kept.");
  auto* tween = root.addComponent<menus::quitMenuTweening>();
  tween->quitMenu = w.ref();
  tween->quitMenuImageBack = back.ref();
  Button* yes = button(w, s::kQuitYes, Layout::at({120.0f, -90.0f}, {200.0f, 70.0f}), s::kDangerColor, "QUIT", 30.0f);
  yes->onClick.add(menu, [m = &menu] { m->AcceptQuit(); });
  Button* no = button(w, s::kQuitNo, Layout::at({-120.0f, -90.0f}, {200.0f, 70.0f}), s::kNeutralButton, "STAY", 30.0f);
  // The tween is asked to hide the window first, and the menu is told of the cancel after that.
  no->onClick.add(menu, [m = &menu, t = tween] {
    t->HideQuitMenu();
    m->CancelQuit();
  });
  // Starts on, in step with the window's scale of 0, and is made after both buttons so that it
  // covers them.
  tween->quitMenuSecurity = security(w, "quitMenuSecurity", true).ref();
  root.setActive(false);
  menu.QuitWindow = root.ref();
}

// Builds one social pop-up. `index` must be 0, 1 or 2; it picks the row in the table below and the
// entry in the four kSocial name arrays, so all of them keep the order YouTube, Instagram,
// Twitter.
void buildSocial(MenuBuild& b, int index) {
  menus::MenuManager& menu = b.menu;
  struct Social {
    std::string_view title, text;
    Color color;
    void (menus::MenuManager::*open)();
    void (menus::MenuManager::*hide)();
    // Addresses of the menu's own reference fields, written at the end of the function once the
    // objects exist.
    menus::MenuManager::ObjectRef *backRef, *windowRef, *securityRef;
  };
  const Social all[3] = {
      {"YOUTUBE", "Watch fights and new weapons\non our YouTube channel.", s::kYoutubeColor, &menus::MenuManager::Youtube,
       &menus::MenuManager::HideYoutubePopup, &menu.youtubeBackImage, &menu.youtubePopup, &menu.youtubeSecurity},
      {"INSTAGRAM", "Pictures from the arenas\non Instagram.", s::kInstagramColor, &menus::MenuManager::Insta,
       &menus::MenuManager::HideInstagramPopup, &menu.instaBackImage, &menu.instaPopup, &menu.instaSecurity},
      {"TWITTER", "News and updates\non Twitter.", s::kTwitterColor, &menus::MenuManager::Twitter,
       &menus::MenuManager::HideTweeterPopup, &menu.tweeterBackImage, &menu.tweeterPopup, &menu.tweeterSecurity},
  };
  const Social& social = all[index];
  SceneObject& root = ui::makeElement(*b.canvas, str(social.title) + "Popup", Layout::stretch())->object();
  SceneObject& back = backdrop(root, s::kSocialBackdrops[index])->object();
  // The root itself stays active here, unlike the roots of the quit and consent pop-ups. The
  // pop-up is hidden by this inactive backdrop and by the window's scale of 0, and those two are
  // what the menu receives.
  back.setActive(false);
  SceneObject& w = window(root, s::kSocialWindows[index], {560.0f, 320.0f}, social.color, social.title);
  w.transform().setLocalScale({0.0f, 0.0f, 0.0f});
  body(w, {0.0f, 30.0f}, {520.0f, 90.0f}, social.text);
  Button* open = button(w, s::kSocialOpen[index], Layout::at({110.0f, -95.0f}, {220.0f, 70.0f}), social.color, "OPEN",
                        30.0f);
  // The member pointer is copied into the handler. The table is local and gone when the function
  // returns, so a reference to `social` would dangle.
  open->onClick.add(menu, [m = &menu, f = social.open] { (m->*f)(); });
  Button* close = button(w, s::kSocialClose[index], Layout::at({-110.0f, -95.0f}, {220.0f, 70.0f}), s::kNeutralButton,
                         "CLOSE", 30.0f);
  close->onClick.add(menu, [m = &menu, f = social.hide] { (m->*f)(); });
  *social.backRef = back.ref();
  *social.windowRef = w.ref();
  *social.securityRef = security(w, std::string(s::kSocialWindows[index]) + "Security", true).ref();
}

}  // namespace

// Later children of a canvas lie over earlier ones, so this order is also the stacking order: the
// consent question, built last, covers the other pop-ups. It also puts `gdprAff` in place before
// buildMenuScene links the settings panel to it.
void buildMenuPopups(MenuBuild& b) {
  for (int i = 0; i < 3; ++i) buildSocial(b, i);
  buildQuit(b);
  buildUpdatePopup(b);
  buildConsent(b);
}

}  // namespace scenes::menu
