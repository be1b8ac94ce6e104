// The main page's side panels and the audio settings: the settings panel that slides in from the
// right with its six round buttons (audio, the three social pages, the consent question, quit),
// the options panel that the top-left button toggles (audio, consent, no ads, quit), and the
// audio panel with the music and effects bars. Also the menu music's fade-in and the no-ads
// switch.
#include <functional>
#include <string>

#include "menus/menu_manager.hpp"
#include "menus/param_gdpr.hpp"
#include "menus/quit_menu_tweening.hpp"
#include "menus/remove_ads.hpp"
#include "menus/settings_menu.hpp"
#include "menus/sound.hpp"
#include "menus/sound_music.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

// The settings panel's slide: its local x on the main page, shown and hidden (off the right edge).
constexpr float kSettingsShownX = 572.0f;
// The strip is 112 wide and placed by its middle, so it spans 516 to 628 when shown and starts at
// 674 when hidden. A wider strip needs a larger value here, or its left edge could stay in view.
constexpr float kSettingsHiddenX = 730.0f;
// The options panel's, on the left.
constexpr float kOptionsShownX = -500.0f;
constexpr float kOptionsHiddenX = -800.0f;
constexpr float kRoundButton = 78.0f;

// Makes a button whose face and shadow are circles: the corner radius is half the side, 39 for 78.
// The returned Button sits on the face; callers use holderOf to reach the object that also carries
// the shadow, and hide or scale that one.
Button* roundButton(SceneObject& parent, std::string_view name, Vec2 at, Color color, std::string_view mark) {
  Button* b = button(parent, name, Layout::at(at, {kRoundButton, kRoundButton}), color, mark, 34.0f);
  if (auto* image = b->object().getComponent<Image>()) image->cornerRadius = kRoundButton * 0.5f;
  if (SceneObject* drop = holderOf(*b).findChild("Drop"))
    if (auto* image = drop->getComponent<Image>()) image->cornerRadius = kRoundButton * 0.5f;
  return b;
}

// Opens the consent question again: the menu shows the panel, the pop-up grows its window.
void askConsent(menus::MenuManager& menu) {
  // gdprAff is looked up at the time of the click, so the pop-ups may be built after these panels.
  // With no panel, or no ParamGDPR on it, just this first call takes effect.
  menu.PrivacyButton();
  if (SceneObject* panel = menu.gdprAff.get())
    if (auto* pop = panel->getComponent<menus::ParamGDPR>()) pop->ShowGDPRMenu();
}

// Shared by the side strip and the options panel, so both quit buttons behave alike. The tween is
// skipped when the window or its component is absent.
void askQuit(menus::MenuManager& menu) {
  menu.quitButton();
  menu.ShowQuitWindow();
  if (SceneObject* quit = menu.QuitWindow.get())
    if (auto* tween = quit->getComponent<menus::quitMenuTweening>()) tween->ShowQuitMenu();
}

void buildSettingsMenu(MenuBuild& b, SceneObject& page) {
  menus::MenuManager& menu = b.menu;
  SceneObject& holder = ui::makeElement(page, "SettingsMenu", Layout::stretch())->object();
  auto* settingsMenu = holder.addComponent<menus::SettingsMenu>();
  settingsMenu->shownX = kSettingsShownX;
  settingsMenu->hiddenX = kSettingsHiddenX;

  // Starts at the same hidden x that settingsMenu was given, so the slide has one resting place.
  // Unlike the options panel, the strip is left active while out of view.
  SceneObject& strip = panel(holder, s::kSettingsPanel, Layout::at({kSettingsHiddenX, -40.0f}, {112.0f, 590.0f}),
                             s::kPanelColor, 30.0f)->object();
  settingsMenu->settingsPanel = strip.ref();
  // One row of the strip. `slot` points at the SettingsMenu field that receives the button's
  // holder, so one statement in the loop can fill six different fields.
  struct Entry {
    std::string_view mark, caption;
    Color color;
    std::function<void()> press;
    Ref<SceneObject>* slot;
  };
  menus::MenuManager* m = &menu;
  // Rows run from top to bottom and share their index with s::kSettingsButtons, which supplies the
  // object names. Moving a row without moving its name gives the button another one's name.
  Entry entries[6] = {
      {"\xE2\x99\xAA", "AUDIO", s::kNeutralButton, [m] { m->audioSettings(); }, &settingsMenu->audioButton},
      {"\xE2\x96\xB6", "YOUTUBE", s::kYoutubeColor, [m] { m->ShowYoutubePopup(); }, &settingsMenu->youtubeButton},
      {"\xE2\x97\x8E", "INSTAGRAM", s::kInstagramColor, [m] { m->ShowInstagramPopup(); }, &settingsMenu->instagramButton},
      {"\xE2\x9C\xA6", "TWITTER", s::kTwitterColor, [m] { m->ShowTweeterPopup(); }, &settingsMenu->twitterButton},
      {"i", "PRIVACY", s::kCardRim, [m] { askConsent(*m); }, &settingsMenu->gdprButton},
      {"\xE2\x86\xA9", "QUIT", s::kDangerColor, [m] { askQuit(*m); }, &settingsMenu->exitButton},
  };
  for (int i = 0; i < 6; ++i) {
    // Middles are 94 apart: the first button is at 248 (240 + 8) and the last at -222 (240 - 470 +
    // 8), within the strip's half height of 295. The lift of 8 and the 16 left between 78-unit
    // buttons make room for the captions.
    const float y = 240.0f - 94.0f * static_cast<float>(i);
    Button* bt = roundButton(strip, s::kSettingsButtons[i], {0.0f, y + 8.0f}, entries[i].color, entries[i].mark);
    bt->onClick.add(menu, entries[i].press);
    label(holderOf(*bt), "Caption", pinned({0.5f, 0.0f}, {0.0f, -12.0f}, {110.0f, 18.0f}), entries[i].caption, 13.0f,
          s::kSubText);
    SceneObject& button = holderOf(*bt);
    // The holder is scaled, not the face, so the shadow and the caption shrink with it.
    button.transform().setLocalScale({0.0f, 0.0f, 0.0f});  // they pop in when the panel opens
    *entries[i].slot = button.ref();
  }

  // Open and close occupy the same spot, so one of them has to be inactive; the close button is
  // switched off below to match the hidden strip.
  Button* open = roundButton(holder, s::kSettingsButton, {590.0f, 312.0f}, s::kNeutralButton, "\xE2\x9A\x99");  // ⚙
  open->onClick.add(*settingsMenu, [sm = settingsMenu] { sm->ShowSettingsPanel(); });
  Button* close = roundButton(holder, s::kSettingsClose, {590.0f, 312.0f}, s::kDangerColor, "\xE2\x9C\x95");  // ✕
  close->onClick.add(*settingsMenu, [sm = settingsMenu] { sm->HideSettingsPanel(); });
  holderOf(*close).setActive(false);
  settingsMenu->settingsButton = holderOf(*open).ref();
  settingsMenu->croixButton = holderOf(*close).ref();
  b.settingsMenu = settingsMenu;  // takes the consent window once the pop-ups are built
}

void buildOptions(MenuBuild& b, SceneObject& page) {
  menus::MenuManager& menu = b.menu;
  menu.optionShownX = kOptionsShownX;
  menu.optionHiddenX = kOptionsHiddenX;
  SceneObject& options = panel(page, s::kOptionsPanel, Layout::at({kOptionsHiddenX, 90.0f}, {250.0f, 330.0f}),
                               s::kPanelColor, 24.0f)->object();
  options.setActive(false);
  menu.OptionPannel = options.ref();
  menus::MenuManager* m = &menu;
  Button* audio = button(options, s::kOptionAudio, Layout::at({0.0f, 114.0f}, {210.0f, 58.0f}), s::kNeutralButton,
                         "\xE2\x99\xAA AUDIO", 24.0f);
  audio->onClick.add(menu, [m] { m->audioSettings(); });
  menu.Sound = holderOf(*audio).ref();
  Button* privacy = button(options, s::kOptionPrivacy, Layout::at({0.0f, 38.0f}, {210.0f, 58.0f}), s::kCardRim,
                           "PRIVACY", 24.0f);
  privacy->onClick.add(menu, [m] { askConsent(*m); });
  Button* noAds = button(options, s::kOptionNoAds, Layout::at({0.0f, -38.0f}, {210.0f, 58.0f}), s::kGoldDark,
                         "NO ADS", 24.0f);
  Button* quit = button(options, s::kOptionQuit, Layout::at({0.0f, -114.0f}, {210.0f, 58.0f}), s::kDangerColor, "QUIT",
                        24.0f);
  quit->onClick.add(menu, [m] { askQuit(*m); });

  // The switch lives on the menu controller's object, which starts with the scene.
  auto* removeAds = menu.object().addComponent<menus::RemoveAds>();
  removeAds->adsButton = holderOf(*noAds).ref();
  // Wired here rather than beside the button's creation because the handler needs the RemoveAds
  // component made just above.
  noAds->onClick.add(*removeAds, [r = removeAds] { r->OnRemoveAds(); });

  // The option buttons: [0] closes the open panel, [1] opens it.
  Button* close = roundButton(page, s::kOptionButtons[0], {-590.0f, 312.0f}, s::kDangerColor, "\xE2\x9C\x95");
  // Both corner buttons call the same Option(), with the settings call in mirrored order: hide
  // comes before it on closing, show comes after it on opening.
  close->onClick.add(menu, [m] {
    m->HideSettingsPannel();
    m->Option();
  });
  Button* open = roundButton(page, s::kOptionButtons[1], {-590.0f, 312.0f}, s::kNeutralButton, "\xE2\x98\xB0");  // ☰
  open->onClick.add(menu, [m] {
    m->Option();
    m->ShowSettingsPannel();
  });
  holderOf(*close).setActive(false);
  menu.optionButton = {holderOf(*close).ref(), holderOf(*open).ref()};
}

void buildAudioPanel(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  // The root hangs from the canvas, not from the main page, so switching that page off does not
  // switch this panel off.
  SceneObject& root = ui::makeElement(*b.canvas, str(s::kAudioPanel), Layout::stretch())->object();
  backdrop(root, "Backdrop");
  SceneObject& w = panel(root, "Window", Layout::at({}, {620.0f, 360.0f}), s::kWindowColor, 26.0f)->object();
  shadowedLabel(w, "Title", pinned({0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 60.0f}), "AUDIO", 36.0f, s::kText);
  struct Row {
    std::string_view name, caption;
    float y;
    Ref<Slider>* bar;
    Ref<Image>* fill;
  };
  const Row rows[2] = {{s::kMusicBar, "\xE2\x99\xAA MUSIC", 50.0f, &menu.musicBar, &menu.MusicImage},
                       {s::kEffectsBar, "\xE2\x99\xAB SOUND EFFECTS", -70.0f, &menu.seBar, &menu.SFImage}};
  for (const Row& row : rows) {
    Text* caption = label(w, std::string(row.name) + "Caption", Layout::at({-20.0f, row.y + 32.0f}, {500.0f, 30.0f}),
                          row.caption, 23.0f, s::kSubText);
    // Caption and bar share their x and width, so left alignment starts the text at the bar's left
    // edge, -270.
    caption->alignment = TextAnchor::MiddleLeft;
    // bar() hands the fill image back through its last argument. It is dereferenced below without
    // a test, so bar() must set it for both rows.
    Image* fill = nullptr;
    Slider* slider = bar(w, row.name, Layout::at({-20.0f, row.y - 8.0f}, {500.0f, 30.0f}), s::kBarFill, &fill);
    *row.bar = slider->ref<Slider>();
    *row.fill = fill->ref<Image>();
  }
  Button* close = roundButton(w, s::kAudioClose, {270.0f, 140.0f}, s::kDangerColor, "\xE2\x9C\x95");
  close->onClick.add(menu, [m = &menu] { m->removeAudioSettings(); });
  root.setActive(false);
  menu.ParamMusic = root.ref();
}

}  // namespace

// Needs the canvas, a live first entry in MainPage and menu.source to be in place already; front()
// on an empty list is undefined behaviour.
void buildSettingsPanels(MenuBuild& b) {
  SceneObject& page = *b.menu.MainPage.front();
  buildOptions(b, page);
  buildSettingsMenu(b, page);
  buildAudioPanel(b);

  // The menu music fades in from silence each time the menu opens.
  menus::MenuManager& menu = b.menu;
  // Both sound components take the menu's source as it is now; one assigned to the menu later
  // would not reach them.
  auto* fade = menu.object().addComponent<menus::Sound>();
  fade->source = menu.source;
  fade->Music = true;
  menu.object().addComponent<menus::SoundMusic>()->source = menu.source;
}

}  // namespace scenes::menu
