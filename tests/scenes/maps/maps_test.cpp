// The built-in maps: the table is complete and matches the registered templates; every map
// builds, settles for 100 steps without NaNs or log errors, keeps inside the fight camera's view,
// and has its main ground under every spawn point, where a standing fighter comes to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/fight/endgame.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/maps/map_settings.hpp"
#include "tests/scenes/maps/map_probe.hpp"

namespace {

using namespace platform;
using scenes::maps::MapInfo;
namespace ms = scenes::maps::settings;

TEST(MapTable, HoldsEveryBuiltInNumberOnceWithItsOwnTemplate) {
  auto maps = scenes::maps::builtInMaps();
  ASSERT_EQ(maps.size(), 41u);
  std::set<std::string_view> names;
  int expected = 0;
  for (const MapInfo& m : maps) {
    if (expected == 21) ++expected;  // 21 asks for a random map
    EXPECT_EQ(m.number, expected);
    ++expected;
    EXPECT_TRUE(names.insert(m.templateName).second) << m.templateName;
    EXPECT_EQ(scenes::maps::findMapInfo(m.number), &m);
  }
  for (int n : {-1, 21, 42, 1000}) EXPECT_EQ(scenes::maps::findMapInfo(n), nullptr) << n;
  // The rows whose template is not simply "Map<number + 1>".
  EXPECT_EQ(scenes::maps::findMapInfo(5)->templateName, "Map16");
  EXPECT_EQ(scenes::maps::findMapInfo(13)->templateName, "Map17");
  EXPECT_EQ(scenes::maps::findMapInfo(15)->templateName, "Map6");
  EXPECT_EQ(scenes::maps::findMapInfo(16)->templateName, "Map14");
  EXPECT_EQ(scenes::maps::findMapInfo(30)->templateName, "Map31");
  EXPECT_EQ(scenes::maps::findMapInfo(31)->templateName, "Map30");
  EXPECT_EQ(scenes::maps::findMapInfo(22)->templateName, "Map22");
}

TEST(MapTable, OnlyMaps22And39NeedHealthBars) {
  for (const MapInfo& m : scenes::maps::builtInMaps())
    EXPECT_EQ(m.needsHealthBars, m.number == 22 || m.number == 39) << m.number;
}

TEST(MapTable, LimitChangesPerMap) {
  using scenes::maps::kLimitBottom, scenes::maps::kLimitLeft, scenes::maps::kLimitRight, scenes::maps::kLimitTop;
  const auto& base = scenes::maps::defaultMapLimits();
  auto limits = [](int n) { return scenes::maps::findMapInfo(n)->limits; };
  // Maps that switch every limit off.
  for (int n : {28, 29, 39})
    for (const auto& l : limits(n)) EXPECT_FALSE(l.active) << n;
  // The top limit raised by 20 m.
  for (int n : {16, 32}) {
    EXPECT_FLOAT_EQ(limits(n)[kLimitTop].position.y, base[kLimitTop].position.y + 20.0f) << n;
    EXPECT_FLOAT_EQ(limits(n)[kLimitTop].position.x, base[kLimitTop].position.x) << n;
  }
  EXPECT_FALSE(limits(34)[kLimitBottom].active);
  EXPECT_TRUE(limits(34)[kLimitTop].active);
  EXPECT_EQ(limits(38)[kLimitTop].position, (Vec3{3.7f, 66.5f, 0.0f}));
  EXPECT_FALSE(limits(38)[kLimitBottom].active);
  auto wide = limits(41);
  EXPECT_FLOAT_EQ(wide[kLimitRight].position.x, 103.1f);
  EXPECT_FLOAT_EQ(wide[kLimitRight].position.y, base[kLimitRight].position.y);
  EXPECT_FLOAT_EQ(wide[kLimitLeft].position.x, -85.6f);
  EXPECT_FLOAT_EQ(wide[kLimitTop].position.y, 55.6f);
  EXPECT_FLOAT_EQ(wide[kLimitTop].position.x, base[kLimitTop].position.x);
  for (int i : {kLimitTop, kLimitBottom}) {
    EXPECT_FLOAT_EQ(wide[i].scale.x, -210.14f);
    EXPECT_FLOAT_EQ(wide[i].scale.y, base[i].scale.y);
  }
  // A map without changes keeps the fight scene's placement.
  for (int i = 0; i < scenes::maps::kLimitCount; ++i) {
    EXPECT_TRUE(limits(0)[i].active);
    EXPECT_EQ(limits(0)[i].position, base[i].position);
    EXPECT_EQ(limits(0)[i].scale, base[i].scale);
  }
  // Sky changes of three maps.
  EXPECT_EQ(*scenes::maps::findMapInfo(20)->skyScale, (Vec3{1.0f, 28.4f, 1.0f}));
  EXPECT_EQ(*scenes::maps::findMapInfo(28)->skyPosition, (Vec3{11.0f, 116.0f, 27.9f}));
  EXPECT_EQ(*scenes::maps::findMapInfo(39)->skyScale, (Vec3{5.0f, 420.0f, 1.0f}));
  EXPECT_FALSE(scenes::maps::findMapInfo(0)->skyScale.has_value());
}

}  // namespace
namespace scenes::maps {
void PrintTo(const MapInfo& m, std::ostream* os) { *os << m.templateName; }
}  // namespace scenes::maps
namespace {

// One map per case, named by its template.
class EveryMap : public ::testing::TestWithParam<MapInfo> {};

constexpr float kSpawnClearance = 5.0f;  // metres from a spawn point to the nearest pit or pool
constexpr float kPitDepth = 10.0f;       // metres below the ground that a pit's kill zone may lie
constexpr int kLavaLake = 22;            // its islands stand in the lava: no spot is 5 m from it

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_P(EveryMap, BuildsAndSettlesWithGroundUnderEverySpawn) {
  const MapInfo& info = GetParam();
  log::resetCounts();
  maps_test::BuiltMap built = maps_test::buildMap(info, false, true);
  ASSERT_NE(built.root, nullptr) << "no template " << info.templateName;
  World& world = built.harness->world();
  PhysicsWorld& physics = built.harness->physics();

  // The main ground lies under each spawn point, a little below it.
  for (Vec2 spawn : info.spawns) {
    // Start the ray below the stand-in's own box (it sits on the body layer, outside the mask).
    RaycastHit hit = physics.raycast(spawn, {0.0f, -1.0f}, 15.0f, core::layers::bit(core::layers::kGround));
    ASSERT_TRUE(hit) << "no ground under (" << spawn.x << ", " << spawn.y << ")";
    EXPECT_EQ(hit.collider->object().tag, core::settings::kTagGround);
    EXPECT_GT(hit.distance, 1.5f) << "spawn inside the ground at x " << spawn.x;
    EXPECT_LT(hit.distance, 5.0f) << "spawn too high above the ground at x " << spawn.x;
  }

  built.harness->steps(100);
  EXPECT_EQ(log::errorCount(), 0);
  for (const auto& o : world.objects())
    if (!o->destroyed()) {
      EXPECT_TRUE(finite(o->transform().position())) << o->name;
    }

  // Standing fighters come to rest on the ground, not through it, and none was knocked off.
  for (size_t i = 0; i < built.standIns.size(); ++i) {
    RigidBody* body = built.standIns[i];
    Vec2 spawn = info.spawns[i];
    EXPECT_GT(body->position().y, spawn.y - 2.0f) << "slot " << i + 1 << " fell";
    EXPECT_LT(body->velocity().length(), 0.5f) << "slot " << i + 1 << " is not at rest";
    EXPECT_NEAR(body->position().x, spawn.x, 1.0f) << "slot " << i + 1 << " slid";
  }

  // No pit or pool lies open within 5 m of a spawn point: straight down from the spawn height, every
  // point closer than that meets ground before a kill zone near the fighters' level (a fight must not
  // end before its fighters have moved). Edges over the abyss far below are the map's own gaps.
  const uint32_t solidOrLava = core::layers::bit(core::layers::kGround) | core::layers::bit(core::layers::kLava);
  for (Vec2 spawn : info.spawns)
    for (float dx = -kSpawnClearance + 0.1f; dx < kSpawnClearance && info.number != kLavaLake; dx += 0.2f) {
      RaycastHit below = physics.raycast({spawn.x + dx, spawn.y}, {0.0f, -1.0f}, kPitDepth + ms::kSpawnAboveGround,
                                         solidOrLava);
      if (!below) continue;
      EXPECT_EQ(below.collider->object().getComponent<core::endgame>(), nullptr)
          << below.collider->object().name << " " << std::abs(dx) << " m from the spawn point at x " << spawn.x;
    }

  // Everything drawn stays inside the part of the world the fight camera shows, but the abyss,
  // which lies below it at the bottom of every gap.
  for (Sprite* s : world.findObjectsOfType<Sprite>()) {
    if (!s->object().transform().isChildOf(built.root->transform())) continue;
    const SceneObject* owner = &s->object();
    if (owner->name != ms::kAbyssObject && owner->transform().parent())
      owner = &owner->transform().parent()->object();
    if (owner->name == ms::kAbyssObject) continue;
    Rect b;
    ASSERT_TRUE(s->worldBounds(b));
    EXPECT_GE(b.x, ms::kViewLeft - 0.01f) << s->object().name;
    EXPECT_LE(b.x + b.width, ms::kViewRight + 0.01f) << s->object().name;
    EXPECT_GE(b.y, ms::kViewBottom - 0.51f) << s->object().name;
    EXPECT_LE(b.y + b.height, ms::kViewTop + 0.01f) << s->object().name;
  }

  // Solid pieces are static ground; kill zones are lava or lava-tagged ground.
  for (RigidBody* body : world.findObjectsOfType<RigidBody>()) {
    SceneObject& o = body->object();
    if (!o.transform().isChildOf(built.root->transform())) continue;
    EXPECT_EQ(body->bodyType(), BodyType::Static) << o.name;
    bool zone = o.getComponent<core::endgame>() != nullptr;
    if (zone) {
      EXPECT_TRUE(o.layer() == core::layers::kLava || o.tag == core::settings::kTagLavaGround) << o.name;
    } else {
      EXPECT_TRUE(o.layer() == core::layers::kGround && o.tag == core::settings::kTagGround) << o.name;
    }
  }
}

// Maps without map limits must hold their fighters in by walls and a ceiling; a map without a
// bottom limit must have a floor from wall to wall.
TEST(MapShapes, MapsWithoutLimitsAreClosed) {
  int closedMaps = 0;
  for (const MapInfo& info : scenes::maps::builtInMaps()) {
    bool top = info.limits[scenes::maps::kLimitTop].active, bottom = info.limits[scenes::maps::kLimitBottom].active;
    bool sides = info.limits[scenes::maps::kLimitLeft].active || info.limits[scenes::maps::kLimitRight].active;
    if (top && bottom && sides) continue;
    ++closedMaps;
    SCOPED_TRACE(info.templateName);
    maps_test::BuiltMap built = maps_test::buildMap(info, false, false);
    PhysicsWorld& physics = built.harness->physics();
    uint32_t ground = core::layers::bit(core::layers::kGround) | core::layers::bit(core::layers::kLava);
    std::vector<Vec2> closed;
    if (!bottom) closed.push_back({0.0f, -1.0f});
    if (!top) closed.push_back({0.0f, 1.0f});
    if (!sides) {
      closed.push_back({1.0f, 0.0f});
      closed.push_back({-1.0f, 0.0f});
    }
    for (Vec2 dir : closed)
      for (float x = -19.0f; x <= 19.0f; x += 0.5f)
        EXPECT_TRUE(physics.raycast({x, 0.0f}, dir, 40.0f, ground)) << "open towards (" << dir.x << ", " << dir.y
                                                                    << ") from x " << x;
  }
  EXPECT_EQ(closedMaps, 5);  // 28, 29 and 39 without limits, 34 and 38 without the bottom one
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryMap, ::testing::ValuesIn(scenes::maps::builtInMaps().begin(),
                                                                 scenes::maps::builtInMaps().end()),
                         [](const ::testing::TestParamInfo<MapInfo>& p) { return std::string(p.param.templateName); });

}  // namespace
