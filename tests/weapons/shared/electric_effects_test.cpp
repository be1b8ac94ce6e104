// The electric, see-through and growth effects on the real fighter: the field that takes a
// fighter's colliders and gives them back, the blade's damage, paralysis and lock times, the
// paralysing charge, see-through for a teammate, and the growth pick-up's layers.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/pied.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/shared/colide_reset_jump.hpp"
#include "weapons/shared/disemblr.hpp"
#include "weapons/shared/divid_bullet.hpp"
#include "weapons/shared/elec_blade.hpp"
#include "weapons/shared/electricity.hpp"
#include "weapons/sword/sword_template.hpp"

namespace weapons::testing {
namespace {

// Checks the electric, see-through and growth effects by handing their onTriggerBegin one of a
// fighter's own colliders, so no test waits for a real overlap. What an effect did is then read
// back from the fighter: switched-on colliders, bodies with frozen rotation, health, layers and
// scale. Every timed check counts fixed steps of 0.02 s, so 25 steps are half a second, and the
// tests look one step before a limit as well as on it. The derived fixtures share this arena and
// victim and add a prepared shot or a table of cases.
class ElectricTest : public ::testing::Test {
 protected:
  // The victim is on team 1, which the layer checks below rely on. damageMult is 1 so that a
  // measured health loss is the effect's own product. The five steps let the fighter settle into
  // the scene before a test takes its baseline. Quiet logging outlives the fixture, so TearDown
  // has to undo it.
  void SetUp() override {
    platform::log::setQuiet(true);
    arena.gameManager->HealthBar = true;
    arena.gameManager->damageMult = 1.0f;
    victim = arena.spawnFighter(0.0f, 1);
    arena.harness.steps(5);
  }
  void TearDown() override { platform::log::setQuiet(false); }
  platform::World& world() { return arena.harness.world(); }
  static platform::Collider& colliderOf(platform::RigidBody* part) { return *part->object().getComponent<platform::Collider>(); }
  // Walks the whole hierarchy under the fighter, so a weapon hung under it is counted too: a sword
  // with one collider raises the result by one.
  int collidersOn() const {
    int n = 0;
    for (platform::Collider* c : victim->object().getComponentsInChildren<platform::Collider>()) n += c->enabled() ? 1 : 0;
    return n;
  }
  // A body counts once when its rotation is frozen, whatever else it is constrained by. Comparing
  // with bodies() then says "all of them" without fixing how many parts a fighter has.
  int frozen() const {
    int n = 0;
    for (platform::RigidBody* b : victim->object().getComponentsInChildren<platform::RigidBody>())
      n += any(b->constraints() & platform::Constraints::FreezeRotation) ? 1 : 0;
    return n;
  }
  int bodies() const { return static_cast<int>(victim->object().getComponentsInChildren<platform::RigidBody>().size()); }
  template <class T>
  T* effectOn(const char* name) {
    // Placed 30 units up, away from the fighter at x = 0, so that the touches come from the direct
    // calls in the tests.
    platform::SceneObject* o = world().createObject(name);
    o->transform().setPosition({0.0f, 30.0f, 0.0f});
    return o->addComponent<T>();
  }

  core::testing::FighterArena arena;
  core::PlayerDirection* victim = nullptr;
};

TEST_F(ElectricTest, TheFieldTakesAFightersCollidersAndRotationsAndGivesThemBackWhenItEnds) {
  const int allOn = collidersOn();
  // Without a real number of colliders to begin with, the later "none on" and "all back" checks
  // could pass on an empty fighter.
  ASSERT_GT(allOn, 5);
  auto* field = effectOn<electricity>("Field");
  // Set by hand so that finding it false afterwards shows the touch cleared it.
  victim->pieds[0]->haut = true;
  field->onTriggerBegin(colliderOf(victim->tete));
  EXPECT_EQ(field->ParentStick.get(), &victim->object());
  EXPECT_EQ(collidersOn(), 0);
  EXPECT_EQ(frozen(), bodies());
  EXPECT_FALSE(victim->pieds[0]->haut);
  // By now every collider is off. A field that noted the fighter's state afresh on this touch
  // would record "all off" and give nothing back at the end, which the comparison with allOn would
  // catch.
  field->onTriggerBegin(colliderOf(victim->corpsR));  // a second part of the same fighter
  arena.harness.steps(10);
  EXPECT_EQ(collidersOn(), 0);

  // No step runs between this and the checks, so the colliders and rotations must come back within
  // the switch-off itself.
  field->object().setActive(false);  // the field ends (or is switched off early)
  EXPECT_EQ(collidersOn(), allOn);
  EXPECT_EQ(frozen(), 0);
}

// The touching collider belongs to a sword hung under the fighter and marked with a teleportable.
// That marker makes the field spare all colliders while it still freezes rotations, and the marked
// body itself is left out of the freeze.
TEST_F(ElectricTest, AFreeFlyingWeaponPartLeavesTheCollidersOnButTheBodiesStillFreeze) {
  const int allOn = collidersOn();
  platform::SceneObject* thrown = world().instantiateUnder(swordTemplate(), &victim->object());
  thrown->setActive(true);
  thrown->addComponent<core::teleportable>()->setEnabled(false);  // presence counts, not the switch
  arena.harness.steps(1);
  auto* field = effectOn<electricity>("Field");
  field->onTriggerBegin(*thrown->getComponent<platform::Collider>());
  // allOn was taken before the sword was added, hence the one extra collider. bodies() on the next
  // check is counted now, sword included, hence the one fewer.
  EXPECT_EQ(collidersOn(), allOn + 1) << "the fighter's colliders and the sword's stay on";
  EXPECT_EQ(frozen(), bodies() - 1) << "every body but the marked one freezes";
  field->object().setActive(false);
  EXPECT_EQ(frozen(), 0);
}

struct BladeCase {
  const char* name;
  bool head;        // the head, else a hand (small member)
  float damage;     // expected loss: DAMAGE 0.1 x factor
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ElectricTest already has.
class ElecBladeHits : public ElectricTest, public ::testing::WithParamInterface<BladeCase> {};

// Two clocks start at the hit and end apart: the blade's lock after 25 steps and the paralysis
// after 30. The steps below add up as 24, 25, 29 and 30, which puts a check on either side of both
// limits.
TEST_P(ElecBladeHits, APartTakesDamageIsParalysedAndTheBladeLocksHalfASecond) {
  const BladeCase& c = GetParam();
  auto* blade = effectOn<elecBlade>("Blade");
  blade->DAMAGE = 0.1f;
  platform::SceneObject* spark = world().createObject("Spark");
  // The starting scale differs from the expected one in x alone, 1 against 2, so a spark that was
  // merely switched on would fail.
  spark->transform().setLocalScale({1.0f, 2.0f, 1.0f});
  spark->setActive(false);
  blade->elec = spark->ref();
  arena.harness.steps(1);
  platform::RigidBody* part = c.head ? victim->tete : victim->mainsR[0];
  const float before = victim->CharData->Hp;
  blade->onTriggerBegin(colliderOf(part));
  EXPECT_NEAR(before - victim->CharData->Hp, c.damage, 1e-5f);
  EXPECT_EQ(frozen(), bodies()) << "paralysed";
  EXPECT_TRUE(spark->activeSelf());
  EXPECT_EQ(spark->transform().localScale(), (platform::Vec3{2.0f, 2.0f, 1.0f}));
  EXPECT_TRUE(blade->active);

  // Locked for 0.5 s (25 steps): a touch in that time does nothing.
  arena.harness.steps(24);
  // Step 24, the last one still locked. This touch must not restart the paralysis either: the
  // bodies come free at step 30, counted from the first hit.
  blade->onTriggerBegin(colliderOf(part));
  EXPECT_NEAR(before - victim->CharData->Hp, c.damage, 1e-5f);
  arena.harness.steps(1);
  EXPECT_FALSE(blade->active);
  // The paralysis ends 0.6 s after the hit.
  arena.harness.steps(4);
  EXPECT_EQ(frozen(), bodies());
  arena.harness.steps(1);
  EXPECT_EQ(frozen(), 0);
  // With the lock over, the same part is hit again for the full amount, so a head has lost 0.083 +
  // 0.083 = 0.166 in all.
  blade->onTriggerBegin(colliderOf(part));
  EXPECT_NEAR(before - victim->CharData->Hp, 2.0f * c.damage, 1e-5f);
}

// With DAMAGE at 0.1, the expected losses amount to a factor of 0.66 for a hand and 0.83 for the
// head.
INSTANTIATE_TEST_SUITE_P(Parts, ElecBladeHits,
                         ::testing::Values(BladeCase{"SmallMember", false, 0.066f}, BladeCase{"Head", true, 0.083f}),
                         [](const ::testing::TestParamInfo<BladeCase>& p) { return std::string(p.param.name); });

TEST_F(ElectricTest, TheBladeThrowsAWeaponBackAndLocksForATenthOfASecond) {
  auto* blade = effectOn<elecBlade>("Blade");
  arena.harness.steps(1);
  platform::SceneObject* sword = world().instantiate(swordTemplate(), {10.0f, 5.0f, 0.0f});
  sword->setActive(true);
  auto* body = sword->getComponent<platform::RigidBody>();
  // Both components are non-zero and of opposite sign, so the check sees each one reversed. No
  // step runs before the touch, so gravity has not changed the velocity in between.
  body->setVelocity({3.0f, -1.0f});
  blade->onTriggerBegin(*sword->getComponent<platform::Collider>());
  EXPECT_EQ(body->velocity(), (platform::Vec2{-3.0f, 1.0f}));
  EXPECT_TRUE(blade->active);
  // The lock set by the weapon also covers fighters: health stays at its full 1.0.
  blade->onTriggerBegin(colliderOf(victim->tete));
  EXPECT_FLOAT_EQ(victim->CharData->Hp, 1.0f) << "locked";
  // 5 x 0.02 s = 0.1 s, against the 25 steps that a hit on a fighter costs.
  arena.harness.steps(5);
  EXPECT_FALSE(blade->active);
}

TEST_F(ElectricTest, TheChargeParalysesWithTheBodiesStoppedAndLocksHalfASecond) {
  auto* charge = effectOn<disemblr>("Charge");
  platform::SceneObject* linked = world().createObject("Linked");
  linked->setActive(false);
  charge->EffetLier = linked;
  charge->effetLier = true;
  // Given a speed first, so that the zero read straight after the touch is the charge's doing.
  victim->corpsR->setVelocity({4.0f, 0.0f});
  charge->onTriggerBegin(colliderOf(victim->corpsR));
  EXPECT_EQ(victim->corpsR->velocity(), platform::Vec2{});
  EXPECT_EQ(frozen(), bodies());
  EXPECT_TRUE(linked->activeSelf());
  EXPECT_EQ(charge->ParentStick.get(), &victim->object());
  EXPECT_TRUE(charge->Eletric);
  // The charge is ready again after 25 steps while its victim stays paralysed three times as long:
  // 25 + 49 = 74 steps still frozen, free on the 75th.
  arena.harness.steps(25);
  EXPECT_FALSE(charge->Eletric);
  arena.harness.steps(49);
  EXPECT_EQ(frozen(), bodies()) << "1.5 s of paralysis";
  arena.harness.steps(1);
  EXPECT_EQ(frozen(), 0);
}

class SeeThrough : public ElectricTest {
 protected:
  // The object is assembled while inactive so that the see-through component has its collider and
  // is disabled before it wakes. The team arrives last, through the Effect on the same object, and
  // must be set before the first touch.
  dividBullet* shot(int team) {
    platform::SceneObject* o = world().createObject("Shot");
    o->setActive(false);
    auto* circle = o->addComponent<platform::CircleCollider>();
    circle->setTrigger(true);
    auto* link = o->addComponent<core::Effect>();
    auto* see = o->addComponent<dividBullet>();
    see->cc = circle;
    see->setEnabled(false);
    o->setActive(true);
    link->Init(nullptr, nullptr, team);
    return see;
  }
};

TEST_F(SeeThrough, ATeammateBecomesSeeThroughAndPassesThroughBodiesForSixTenths) {
  dividBullet* see = shot(1);
  see->onTriggerBegin(colliderOf(victim->tete));
  // The touch only raises fcont. The layer and colour changes are looked for after a step has run,
  // when contact is set and the component has switched itself off again.
  EXPECT_TRUE(see->fcont);
  arena.harness.steps(1);
  EXPECT_TRUE(see->contact);
  EXPECT_FALSE(see->enabled()) << "one step of handling";
  EXPECT_EQ(victim->tete->object().layer(), core::layers::kPassThrough);
  EXPECT_FLOAT_EQ(victim->tete->object().getComponent<platform::Sprite>()->color.a, 0.1f);
  // A second teammate in that time is ignored.
  see->onTriggerBegin(colliderOf(victim->corpsR));
  // 1 + 28 = 29 steps since the first touch, so the next one completes 0.6 s. Had the second touch
  // restarted the time, the layer and colour would not be back by then.
  arena.harness.steps(28);
  EXPECT_EQ(victim->corpsR->object().layer(), core::layers::kPassThrough);
  arena.harness.steps(1);
  EXPECT_EQ(victim->tete->object().layer(), core::layers::kBody[1]);
  EXPECT_FLOAT_EQ(victim->tete->object().getComponent<platform::Sprite>()->color.a, 1.0f);
  EXPECT_FALSE(see->contact);
  EXPECT_FALSE(see->fcont);
}

TEST_F(SeeThrough, AnEnemysPartDoesNothingAndWeaponPartsKeepTheirLayer) {
  // Differs from the teammate's shot in its team number alone, so the team decides. Two steps
  // leave room for the delayed handling, which must not happen.
  dividBullet* enemyShot = shot(0);
  enemyShot->onTriggerBegin(colliderOf(victim->tete));
  arena.harness.steps(2);
  EXPECT_FALSE(enemyShot->contact);
  EXPECT_EQ(victim->tete->object().layer(), core::layers::kBody[1]);

  platform::SceneObject* sword = world().instantiateUnder(swordTemplate(), &victim->object());
  sword->setActive(true);
  // Put on the team's weapon layer explicitly, since the check compares against that layer. The
  // body check further down proves that the effect did run on this fighter.
  sword->setLayer(core::layers::kWeapon[1]);
  dividBullet* own = shot(1);
  own->onTriggerBegin(colliderOf(victim->tete));
  arena.harness.steps(1);
  EXPECT_EQ(sword->layer(), core::layers::kWeapon[1]) << "weapon parts stay hittable";
  EXPECT_EQ(victim->corpsR->object().layer(), core::layers::kPassThrough);
}

// Layers 8 and 9 are team zero's body and weapon, 11 and 12 are team one's. The two accepted
// layers are thus a weapon for one team and a body for the other, so the rule cannot be read as
// "weapons only" or "bodies only".
struct GrowthCase {
  const char* name;
  int layer;
  bool grows;
};

class GrowthPickUp : public ElectricTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthPickUp, TakenOnceByLayerNineOrElevenItMakesTheFightersBodiesBigger) {
  const GrowthCase& c = GetParam();
  auto* pickUp = effectOn<ColideResetJump>("PickUp");
  // A bare child of the fighter: the pick-up finds the bodies to enlarge from whatever part
  // touched it, and this part's layer can be chosen freely.
  platform::SceneObject* part = world().createObject("Part", &victim->object());
  part->setLayer(c.layer);
  auto* partCollider = part->addComponent<platform::BoxCollider>();
  // The torso need not start at scale 1, so its growth is measured against its own start. The head
  // is expected to go from 1.0 to 1.3.
  const float before = victim->corpsR->transform().localScale().x;
  pickUp->onTriggerBegin(*partCollider);
  EXPECT_EQ(pickUp->object().activeSelf(), !c.grows);
  EXPECT_NEAR(victim->corpsR->transform().localScale().x, c.grows ? before * 1.3f : before, 1e-5f);
  EXPECT_NEAR(victim->tete->transform().localScale().y, c.grows ? 1.3f : 1.0f, 1e-5f);
  if (!c.grows) return;
  // The pick-up is already inactive, but a direct call still reaches it. A second growth would
  // give 1.3 x 1.3 = 1.69 times the start.
  pickUp->onTriggerBegin(*partCollider);
  EXPECT_NEAR(victim->corpsR->transform().localScale().x, before * 1.3f, 1e-5f) << "only once";
}

INSTANTIATE_TEST_SUITE_P(Layers, GrowthPickUp,
                         ::testing::Values(GrowthCase{"TeamZeroWeapon", 9, true}, GrowthCase{"TeamOneBody", 11, true},
                                           GrowthCase{"TeamZeroBody", 8, false}, GrowthCase{"TeamOneWeapon", 12, false}),
                         [](const ::testing::TestParamInfo<GrowthCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace weapons::testing
