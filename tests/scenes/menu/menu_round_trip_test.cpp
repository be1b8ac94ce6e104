// A whole round as a player makes it: the game opens on the menu, the versus card and the start
// button start a fight against a computer fighter, the computer fighter is knocked out, the
// pause panel's menu button leads back, and the menu shows the gold and experience won.
// Pictures of the main page, the set-up page, the started fight and the menu afterwards go to
// MENU_PNG_DIR (else the test's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/program_settings.hpp"
#include "core/ai/bot_ai.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "platform/runtime/random.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/fight_hud/fight_hud_settings.hpp"
#include "tests/scenes/menu/menu_test_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using menu_test::kFrame;
using menu_test::Menu;
namespace ms = scenes::menu::settings;

std::string picture(const std::string& name) {
  static const test_support::TempFolder pictures("menu");  // kept for the length of the program
  const char* dir = std::getenv("MENU_PNG_DIR");
  return (dir ? std::string(dir) : pictures.path().string()) + "/" + name;
}

TEST(MenuRoundTrip, VersusFightFromTheMenuAndBackWithTheGains) {
  platform::random().setSeed(3);
  EXPECT_EQ(::app::settings::kFirstGameScene, ms::kSceneNumber);  // the program opens here
  Menu m([](core::GameManager& gm) { gm.TypePl = {0, 1, -1, -1}; }, {.offscreen = true});
  m.seconds(0.6f);  // the logo's intro has played
  EXPECT_TRUE(m.h.savePng(picture("menu_main.png")));
  const int goldBefore = m.gm()->coins, expBefore = m.gm()->exp;

  m.tapMode(0);
  ASSERT_EQ(m.gm()->Mode, 1);
  m.seconds(0.5f);
  EXPECT_TRUE(m.h.savePng(picture("menu_setup.png")));
  m.tap(ms::kStartButton);
  m.seconds(1.0f);
  ASSERT_EQ(m.h.world().sceneNumber(), 1);

  // The fight: the human of slot 1 against the computer fighter of slot 2.
  platform::World& w = m.h.world();
  auto* bot = w.find(scenes::fight::settings::kFighterNames[1]);
  ASSERT_NE(bot, nullptr);
  EXPECT_TRUE(bot->getComponent<core::BotAi>()->enabled());
  m.seconds(2.0f);
  EXPECT_TRUE(m.h.savePng(picture("fight_started.png")));
  m.seconds(1.0f);  // a fight shorter than 2.5 s pays nothing
  bot->getComponent<core::CharHP>()->ApplyDamage(20.0f);  // a knock-out
  m.seconds(2.0f);
  EXPECT_GT(m.gm()->coins, goldBefore);
  EXPECT_GT(m.gm()->exp, expBefore);

  m.tap(scenes::fight_hud::settings::kPauseButton);
  m.tap(scenes::fight_hud::settings::kHomeButton);
  m.seconds(1.0f);
  ASSERT_EQ(w.sceneNumber(), 0);
  menus::MenuManager* menu = m.menu();
  EXPECT_TRUE(m.shown(ms::kMainPage));
  EXPECT_EQ(menu->coinAffT[0]->text, std::to_string(m.gm()->coins));
  EXPECT_GT(menu->LevelBar->fillAmount, 0.0f);  // the experience won fills the bar
  EXPECT_EQ(m.gm()->VictoryPl[0], 0);           // a new run of victories
  m.seconds(0.5f);
  EXPECT_TRUE(m.h.savePng(picture("menu_after_fight.png")));
}

}  // namespace
