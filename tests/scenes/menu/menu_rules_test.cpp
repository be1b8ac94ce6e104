// The rules panel in the menu scene: the sliders' values in single precision, whole jump steps,
// the beeps of the shared last value, the four toggles by touch, the defaults button, and the
// opening and closing of the panel with the store saved.
#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.hpp"
#include "menus/param_manager.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"

namespace {

using menu_test::Menu;
namespace ms = scenes::menu::settings;

// A clip long enough to still sound when the voices are counted.
platform::AudioClipRef longClip(const char* name) {
  const platform::Curve flat({{0.0f, 0.5f}, {3.0f, 0.5f}});
  const platform::Curve pitch({{0.0f, 0.002f}, {3.0f, 0.002f}});
  return platform::generateClip(name, flat, pitch, {}, 8000);
}

struct RulesMenu : Menu {
  RulesMenu() {
    tapMode(0);  // the set-up page, where the rules button is
    tap(ms::kRulesButton);
    rules = named(ms::kRulesPanel)->getComponent<menus::ParamManager>();
    menu()->Bip1 = longClip("bip");
    rules->clickSound = longClip("click");
  }
  int voices() { return h.audio().playingVoiceCount(); }
  platform::Vec2 switchOf(int row) {
    return named("Row" + std::to_string(row))->findChild("Switch")->getComponent<platform::RectTransform>()->screenCenter();
  }
  void touch(int row) {
    h.input().script().tap(1, switchOf(row));
    h.frames(2, menu_test::kFrame);
  }
  menus::ParamManager* rules = nullptr;
};

TEST(MenuRules, SliderValuesInSinglePrecision) {
  RulesMenu m;
  ASSERT_NE(m.rules, nullptr);
  ASSERT_TRUE(m.shown(ms::kRulesPanel));
  core::GameManager& gm = *m.gm();
  struct DamageCase {
    float v;
    float damage;
    const char* text;
  };
  const DamageCase damage[] = {{0.0f, 0.0f, "x0"},    {1.0f, 5.0f, "x5"},    {0.05f, 0.2f, "x0.2"},
                               {0.15f, 0.8f, "x0.8"}, {0.25f, 1.2f, "x1.2"}, {0.123f, 0.6f, "x0.6"}};
  for (const DamageCase& c : damage) {
    SCOPED_TRACE(c.v);
    m.rules->DamMultbar->setValue(c.v);
    EXPECT_FLOAT_EQ(gm.damageMult, c.damage);
    EXPECT_EQ(m.rules->DamMult[0]->text, c.text);
    EXPECT_EQ(m.rules->DamMult[1]->text, c.text);
    EXPECT_FLOAT_EQ(m.rules->DamBar->fillAmount, c.v);  // the raw slider value
  }
  struct JumpCase {
    float v;
    float jumpTime;  // whole steps: the fight fires the jump on an exact count
    float jumpForce;
    const char* timeText;
  };
  const JumpCase jumps[] = {{0.0f, 5.0f, 50.0f, "5"},       {1.0f, 55.0f, 300.0f, "55"},
                            {0.5f, 30.0f, 175.0f, "30"},    {0.123f, 11.0f, 80.75f, "11"},
                            {0.607f, 35.0f, 201.75f, "35"}};
  for (const JumpCase& c : jumps) {
    SCOPED_TRACE(c.v);
    m.rules->JumpTimebar->setValue(c.v);
    m.rules->JumpForcebar->setValue(c.v);
    EXPECT_FLOAT_EQ(gm.jumpTime, c.jumpTime);
    EXPECT_EQ(m.rules->JumpTime[1]->text, c.timeText);
    EXPECT_FLOAT_EQ(gm.jumpForce, c.jumpForce);
    EXPECT_FLOAT_EQ(m.rules->JumpTimeBar->fillAmount, c.v);
    EXPECT_FLOAT_EQ(m.rules->JumpForceBar->fillAmount, c.v);
  }
  EXPECT_EQ(menus::ParamManager::plainNumber(175.0f), "175");
  EXPECT_EQ(menus::ParamManager::plainNumber(2.5f), "2.5");
}

// pastVal is shared: a slider's event beeps when its value differs from whatever any slider wrote last.
TEST(MenuRules, SlidersBeepOnEachChangedValue) {
  RulesMenu m;
  // The first opening's refresh ran before the bars were bound: nothing was written yet.
  EXPECT_FLOAT_EQ(m.rules->pastVal, 0.0f);
  int before = m.voices();
  m.rules->JumpTimebar->setValue(0.505f);  // 30.25 rounds to 30, not the last 0: beeps
  EXPECT_EQ(m.voices(), before + 1);
  before = m.voices();
  m.rules->JumpTimebar->setValue(0.51f);  // 30.5 rounds to 30 again: no beep
  EXPECT_EQ(m.voices(), before);
  m.rules->JumpTimebar->setValue(0.6f);  // 35
  EXPECT_EQ(m.voices(), before + 1);
  before = m.voices();
  m.rules->JumpForcebar->setValue(0.6f);  // 200 after 35: beeps
  EXPECT_EQ(m.voices(), before + 1);
  EXPECT_FLOAT_EQ(m.rules->pastVal, 200.0f);
  before = m.voices();
  m.rules->JumpForcebar->setValue(0.6001f);  // 200.025: a changed value beeps again
  EXPECT_EQ(m.voices(), before + 1);
}

TEST(MenuRules, TogglesFlipTheirRuleByTouch) {
  RulesMenu m;
  core::GameManager& gm = *m.gm();
  struct Case {
    int row;
    bool* rule;
    menus::ParamManager::Pair* looks;
    platform::Ref<platform::Text>* word;
    bool lookFollowsRule;  // instant KO shows the reverse of the damage flag
  };
  const Case cases[] = {
      {0, &gm.Gravity, &m.rules->ON_OFF_G, &m.rules->gravityOn, true},
      {1, &gm.Damage, &m.rules->ON_OFF_D, &m.rules->instantKo, false},
      {2, &gm.EnergyShield, &m.rules->ON_OFF_S, &m.rules->energyShieldOn, true},
      {3, &gm.bulletColWall, &m.rules->ON_OFF_B, &m.rules->bulletCollOn, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const bool was = *c.rule;
    const int before = m.voices();
    m.touch(c.row);
    EXPECT_EQ(*c.rule, !was);
    const bool on = c.lookFollowsRule ? *c.rule : !*c.rule;
    EXPECT_EQ((*c.looks)[0]->activeSelf(), on);
    EXPECT_EQ((*c.looks)[1]->activeSelf(), !on);
    EXPECT_EQ((*c.word)->text, on ? "ON" : "OFF");
    EXPECT_EQ(m.voices(), before + 2);  // the click and the beep
  }
  // The KO and shield icons follow their rules in opposite senses.
  EXPECT_TRUE(gm.Damage);
  EXPECT_TRUE(m.rules->iconKoOff->activeSelf());
  EXPECT_FALSE(m.rules->iconKoOn->activeSelf());
  EXPECT_FALSE(gm.EnergyShield);
  EXPECT_TRUE(m.rules->iconShieldOn->activeSelf());
  EXPECT_FALSE(m.rules->iconShieldOff->activeSelf());

  // Quiet effects: the gravity toggle flips and beeps without its click; the others still click.
  gm.VolumeSoundEffect = 0.05f;
  int before = m.voices();
  m.touch(0);
  EXPECT_EQ(m.voices(), before + 1);
  before = m.voices();
  m.touch(3);
  EXPECT_EQ(m.voices(), before + 2);

  // Two fingers down in one frame on two toggles flip both; a touch beside them flips nothing.
  const bool gravity = gm.Gravity, shield = gm.EnergyShield;
  m.h.input().script().press(1, m.switchOf(0));
  m.h.input().script().press(2, m.switchOf(2));
  m.h.frames(1, menu_test::kFrame);
  m.h.input().script().release(1, m.switchOf(0));
  m.h.input().script().release(2, m.switchOf(2));
  m.h.input().script().tap(3, {1000.0f, 620.0f});
  m.h.frames(3, menu_test::kFrame);
  EXPECT_EQ(gm.Gravity, !gravity);
  EXPECT_EQ(gm.EnergyShield, !shield);
}

TEST(MenuRules, DefaultsButtonAndStoringOnClose) {
  RulesMenu m;
  core::GameManager& gm = *m.gm();
  gm.EnergyShield = true;
  gm.Damage = true;
  gm.Gravity = false;
  gm.bulletColWall = true;
  m.rules->DamMultbar->setValue(0.9f);
  m.rules->JumpTimebar->setValue(0.9f);
  m.rules->JumpForcebar->setValue(0.9f);
  m.tap(ms::kRulesDefaults);
  EXPECT_FALSE(gm.EnergyShield);  // a first start has it on; the defaults switch it off
  EXPECT_FALSE(gm.Damage);
  EXPECT_TRUE(gm.Gravity);
  EXPECT_FALSE(gm.bulletColWall);
  EXPECT_FLOAT_EQ(gm.damageMult, 1.0f);
  EXPECT_FLOAT_EQ(gm.jumpTime, 30.0f);
  EXPECT_FLOAT_EQ(gm.jumpForce, 175.0f);
  EXPECT_EQ(m.rules->JumpForce[0]->text, "175");
  EXPECT_EQ(m.rules->gravityOn->text, "ON");
  EXPECT_FLOAT_EQ(m.rules->JumpTimebar->value(), 0.5f);

  // Nothing is stored while the panel is open; closing it stores every rule.
  platform::storage::PreferencesStore& prefs = core::GameManager::preferences();
  m.rules->JumpForcebar->setValue(1.0f);
  EXPECT_NE(prefs.getFloat(core::settings::kKeyJumpForce, 0.0f), 300.0f);
  m.tap(ms::kRulesReturn);
  EXPECT_FLOAT_EQ(prefs.getFloat(core::settings::kKeyJumpForce, 0.0f), 300.0f);
  EXPECT_EQ(prefs.getInt(core::settings::kKeyParam, -1), core::GameManager::packParam(true, false, false, false));
  EXPECT_FALSE(m.shown(ms::kRulesPanel));
  EXPECT_FALSE(m.shown(ms::kRulesReturn));
  EXPECT_TRUE(m.shown(ms::kRulesButton));
  EXPECT_TRUE(m.shown(ms::kMapSelection));
  EXPECT_TRUE(m.shown(ms::kFighterPanels[0]));  // the versus mode's slots are back
  EXPECT_EQ(m.menu()->Page, 0);

  // A stored jump time between two steps is taken to a whole step when the panel opens again.
  gm.jumpTime = 30.4f;
  m.tap(ms::kRulesButton);
  EXPECT_FLOAT_EQ(gm.jumpTime, 30.0f);
  EXPECT_EQ(m.rules->JumpTime[0]->text, "30");
}

}  // namespace
