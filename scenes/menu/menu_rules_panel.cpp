// The rules panel of the set-up page: on the left the four on/off rules, each a caption, a
// switch that a touch flips (a world hit area over it, ScreenHitArea) and its state word; on the
// right the damage, jump-time and jump-force bars with their values; the defaults button below,
// and the return button where the home button sits.
#include <string>

#include "menus/menu_manager.hpp"
#include "menus/menu_settings.hpp"
#include "menus/param_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"
#include "scenes/menu/screen_hit_area.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;
namespace ms = menus::settings;

namespace {

// Rows are 520 wide around this x, so they span -560 to -40 and leave 40 units before the bars,
// which start at 0.
constexpr float kRowX = -300.0f;
// Centre of the first row. With the step below, the four rows sit at y = 130, 38, -54 and -146;
// they are 80 high, which leaves 12 between them.
constexpr float kRowsTop = 130.0f;
constexpr float kRowStep = 92.0f;
// Captions and bars are centred 40 left of this, at 210, and so span 0 to 420. The values are
// centred 240 right of it, at 490.
constexpr float kBarX = 250.0f;
constexpr Vec2 kSwitchSize{112.0f, 52.0f};

// A switch: the on look (green, knob right) and the off look (grey, knob left) as two objects.
menus::ParamManager::Pair switchLooks(SceneObject& parent) {
  // Index 0 is the on look and index 1 the off look; code that uses a pair has to keep this order.
  menus::ParamManager::Pair looks;
  for (int i = 0; i < 2; ++i) {
    const bool on = i == 0;
    SceneObject& look = panel(parent, on ? "On" : "Off", Layout::stretch(), on ? s::kSwitchOn : s::kSwitchOff, 26.0f)
                            ->object();
    // The knob moves 30 to either side and is 42 wide, so its outer edge is at 30 + 21 = 51 of the
    // switch's half width of 56. That leaves 5 units at the side, the same as the (52 - 42) / 2
    // above and below it.
    panel(look, "Knob", Layout::at({on ? 30.0f : -30.0f, 0.0f}, {42.0f, 42.0f}), s::kText, 21.0f)->raycastTarget = false;
    look.getComponent<Image>()->raycastTarget = false;
    looks[static_cast<std::size_t>(i)] = look.ref();
  }
  return looks;
}

// What toggleRow hands back for wiring. The plain pointers are for use during the build;
// buildRulesPanel turns them into references before it stores them.
struct Row {
  Text* caption;
  Text* state;
  menus::ParamManager::Pair looks;
  SceneObject* iconSlot;
};

// Makes one rule's row with empty caption and state texts, which the ParamManager receives, and an
// empty icon slot that the caller fills. `hitName` must be the name the touch test looks for,
// since the row itself does not know its rule.
Row toggleRow(MenuBuild& b, SceneObject& page, int index, std::string_view hitName) {
  const float y = kRowsTop - kRowStep * static_cast<float>(index);
  SceneObject& row = ui::makeElement(page, "Row" + std::to_string(index), Layout::at({kRowX, y}, {520.0f, 80.0f}))->object();
  panel(row, "Back", Layout::stretch(), s::kCardColor, 16.0f);
  // Takes the left end of the row, from -245 to -185. The caption follows to 60, the switch spans
  // 69 to 181 and the state word 187 to 257, inside the row's half width of 260.
  SceneObject& icon = ui::makeElement(row, "Icon", Layout::at({-215.0f, 0.0f}, {60.0f, 60.0f}))->object();
  Text* caption = label(row, "Caption", Layout::at({-60.0f, 0.0f}, {240.0f, 40.0f}), "", 21.0f, s::kText);
  caption->alignment = TextAnchor::MiddleLeft;
  SceneObject& toggle = panel(row, "Switch", Layout::at({125.0f, 0.0f}, kSwitchSize), s::kSwitchOff, 26.0f)->object();
  Row r{caption, label(row, "State", Layout::at({222.0f, 0.0f}, {70.0f, 40.0f}), "", 22.0f, s::kSubText),
        switchLooks(toggle), &icon};
  // The hit area that the panel's touch test finds by name.
  SceneObject* area = b.world.createObject(str(hitName));
  // The area is a world object of its own, not a child of the row, so hiding the panel does not by
  // itself hide it. It starts inactive, and the ScreenHitArea on the switch holds the reference to
  // it.
  area->addComponent<BoxCollider>()->setTrigger(true);
  area->setActive(false);
  toggle.addComponent<ScreenHitArea>()->area = area->ref();
  return r;
}

Text* glyph(SceneObject& parent, std::string_view name, std::string_view text, Color color) {
  return label(parent, name, Layout::stretch(), text, 40.0f, color);
}

}  // namespace

// Builds the panel into the set-up page and fills the ParamManager's fields from the rows and
// bars. It uses `b.setupPage` without a test, so the set-up page has to be built before.
void buildRulesPanel(MenuBuild& b) {
  menus::MenuManager& menu = b.menu;
  SceneObject& page = *b.setupPage;

  // A child of the page and not of the panel, so it does not follow the panel's active state; the
  // menu gets a reference of its own to it.
  Button* back = button(page, s::kRulesReturn, pinned({0.0f, 1.0f}, {20.0f, -16.0f}, {170.0f, 60.0f}), s::kAcceptColor,
                        "\xE2\x9C\x94 DONE", 26.0f);  // "✔ DONE"
  back->onClick.add(menu, [m = &menu] { m->returnParam(); });
  // The returned button sits on the face. Hiding the holder takes the shadow away with it, where
  // hiding the face alone would leave the shadow on the screen.
  SceneObject& backHolder = holderOf(*back);
  backHolder.setActive(false);
  menu.ReturnPar = backHolder.ref();

  SceneObject& panelObject = ui::makeElement(page, str(s::kRulesPanel), Layout::stretch())->object();
  panelObject.setActive(false);  // the panel's component enables with it
  menu.ParamPanel = panelObject.ref();
  panel(panelObject, "Body", Layout::at({0.0f, -36.0f}, {1180.0f, 560.0f}), s::kRulesBody, 28.0f);  // opaque: the side labels lie under it
  shadowedLabel(panelObject, "Title", Layout::at({0.0f, 206.0f}, {400.0f, 60.0f}), "FIGHT RULES", 40.0f, s::kText);

  // Added while the panel is inactive, so its references can be filled below before it first
  // enables. The sound source and the click sound are taken from the menu as they stand now, so
  // both must be set earlier.
  auto* rules = panelObject.addComponent<menus::ParamManager>();
  rules->Menumanaj = menu.ref<menus::MenuManager>();
  rules->source = menu.soundEffect;
  rules->clickSound = menu.clickSound1;

  // The order decides which rule a row stands for: 0 gravity, 1 instant KO, 2 shield, 3 bullet
  // wall. The assignments from `rows[0]` to `rows[3]` below rely on it, so a change of order must
  // be made in both places.
  const std::string_view hits[4] = {ms::kToggleGravity, ms::kToggleInstantKo, ms::kToggleShield, ms::kToggleBulletWall};
  Row rows[4];
  for (int i = 0; i < 4; ++i) rows[i] = toggleRow(b, panelObject, i, hits[i]);
  rules->Gravity = rows[0].caption->ref<Text>();
  rules->gravityOn = rows[0].state->ref<Text>();
  rules->ON_OFF_G = rows[0].looks;
  glyph(*rows[0].iconSlot, "Arrow", "\xE2\xAC\x87", s::kSubText);  // ⬇
  rules->Damage = rows[1].caption->ref<Text>();
  rules->instantKo = rows[1].state->ref<Text>();
  rules->ON_OFF_D = rows[1].looks;
  // This glyph and the next fill the same slot, so they overlap while both are active. The gravity
  // and bullet rows have one fixed glyph, to which no reference is kept.
  rules->iconKoOn = glyph(*rows[1].iconSlot, "Bolt", "\xE2\x9A\xA1", s::kGold)->object().ref();        // ⚡
  rules->iconKoOff = glyph(*rows[1].iconSlot, "Heart", "\xE2\x99\xA5", s::kHeartOn)->object().ref();   // ♥
  rules->Shield = rows[2].caption->ref<Text>();
  rules->energyShieldOn = rows[2].state->ref<Text>();
  rules->ON_OFF_S = rows[2].looks;
  rules->iconShieldOff = glyph(*rows[2].iconSlot, "Shield", "\xE2\x97\x89", s::kBarFill)->object().ref();   // ◉
  rules->iconShieldOn = glyph(*rows[2].iconSlot, "NoShield", "\xE2\x97\x8B", s::kOptionOff)->object().ref(); // ○
  rules->bullet = rows[3].caption->ref<Text>();
  rules->bulletCollOn = rows[3].state->ref<Text>();
  rules->ON_OFF_B = rows[3].looks;
  glyph(*rows[3].iconSlot, "Bullet", "\xE2\x9E\xA4", s::kSubText);  // ➤

  // Points at the ParamManager fields that each bar fills, so one loop can wire all three.
  struct BarRow {
    std::string_view name, caption;
    Ref<Slider>* bar;
    Ref<Image>* fill;
    std::array<Ref<Text>, 2>* texts;
  };
  // Several field names differ only in the case of one letter: `JumpTimebar` is the slider and
  // `JumpTimeBar` its fill image. The pointer types catch a swap of the two, but not a mix-up
  // between two sliders.
  const BarRow bars[3] = {
      {s::kDamageBar, "DAMAGE", &rules->DamMultbar, &rules->DamBar, &rules->DamMult},
      {s::kJumpTimeBar, "JUMP TIME (STEPS)", &rules->JumpTimebar, &rules->JumpTimeBar, &rules->JumpTime},
      {s::kJumpForceBar, "JUMP FORCE", &rules->JumpForcebar, &rules->JumpForceBar, &rules->JumpForce},
  };
  for (int i = 0; i < 3; ++i) {
    // Gives y = 120, 0 and -120. The caption goes 30 above and the bar 10 below, so the first pair
    // sits at 150 and 110.
    const float y = kRowsTop - 10.0f - 120.0f * static_cast<float>(i);
    Text* caption = label(panelObject, std::string(bars[i].name) + "Caption", Layout::at({kBarX - 40.0f, y + 30.0f}, {420.0f, 30.0f}),
                          bars[i].caption, 22.0f, s::kSubText);
    caption->alignment = TextAnchor::MiddleLeft;
    // Set by bar() through the last argument and used right after it.
    Image* fill = nullptr;
    Slider* slider = bar(panelObject, bars[i].name, Layout::at({kBarX - 40.0f, y - 10.0f}, {420.0f, 30.0f}), s::kBarFill, &fill);
    *bars[i].bar = slider->ref<Slider>();
    *bars[i].fill = fill->ref<Image>();
    // The shadow is a text of its own, so a new value has to be written to both. Entry 0 of the
    // pair is the front text and entry 1 the shadow.
    Text* shadow = nullptr;
    Text* value = shadowedLabel(panelObject, std::string(bars[i].name) + "Value", Layout::at({kBarX + 240.0f, y - 10.0f}, {110.0f, 44.0f}),
                                "", 30.0f, s::kText, &shadow);
    *bars[i].texts = {value->ref<Text>(), shadow->ref<Text>()};
  }

  // The body reaches down to -36 - 280 = -316 and this button to -262 - 31 = -293, so it stays 23
  // units inside.
  Button* defaults = button(panelObject, s::kRulesDefaults, Layout::at({0.0f, -262.0f}, {260.0f, 62.0f}), s::kNeutralButton,
                            "DEFAULTS", 26.0f);
  defaults->onClick.add(*rules, [r = rules] { r->defaultSettings(); });
}

}  // namespace scenes::menu
