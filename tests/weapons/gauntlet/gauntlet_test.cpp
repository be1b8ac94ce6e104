// The gauntlet on the real fighter: the gem draw and its colours, and what each of the five gems
// puts where when it fires (the field on the fist, the two shots against the aim, the two placed
// gems left behind), all five made at the first firing, and a shot fired again while in flight.
#include <gtest/gtest.h>

#include <set>

#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/gauntlet/gauntlet_cont.hpp"
#include "weapons/gauntlet/gauntlet_power.hpp"
#include "weapons/gauntlet/gauntlet_template.hpp"

namespace weapons::testing {
namespace {

class GauntletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Gauntlet {
  Gauntlet() : w(gauntletTemplate()) {
    cont = w.weapon->getComponent<GauntletCont>();
    power = w.weapon->getComponent<GauntletPower>();
  }
  Vec2 spawn() const { return power->SpawnPoint->position().xy(); }
  // Arms with the stick pushed right, then fires gem `gem`.
  void fire(int gem) {
    w.push(cont->TimeAbilityActive > 0 ? cont->TimeAbilityActive + 1 : 100);
    cont->AbilityActive = gem;
    w.release();
  }
  WeaponOnFighter w;
  GauntletCont* cont = nullptr;
  GauntletPower* power = nullptr;
};

TEST_F(GauntletTest, EveryCooldownEndDrawsAGemAndShowsItsColour) {
  Gauntlet g;
  g.w.push(1);
  EXPECT_EQ(g.cont->sp->color, GauntletCont::kGemColours[static_cast<size_t>(g.cont->AbilityActive)]);
  std::set<int> seen;
  for (int draw = 0; draw < 80; ++draw) {
    g.cont->TimeAbilityActive = 1;
    g.w.release();
    const int gem = g.cont->AbilityActive;
    ASSERT_GE(gem, 0);
    ASSERT_LT(gem, GauntletCont::kGems);
    EXPECT_EQ(g.cont->sp->color, GauntletCont::kGemColours[static_cast<size_t>(gem)]);
    seen.insert(gem);
  }
  EXPECT_EQ(seen.size(), 5u) << "each gem can come";
  // Gems 0 to 2 read the colour table first; the fixed gem colour is what shows.
  static const core::ColorSheme grey{{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}}};
  g.cont->colSch = &grey;
  g.cont->showGem(1);
  EXPECT_EQ(g.cont->sp->color, GauntletCont::kGemColours[1]);
  g.fire(g.cont->AbilityActive);
  EXPECT_EQ(g.cont->sp->color, GauntletCont::kCooldownTint);
}

TEST_F(GauntletTest, EachGemPutsItsEffectInPlace) {
  struct Case {
    int gem;
    bool shot;      // flies against the aim from the spawn point
    bool onFist;    // rides on the gauntlet
    float speed;    // m/s of a shot
  };
  for (const Case c : {Case{0, false, true, 0.0f}, Case{1, true, false, 22.0f}, Case{2, false, false, 0.0f},
                       Case{3, false, false, 0.0f}, Case{4, true, false, 40.0f}}) {
    SCOPED_TRACE(c.gem);
    Gauntlet g;
    g.w.push(100);
    const Vec2 spawnBefore = g.spawn();
    g.cont->AbilityActive = c.gem;
    g.w.release();
    ASSERT_EQ(g.power->activations(), 1);
    for (int i = 0; i < GauntletPower::kEffects; ++i) {
      const bool made = (i == 1 || i == 4) ? static_cast<bool>(g.power->bullets[static_cast<size_t>(i)])
                                           : static_cast<bool>(g.power->Champ[static_cast<size_t>(i)]);
      EXPECT_TRUE(made) << "effect " << i << " made at the first firing";
    }
    platform::SceneObject* effect = (c.gem == 1 || c.gem == 4)
                                        ? &g.power->bullets[static_cast<size_t>(c.gem)]->object()
                                        : g.power->Champ[static_cast<size_t>(c.gem)].get();
    EXPECT_TRUE(effect->activeSelf());
    for (int i = 0; i < GauntletPower::kEffects; ++i) {
      if (i == c.gem) continue;
      platform::SceneObject* other = (i == 1 || i == 4) ? &g.power->bullets[static_cast<size_t>(i)]->object()
                                                        : g.power->Champ[static_cast<size_t>(i)].get();
      EXPECT_FALSE(other->activeSelf()) << "effect " << i << " stays off";
    }
    if (c.onFist) {
      EXPECT_EQ(effect->transform().parent(), &g.w.weapon->transform());
      EXPECT_EQ(effect->transform().localPosition().xy(), GauntletPower::kFieldLocalPosition);
    } else if (c.shot) {
      g.w.release();
      const Vec2 v = effect->getComponent<platform::RigidBody>()->velocity();
      EXPECT_NEAR(v.x, -c.speed, c.speed * 0.1f) << "against the aim (the stick was right)";
      EXPECT_LT(Vec2::distance(effect->transform().position().xy(), spawnBefore), 2.0f);
    } else {
      const Vec2 placed = effect->transform().position().xy();
      EXPECT_LT(Vec2::distance(placed, spawnBefore), 0.6f) << "left at the spawn point";
      g.w.push(30, {-1.0f, 1.0f});
      EXPECT_GT(Vec2::distance(g.spawn(), placed), 0.5f) << "the fist has moved";
      EXPECT_LT(Vec2::distance(effect->transform().position().xy(), placed), 1e-3f) << "the gem stays";
    }
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(GauntletTest, AShotFiredAgainInFlightComesBackToTheSpawnPointAndIsPushedAgain) {
  Gauntlet g;
  g.power->Recoil = false;
  g.fire(1);
  platform::RigidBody* bullet = g.power->bullets[1].get();
  g.w.release();
  const float firstSpeed = -bullet->velocity().x;
  ASSERT_GT(firstSpeed, 15.0f);
  // Fired again at once, while the first is still out (the power itself, past the cooldown).
  g.power->activated(10, g.w.hub, 1, 0);
  EXPECT_LT(Vec2::distance(bullet->position(), g.spawn()), 1e-3f);
  g.w.release();
  EXPECT_GT(-bullet->velocity().x, firstSpeed * 1.6f) << "the second push adds to the first";
}

}  // namespace
}  // namespace weapons::testing
