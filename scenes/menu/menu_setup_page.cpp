// The set-up page's interface: the home and rules buttons, over each side the slot title, the
// player-type dropdown, the team buttons, the weapon label, the absent label and the add-player
// button; in the centre the map selector, the three options and the start button, and below them
// the page switch of three- and four-fighter modes. Everything starts hidden; the mode buttons
// show what their mode uses.
#include <string>

#include "core/fighter/colour_settings.hpp"
#include "menus/makeview.hpp"
#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/menu/screen_hit_area.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {

// This offset keeps the side columns clear of the map arrows: the team row starts at 290 (420 -
// 130) and the arrows end at 282 (252 + 30).
constexpr float kSideX = 420.0f;  // canvas units from the centre to each side's middle
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Returns the object it was given, so a creation call can be wrapped in it and still be followed
// by .ref().
SceneObject& hidden(SceneObject& o) {
  o.setActive(false);
  return o;
}

// A world collider named `touchName` kept over the element while it shows: the menu's touch
// handler finds the set-up page's toggles and links by these names.
void touchArea(MenuBuild& b, SceneObject& element, std::string_view touchName) {
  // The collider is its own object in the world, not a child of the element, so hiding the element
  // does not hide it by itself; the ScreenHitArea on the element holds a reference to it for that.
  // It begins inactive, and as a trigger it does not push other bodies.
  SceneObject* area = b.world.createObject(str(touchName));
  area->addComponent<BoxCollider>()->setTrigger(true);
  area->setActive(false);
  element.addComponent<ScreenHitArea>()->area = area->ref();
}

// The four links under the left card, each a round badge with the network's initial.
void buildLinks(MenuBuild& b, SceneObject& start) {
  struct Link {
    std::string_view touch, mark;
    Color color;
  };
  const Link links[] = {{menus::settings::touch::kVideoLink, "\xE2\x96\xB6", s::kYoutubeColor},
                        {menus::settings::touch::kMicroblogLink, "t", s::kTwitterColor},
                        {menus::settings::touch::kPhotoLink, "\xE2\x97\x8E", s::kInstagramColor},
                        {menus::settings::touch::kFourthLink, "\xE2\x99\xAA", s::kClipColor}};
  // Four badges 58 apart run from -504 to -330, which centres the row at -417, close to the left
  // column's -420. They lie outside the start group's 520-wide box yet are its children, so they
  // show and hide with it.
  float x = -504.0f;
  for (const Link& link : links) {
    Image* badge = panel(start, str(link.touch) + "Badge", Layout::at({x, -176.0f}, {46.0f, 46.0f}), link.color, 23.0f);
    // The mark covers the whole badge, so it is kept out of pointer hit tests.
    label(badge->object(), "Mark", Layout::stretch(), link.mark, 24.0f, s::kText)->raycastTarget = false;
    touchArea(b, badge->object(), link.touch);
    x += 58.0f;
  }
}

// One side's interface. `side` 0 is the left, 1 the right.
void buildSide(MenuBuild& b, int side) {
  // The left side must be built first, and each side once: Dropdowns and textsNone are filled by
  // push_back, so their order is the build order. From empty lists, Dropdowns[1] is the right
  // holder, and textsNone holds left text, left shadow, right text, right shadow.
  menus::MenuManager& menu = b.menu;
  SceneObject& page = *b.setupPage;
  const float x = side == 0 ? -kSideX : kSideX;

  // The dropdown's holder, shown by the mode buttons, with the slot's title above the dropdown.
  SceneObject& holder = hidden(ui::makeElement(page, side == 0 ? "DropdownsGauche" : "DropdownsDroite",
                                               Layout::at({x, 240.0f}, {300.0f, 94.0f}))->object());
  menu.Dropdowns.push_back(holder.ref());
  Text* title = shadowedLabel(holder, side == 0 ? "textGauche" : "textDroite", pinned({0.5f, 1.0f}, {}, {300.0f, 36.0f}),
                              s::kSlotTitles[side], 26.0f, kWhite);
  (side == 0 ? menu.textGauche : menu.textDroite) = title->ref<Text>();
  Dropdown* dropdown = ui::makeDropdown(holder, str(side == 0 ? s::kLeftDropdown : s::kRightDropdown),
                                        pinned({0.5f, 0.0f}, {}, {270.0f, 50.0f}), menu.playerOption,
                                        s::kDropdownColor, 24.0f);
  dropdown->itemTextColor = s::kDropdownText;
  dropdown->listColor = s::kDropdownColor;
  if (auto* caption = dropdown->captionText.get()) caption->color = s::kDropdownText;
  if (auto* image = dropdown->object().getComponent<Image>()) image->cornerRadius = 12.0f;
  label(dropdown->object(), "Arrow", pinned({1.0f, 0.5f}, {-14.0f, 0.0f}, {30.0f, 40.0f}), "\xE2\x96\xBC", 18.0f,
        s::kDropdownText);
  (side == 0 ? menu.DropDownGauche : menu.DropDownDroite) = dropdown->ref<Dropdown>();

  // Team buttons of modes 3 and 4: four colour squares, the chosen one bright with a tick.
  SceneObject& teams = hidden(ui::makeElement(page, str(s::kTeamButtonNames[side]), Layout::at({x, 164.0f}, {260.0f, 50.0f}))
                                  ->object());
  (side == 0 ? menu.TeamOptionGauche : menu.TeamOptionDroite) = teams.ref();
  // The team number is the shared index of the colour, the image and the tick, and the value
  // passed on a click, so the squares have to be added in this order. Their offsets of -96, -32,
  // 32 and 96 centre the row.
  for (int team = 0; team < 4; ++team) {
    const Color c = core::colour_settings::kTeamColors[team];  // the fighters' own team colours
    Button* choice = button(teams, "Team" + std::to_string(team),
                            Layout::at({-96.0f + 64.0f * static_cast<float>(team), 0.0f}, {50.0f, 44.0f}), c, "", 0.0f);
    // The side is settled once, here, as a pointer to the matching setter. The handler captures
    // that pointer and `team` by value, because the loop variable is gone by the time a click
    // comes.
    auto setTeam = side == 0 ? &menus::MenuManager::setTeamButtonGauche : &menus::MenuManager::setTeamButtonDroite;
    choice->onClick.add(menu, [m = &menu, setTeam, team] { (m->*setTeam)(team); });
    auto& images = side == 0 ? menu.imageTeamGauche : menu.imageTeamDroite;
    images.push_back(choice->object().getComponent<Image>()->ref<Image>());
    Text* tick = label(choice->object(), "Tick", Layout::stretch(), "\xE2\x9C\x93", 30.0f, s::kCardColor);
    tick->object().setActive(false);
    (side == 0 ? menu.TeamToggleGauche : menu.TeamToggleDroite).push_back(tick->object().ref());
  }

  // Left active, unlike the team row, and draws nothing because its text is empty; the absent
  // label below starts the same way.
  Text* weapon = shadowedLabel(page, side == 0 ? "WeaponBlueText" : "WeaponRedText",
                               Layout::at({x, -122.0f}, {300.0f, 40.0f}), "", 29.0f, kWhite);
  (side == 0 ? menu.WeaponBlueText : menu.WeaponRedText) = weapon->ref<Text>();

  // The absent label shows where the fighter panel would be.
  Text* noneShadow = nullptr;
  Text* none = shadowedLabel(page, side == 0 ? "NoneGauche" : "NoneDroite", Layout::at({x, 0.0f}, {300.0f, 50.0f}),
                             "", 30.0f, s::kSubText, &noneShadow);
  // The shadow is a Text of its own, so both are kept: changing one alone would leave the two
  // showing different words.
  menu.textsNone.push_back(none->ref<Text>());
  menu.textsNone.push_back(noneShadow->ref<Text>());

  Button* add = button(page, side == 0 ? "addPlayerGauche" : "addPlayerDroite", Layout::at({x, -60.0f}, {180.0f, 60.0f}),
                       s::kNeutralButton, s::kAddPlayerLabel, 26.0f);
  add->onClick.add(menu, [m = &menu, side] { m->AddPlayer(side); });
  (side == 0 ? menu.addPlayerGauche : menu.addPlayerDroite) = hidden(holderOf(*add)).ref();
}

}  // namespace

// Builds the page under the canvas and gives the menu references to its parts. The page object
// itself stays active; the groups and buttons in it are hidden one by one, so they can be shown
// separately. b.setupPage has to be set before buildSide, which dereferences it.
void buildSetupPage(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  b.setupPage = &ui::makeElement(*b.canvas, "SetupPage", Layout::stretch())->object();
  SceneObject& page = *b.setupPage;

  Button* home = button(page, s::kHomeButton, pinned({0.0f, 1.0f}, {20.0f, -16.0f}, {170.0f, 60.0f}),
                        s::kNeutralButton, s::kHomeLabel, 26.0f);
  home->onClick.add(menu, [m = &menu] { m->homeButton(); });
  menu.home = hidden(holderOf(*home)).ref();
  Button* rules = button(page, s::kRulesButton, pinned({1.0f, 1.0f}, {-20.0f, -16.0f}, {170.0f, 60.0f}),
                         s::kNeutralButton, s::kRulesLabel, 26.0f);
  rules->onClick.add(menu, [m = &menu] { m->Param(); });
  menu.Parameter = hidden(holderOf(*rules)).ref();

  for (int side = 0; side < 2; ++side) buildSide(b, side);

  // The map selector.
  SceneObject& maps = hidden(ui::makeElement(page, str(s::kMapSelection2), Layout::at({0.0f, 120.0f}, {520.0f, 290.0f}))
                                 ->object());
  menu.MapModeSelection_2 = maps.ref();
  shadowedLabel(maps, "MapTitle", Layout::at({0.0f, 122.0f}, {300.0f, 40.0f}), s::kMapTitle, 28.0f, s::kSubText);
  // The frame is 12 larger than the box both ways, a rim of 6 on each side. Its corner radius of
  // 20 is the box's 14 plus that 6, which keeps the two curves parallel.
  Image* frame = panel(maps, "MapFrame", Layout::at({0.0f, -14.0f}, {392.0f, 222.0f}), s::kCardRim, 20.0f);
  SceneObject& box = panel(frame->object(), s::kMapPreviewBox, Layout::at({}, {380.0f, 210.0f}), s::kCardColor, 14.0f)
                         ->object();
  buildMapPreviews(b, box);
  Text* nameShadow = nullptr;
  // The name stretches over the whole preview box, so it is added after the previews and comes
  // later among the box's children.
  Text* name = shadowedLabel(box, "MapEdit", Layout::stretch(), "", 30.0f, kWhite, &nameShadow);
  menu.MapEdit = {name->ref<Text>(), nameShadow->ref<Text>()};
  Button* minus = button(maps, s::kMapMinusButton, Layout::at({-252.0f, -14.0f}, {60.0f, 100.0f}), s::kNeutralButton,
                         s::kArrowLeft, 34.0f);
  minus->onClick.add(menu, [m = &menu] { m->mapMinus(); });
  Button* plus = button(maps, s::kMapPlusButton, Layout::at({252.0f, -14.0f}, {60.0f, 100.0f}), s::kNeutralButton,
                        s::kArrowRight, 34.0f);
  plus->onClick.add(menu, [m = &menu] { m->mapPlus(); });
  menu.ArrowMap = {holderOf(*minus).ref(), holderOf(*plus).ref()};

  // Options and the start button.
  SceneObject& start = hidden(ui::makeElement(page, str(s::kMapSelection), Layout::at({0.0f, -160.0f}, {520.0f, 240.0f}))
                                  ->object());
  menu.MapModeSelection = start.ref();
  // A null `pictures` marks the health toggle, whose two pictures go to separate menu fields and
  // get a touch area each; the other rows get one area and a list. `button` must be set in each
  // row, as it is written through without a test.
  struct Option {
    std::string_view name, caption, onMark, offMark, touch;
    Color on;
    float x;
    menus::MenuManager::ObjectRef* button;
    menus::MenuManager::Objects* pictures;  // on picture first unless `offFirst`
    bool offFirst;
  };
  const Option options[] = {
      {s::kHealthToggle, s::kHealthLabel, "\xE2\x99\xA5", "\xE2\x99\xA1", "", s::kHeartOn, -130.0f, &menu.CoeurBouton,
       nullptr, false},
      {s::kRandSameToggle, s::kRandSameLabel, "=", "\xE2\x89\xA0", menus::settings::touch::kRandSame, s::kOptionOn, 0.0f, &menu.RandSameButton,
       &menu.RandSameAffichage, false},
      {s::kLeftUserToggle, s::kLeftUserLabel, "\xE2\x97\x80", "\xE2\x96\xB6", menus::settings::touch::kLeftUser, s::kOptionOn, 130.0f, &menu.LeftUserButton,
       &menu.LeftUserAffichage, true},
  };
  for (const Option& o : options) {
    // No onClick is added: these toggles are reached through the touch areas below, by name.
    Button* toggle = button(start, o.name, Layout::at({o.x, 60.0f}, {74.0f, 74.0f}), s::kCardColor, "", 0.0f);
    if (auto* image = toggle->object().getComponent<Image>()) image->cornerRadius = 37.0f;
    if (SceneObject* drop = holderOf(*toggle).findChild("Drop"))
      if (auto* image = drop->getComponent<Image>()) image->cornerRadius = 37.0f;
    Text* on = label(toggle->object(), "On", Layout::stretch(), o.onMark, 44.0f, o.on);
    Text* off = label(toggle->object(), "Off", Layout::stretch(), o.offMark, 44.0f, s::kOptionOff);
    if (o.pictures) {
      touchArea(b, toggle->object(), o.touch);
    } else {  // the health toggle is touched on whichever picture shows
      // The two areas have different names, so the one that is hit tells which picture was
      // showing. The other toggles use one name for both states.
      touchArea(b, on->object(), menus::settings::touch::kHealthOn);
      touchArea(b, off->object(), menus::settings::touch::kHealthOff);
    }
    label(holderOf(*toggle), "Caption", pinned({0.5f, 0.0f}, {0.0f, -30.0f}, {120.0f, 24.0f}), o.caption, 17.0f,
          s::kSubText);
    // On and Off fill the same face, so one of them must be inactive; all three options start out
    // showing On.
    off->object().setActive(false);
    *o.button = holderOf(*toggle).ref();
    // Code that picks a picture by index depends on this order: index 0 is the on picture in
    // RandSameAffichage but the off picture in LeftUserAffichage.
    if (o.pictures)
      *o.pictures = o.offFirst ? menus::MenuManager::Objects{off->object().ref(), on->object().ref()}
                               : menus::MenuManager::Objects{on->object().ref(), off->object().ref()};
    else {
      menu.CoeurActive = on->object().ref();
      menu.CoeurDesactive = off->object().ref();
    }
  }
  // Has to follow the loop, which is what fills these two references. The health toggle is left
  // active, so it appears as soon as its group does.
  hidden(*menu.RandSameButton);
  hidden(*menu.LeftUserButton);

  Button* go = button(start, s::kStartButton, Layout::at({0.0f, -60.0f}, {300.0f, 96.0f}), s::kStartColor,
                      s::kStartLabel, 50.0f);
  go->onClick.add(menu, [m = &menu] { m->Go(); });
  holderOf(*go).addComponent<menus::makeview>()->grow = true;  // the start button breathes
  buildLinks(b, start);

  // The page switch of three and four fighters, with its page dots.
  Button* swap = button(page, s::kPageSwitchButton, Layout::at({0.0f, -300.0f}, {250.0f, 58.0f}), s::kNeutralButton,
                        s::kPageSwitchLabel, 24.0f);
  swap->onClick.add(menu, [m = &menu] { m->SwitchPlayer(); });
  SceneObject& swapHolder = hidden(holderOf(*swap));
  menu.SwitckStick = swapHolder.ref();
  // The two dim slots are laid first and stay put. The bright dots built next sit at the same
  // places, -12 and 12, and each covers its slot while it is active.
  for (int dot = 0; dot < 2; ++dot)
    panel(swapHolder, "PageSlot" + std::to_string(dot),
          pinned({0.5f, 0.0f}, {-12.0f + 24.0f * static_cast<float>(dot), -16.0f}, {14.0f, 14.0f}), s::kOptionOff, 7.0f);
  for (int dot = 0; dot < 2; ++dot) {
    Image* d = panel(swapHolder, "Page" + std::to_string(dot),
                     pinned({0.5f, 0.0f}, {-12.0f + 24.0f * static_cast<float>(dot), -16.0f}, {14.0f, 14.0f}),
                     s::kText, 7.0f);
    // Page 0 starts lit. The list keeps page order, so IconSwitch[1] is the second page's dot.
    d->object().setActive(dot == 0);
    menu.IconSwitch.push_back(d->object().ref());
  }
}

}  // namespace scenes::menu
