// The ice cream: the freeze effect (the first body part freezes its fighter, the effect switches
// itself off, so at most one fighter per activation; other colliders are ignored; the layer decides
// who can enter), and on the real fighter the thrown scoop that freezes an enemy, the indicator's
// colours and the handling force.
#include <gtest/gtest.h>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/congelation.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/ice_cream/glaciat_effect.hpp"
#include "weapons/ice_cream/ice_cream_cont.hpp"
#include "weapons/ice_cream/ice_cream_template.hpp"
#include "weapons/shared/instante_projectil.hpp"

namespace weapons::testing {
namespace {

class IceCreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

int frozenSteps(const core::PlayerDirection* hub) {
  const auto* hp = hub->object().getComponent<core::CharHP>();
  return hp && hp->congel ? hp->congel->TimeCongel : 0;
}

// A freeze trigger of radius 4 on `layer` at the fighters' middle, switched on after they stand.
platform::SceneObject* freezeTrigger(core::testing::FighterArena& arena, int layer, int steps) {
  platform::SceneObject* o = arena.harness.world().createObject("Frost");
  o->setActive(false);
  o->setLayer(layer);
  o->transform().setPosition({0.0f, 2.0f, 0.0f});
  auto* trigger = o->addComponent<platform::CircleCollider>();
  trigger->setRadius(4.0f);
  trigger->setTrigger(true);
  o->addComponent<GlaciatEffect>()->TimeCongel = steps;
  return o;
}

TEST_F(IceCreamTest, OneActivationFreezesOneFighterAndTheEffectSwitchesItselfOff) {
  core::testing::FighterArena arena;
  core::PlayerDirection* a = arena.spawnFighter(-0.5f, 1);
  core::PlayerDirection* b = arena.spawnFighter(0.5f, 2);
  arena.harness.steps(10);
  platform::SceneObject* frost = freezeTrigger(arena, core::layers::kWeapon[0], 40);
  frost->setActive(true);
  arena.harness.steps(2);
  EXPECT_FALSE(frost->activeSelf());
  const int frozenA = frozenSteps(a), frozenB = frozenSteps(b);
  EXPECT_TRUE((frozenA > 0) != (frozenB > 0)) << "exactly one of two fighters inside: " << frozenA << ", " << frozenB;
  EXPECT_GE(std::max(frozenA, frozenB), 38);
  // Switched on again, it freezes again (one fighter).
  arena.harness.steps(60);
  ASSERT_EQ(frozenSteps(a) + frozenSteps(b), 0);
  frost->setActive(true);
  arena.harness.steps(2);
  EXPECT_FALSE(frost->activeSelf());
  EXPECT_TRUE((frozenSteps(a) > 0) != (frozenSteps(b) > 0));
}

// The trigger's layer -> does a team-0 fighter standing in it freeze? (No team test in the
// effect: its own fighter freezes too when the layer lets it meet its bodies.)
TEST_F(IceCreamTest, TheEffectsLayerDecidesWhoCanBeFrozenAndOtherCollidersAreIgnored) {
  struct Case {
    const char* what;
    int layer;
    bool freezes;
  };
  const Case cases[] = {
      {"team 0's own weapon layer", core::layers::kWeapon[0], false},
      {"team 1's weapon layer", core::layers::kWeapon[1], true},
      {"team 3's powered layer", core::layers::kPowered[3], true},
      {"the pass-through layer", core::layers::kPassThrough, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::testing::FighterArena arena;
    core::PlayerDirection* zero = arena.spawnFighter(0.0f, 0);
    arena.harness.steps(10);
    platform::SceneObject* frost = freezeTrigger(arena, c.layer, 30);
    frost->setActive(true);
    arena.harness.steps(2);
    EXPECT_EQ(frozenSteps(zero) > 0, c.freezes);
    EXPECT_EQ(frost->activeSelf(), !c.freezes) << "it stays on until a body part enters";
  }
}

TEST_F(IceCreamTest, TheThrownScoopFreezesTheEnemyItReachesAndReturnsToThePool) {
  WeaponOnFighter w(iceCreamTemplate());
  core::PlayerDirection* enemy = w.arena.spawnFighter(5.0f, 1);
  auto* cont = w.weapon->getComponent<IceCreamCont>();
  auto* toss = w.weapon->getComponent<InstanteProjectil>();
  w.step({}, false);
  EXPECT_EQ(cont->sp->color, cont->weapData->col[0]) << "ready from the start";
  // Past the start lock, a short pull left, then let go: the scoop flies right, against the pull.
  for (int i = 0; i < 100; ++i) w.release();
  w.push(3, {-1.0f, 0.1f});
  w.release();
  ASSERT_EQ(toss->activations(), 1);
  EXPECT_EQ(cont->sp->color, IceCreamCont::kCooldownTint);
  int frozeAt = -1;
  for (int i = 0; i < 60 && frozeAt < 0; ++i) {
    w.release();
    if (frozenSteps(enemy) > 0) frozeAt = i;
  }
  EXPECT_GE(frozeAt, 0) << "the scoop reached the enemy 5 m away";
  EXPECT_EQ(frozenSteps(w.hub), 0) << "never its thrower";
  w.release();
  EXPECT_EQ(toss->bullets.firstFree() != nullptr, true);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
