// The menu's main page: the logo, the six mode cards (two rows of three), the editor button and
// the level locks over them; and the level and gold bar at the top, on both pages.
#include <string>

#include "menus/menu_manager.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

constexpr float kTitleFont = 40.0f;
constexpr float kSubtitleFont = 19.0f;
constexpr float kLockFont = 24.0f;

// A lock over a card: a shade that lets the press through (the mode button answers a locked
// mode itself) with a padlock drawn from shapes and the level that opens it.
SceneObject* lockOver(SceneObject& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view text) {
  Image* shade = panel(parent, name, Layout::at(at, size), s::kLockShade, 16.0f);
  shade->raycastTarget = false;
  SceneObject& o = shade->object();
  const float x = -62.0f;
  panel(o, "Shackle", Layout::at({x, 12.0f}, {34.0f, 40.0f}), s::kSubText, 17.0f)->raycastTarget = false;
  panel(o, "ShackleHole", Layout::at({x, 10.0f}, {18.0f, 28.0f}), s::kLockShade, 9.0f)->raycastTarget = false;
  panel(o, "Body", Layout::at({x, -8.0f}, {46.0f, 36.0f}), s::kGold, 6.0f)->raycastTarget = false;
  Text* t = label(o, "Text", Layout::at({x + 140.0f, 0.0f}, {200.0f, size.y}), text, kLockFont, s::kText);
  t->alignment = TextAnchor::MiddleLeft;
  return &o;
}

}  // namespace

void buildMainPage(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  SceneObject* page = &ui::makeElement(*b.canvas, str(s::kMainPage), Layout::stretch())->object();
  menu.MainPage.push_back(page->ref());

  // The logo plays its intro each time the menu opens.
  SceneObject* logo = scenes::intro::buildLogoIntro(b.world, s::kLogoCentre.x, s::kLogoCentre.y);
  logo->transform().setLocalScale({s::kLogoScale, s::kLogoScale, 1.0f});
  menu.MainPage.push_back(logo->ref());

  using Handler = void (menus::MenuManager::*)(int);
  const Handler handlers[6] = {&menus::MenuManager::Player1Button, &menus::MenuManager::Player2Button,
                               &menus::MenuManager::Player3Button, &menus::MenuManager::Player4Button,
                               &menus::MenuManager::SurvivalButton, &menus::MenuManager::anime};
  for (std::size_t i = 0; i < s::kModeCards.size(); ++i) {
    const s::ModeCard& card = s::kModeCards[i];
    Button* button = scenes::menu::button(*page, s::kModeButtonNames[i], Layout::at(card.position, s::kModeCardSize),
                                          card.color, "", 0.0f);
    SceneObject& face = button->object();
    shadowedLabel(face, "Title", Layout::at({0.0f, 16.0f}, {s::kModeCardSize.x, 50.0f}), card.title, kTitleFont,
                  s::kText);
    label(face, "Subtitle", Layout::at({0.0f, -30.0f}, {s::kModeCardSize.x, 30.0f}), card.subtitle, kSubtitleFont,
          s::kSubText);
    const Handler h = handlers[i];
    button->onClick.add(menu, [m = &menu, h] { (m->*h)(0); });
    if (i == 3) {
      // Four fighters appear once three are open (level 5); the lock stays until level 10.
      holderOf(*button).setActive(false);
      menu.player4But = holderOf(*button).ref();
    }
  }

  Button* editor = button(*page, s::kEditorButton, Layout::at(s::kEditorButtonAt, s::kEditorButtonSize),
                          s::kNeutralButton, s::kEditorLabel, 28.0f);
  editor->onClick.add(menu, [m = &menu] { m->mapEdit(); });

  const Vec2 card = s::kModeCardSize;
  // The lock of four fighters sits on its card, so it comes and goes with it.
  menu.LocksLevel = {lockOver(*page, s::kLocksNames[0], s::kModeCards[2].position, card, s::kLockTexts[0])->ref(),
                     lockOver(*menu.player4But, s::kLocksNames[1], {}, card, s::kLockTexts[1])->ref(),
                     lockOver(*page, s::kLocksNames[2], s::kEditorButtonAt, s::kEditorButtonSize, s::kLockTexts[2])->ref()};
}

void buildProfileBar(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  SceneObject& bar = panel(*b.canvas, "ProfileBar", pinned({0.5f, 1.0f}, {0.0f, -12.0f}, {470.0f, 64.0f}),
                           s::kPanelColor, 32.0f)->object();
  // Level: a badge with the number, the bar to the next level beside it.
  panel(bar, "LevelBadgeRim", Layout::at({-196.0f, 0.0f}, {58.0f, 58.0f}), s::kBarFill, 29.0f);
  panel(bar, "LevelBadge", Layout::at({-196.0f, 0.0f}, {50.0f, 50.0f}), s::kCardColor, 25.0f);
  Text* shadow = nullptr;
  Text* level = shadowedLabel(bar, s::kLevelText, Layout::at({-196.0f, 0.0f}, {50.0f, 50.0f}), "0", 28.0f, s::kText,
                              &shadow);
  menu.LevelAff = {level->ref<Text>(), shadow->ref<Text>()};
  label(bar, "LevelCaption", Layout::at({-95.0f, 14.0f}, {140.0f, 22.0f}), "LEVEL", 16.0f, s::kSubText);
  panel(bar, "LevelTrack", Layout::at({-95.0f, -10.0f}, {140.0f, 16.0f}), s::kBarTrack, 8.0f);
  Image* fill = panel(bar, s::kLevelBar, Layout::at({-95.0f, -10.0f}, {140.0f, 16.0f}), s::kBarFill, 8.0f);
  fill->fillMethod = ImageFillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  menu.LevelBar = fill->ref<Image>();
  Text* veteran = label(bar, "Veteran", Layout::at({-95.0f, -44.0f}, {160.0f, 20.0f}), s::kLevelEightBadge, 15.0f,
                        s::kGold);
  veteran->object().setActive(false);
  menu.UnlockLevel8 = {veteran->object().ref()};

  // Gold: a coin and the count.
  panel(bar, "CoinRim", Layout::at({60.0f, 0.0f}, {44.0f, 44.0f}), s::kGoldDark, 22.0f);
  panel(bar, "Coin", Layout::at({60.0f, 0.0f}, {34.0f, 34.0f}), s::kGold, 17.0f);
  label(bar, "CoinMark", Layout::at({60.0f, 0.0f}, {34.0f, 34.0f}), "$", 22.0f, s::kGoldDark);
  Text* goldShadow = nullptr;
  Text* gold = shadowedLabel(bar, s::kGoldText, Layout::at({150.0f, 0.0f}, {130.0f, 50.0f}), "0", 30.0f, s::kGold,
                             &goldShadow);
  gold->alignment = TextAnchor::MiddleLeft;
  goldShadow->alignment = TextAnchor::MiddleLeft;
  menu.coinAffT = {gold->ref<Text>()};
  menu.CoinAff = {goldShadow->ref<Text>()};
}

}  // namespace scenes::menu
