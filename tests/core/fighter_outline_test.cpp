// The real fighter's outline through the fight set-up: one rim per body part, drawn behind the
// figure, removed for "no outline" and whitened for white, without touching the coloured parts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/fighter/articulation.hpp"
#include "core/fighter/colour_settings.hpp"
#include "core/fight/game_begin.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fighter/set_colour.hpp"
#include "platform/render/sprite.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core {
namespace {

using platform::Color;
namespace cs = colour_settings;

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::vector<platform::Sprite*> rimsOf(const PlayerDirection& fighter) {
  std::vector<platform::Sprite*> rims;
  for (Articulation* marker : fighter.object().getComponentsInChildren<Articulation>(true))
    if (auto* s = marker->object().getComponent<platform::Sprite>()) rims.push_back(s);
  return rims;
}

TEST(FighterOutlineTest, NoneBlackOrWhiteOnTheRealFighter) {
  testing::FighterArena arena;
  std::array<PlayerDirection*, 3> fighters{};
  for (int slot = 0; slot < 3; ++slot) fighters[slot] = arena.spawnFighter(-4.0f + 4.0f * slot, slot);

  // As authored: a black rim per body part, behind every part of the figure.
  for (PlayerDirection* f : fighters) {
    std::vector<platform::Sprite*> rims = rimsOf(*f);
    ASSERT_EQ(rims.size(), static_cast<std::size_t>(cs::kPartCount));
    for (platform::Sprite* rim : rims) {
      EXPECT_TRUE(same(rim->color, {0.0f, 0.0f, 0.0f, 1.0f}));
      for (const auto& part : fighterPartSprites(f->object())) EXPECT_LT(rim->sortingOrder, part->sortingOrder);
    }
  }

  GameManager& gm = *arena.gameManager;
  gm.TypePl = {0, 1, 2, -1};
  gm.TeamPl = {0, 1, 2, 3};
  gm.Mode = 1;
  gm.map = 3;  // no map rows here: the set-up logs it and goes on
  gm.Outline1 = 0;
  gm.Outline2 = 1;
  gm.Outline3 = 2;
  gm.color1 = gm.color2 = gm.color3 = "2eeeeeeeeee";
  platform::World& w = arena.harness.world();
  auto* begin = w.createObject("GameBegin")->addComponent<GameBegin>();
  begin->count = 10;
  auto* colours = w.createObject("SetColour")->addComponent<SetColour>();
  for (int slot = 0; slot < 3; ++slot) {
    begin->Player[static_cast<std::size_t>(slot)] = fighters[slot]->object().ref();
    colours->setFighter(slot, fighters[slot]->object());
  }
  arena.harness.steps(2);

  EXPECT_TRUE(rimsOf(*fighters[0]).empty()) << "no outline";
  for (platform::Sprite* rim : rimsOf(*fighters[1])) EXPECT_TRUE(same(rim->color, {0.0f, 0.0f, 0.0f, 1.0f}));
  for (platform::Sprite* rim : rimsOf(*fighters[2])) EXPECT_TRUE(same(rim->color, {1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(rimsOf(*fighters[2]).size(), static_cast<std::size_t>(cs::kPartCount));

  // The parts and joints stay, coloured by their code, whatever the outline.
  for (PlayerDirection* f : fighters) {
    SpriteList parts = fighterPartSprites(f->object());
    SpriteList joints = fighterJointSprites(f->object());
    ASSERT_TRUE(parts[0] && parts[1] && joints[0]);
    EXPECT_TRUE(same(parts[0]->color, {1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(same(parts[1]->color, {1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(same(joints[0]->color, parts[1]->color));
  }
}

}  // namespace
}  // namespace core
