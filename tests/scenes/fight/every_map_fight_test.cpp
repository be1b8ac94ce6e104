// Every built-in map carries a fight: two computer fighters with swords fight on it for 1,500
// steps (30 s) without a non-finite position anywhere, and no fighter still in the fight has
// fallen out of the world (the kill zones end whoever leaves the arena); every kill zone has its
// hit clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/fight/endgame.hpp"
#include "core/store/game_manager.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

constexpr int kSteps = 1500;
constexpr float kLowestLivingY = -60.0f;  // far below every arena's kill zone

class EveryMapFight : public ::testing::TestWithParam<int> {};

TEST_P(EveryMapFight, TwoBotsFightWithoutNaNOrAFighterFallingForever) {
  const int map = GetParam();
  test_support::Harness h;
  platform::random().setSeed(static_cast<std::uint64_t>(map) + 1);
  scenes::registerScenes(h.world());
  h.loadScene(scenes::fight::kSceneNumber);
  core::GameManager& gm = *core::GameManager::instance;
  gm.TypePl = {3, 2, -1, -1};
  gm.TeamPl = {0, 1, 2, 3};
  gm.weaponB = gm.weaponR = 1;
  gm.map = map;
  gm.Mode = 2;
  gm.HealthBar = scenes::maps::findMapInfo(map)->needsHealthBars;
  platform::World& w = h.world();
  auto* fight = w.findObjectOfType<core::StickmanManag>();
  ASSERT_NE(fight, nullptr);
  h.steps(1);  // the map is built
  // Every kill zone, the map's hazards and the limits alike, has hit clips to play.
  for (core::endgame* zone : w.findObjectsOfType<core::endgame>(true)) {
    ASSERT_NE(zone->Arme_Data, nullptr) << zone->object().name;
    EXPECT_FALSE(zone->Arme_Data->soundHit.empty()) << zone->object().name;
  }
  for (int done = 0; done < kSteps; done += 50) {
    h.steps(50);
    for (const auto& o : w.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      if (auto* body = o->getComponent<platform::RigidBody>()) {
        platform::Vec2 p = body->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << o->name << " at step " << w.stepCount();
      }
    }
    for (const auto& f : fight->targets) {
      if (f && f->corpsR) {
        ASSERT_GT(f->corpsR->position().y, kLowestLivingY) << "at step " << w.stepCount();
      }
    }
  }
}

std::vector<int> builtInMapNumbers() {
  std::vector<int> numbers;
  for (const auto& info : scenes::maps::builtInMaps()) numbers.push_back(info.number);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryMapFight, ::testing::ValuesIn(builtInMapNumbers()),
                         [](const ::testing::TestParamInfo<int>& param) { return "Map" + std::to_string(param.param); });

}  // namespace
