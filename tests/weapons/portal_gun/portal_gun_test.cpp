// The portal gun on the real fighter: the shots in turn against the aim, each opening its portal
// where it lands; a portal alone does nothing; a pair sends a whole fighter (colliders off and
// rotations frozen for the spell, both portals deaf for 50 steps) and a flying weapon part (the
// twin deaf for 15); the spell's end gives back only what it took; the lifetime waits for a spell.
#include <gtest/gtest.h>

#include <vector>

#include "core/fight/layers.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/portal_gun/portal.hpp"
#include "weapons/portal_gun/portal_gun_cont.hpp"
#include "weapons/portal_gun/portal_gun_shot.hpp"
#include "weapons/portal_gun/portal_gun_template.hpp"

namespace weapons::testing {
namespace {

// Adds quick firing and hand-placed portals to the fighter set-up, so that a test can choose where
// a pair stands instead of aiming shots at it.
class GunOnFighter : public WeaponOnFighter {
 public:
  GunOnFighter() : WeaponOnFighter(portalGunTemplate()) {
    gun = weapon->getComponent<PortalGunCont>();
    power = weapon->getComponent<PortalGunShot>();
    // Index i means the same in portals and in the gun's bullets: shot i opens portal i.
    for (int i = 0; i < 2; ++i) portals[i] = power->Portals[i]->object().getComponent<Portal>();
  }
  void fire(Vec2 aim) {
    // The first call holds the stick for 110 steps to get past the start lock; primed lets later
    // calls use 2.
    push(primed ? 2 : 110, aim);
    primed = true;
    // Drops what is left of the cooldown so shots can follow each other at once. The push after it
    // comes before the release, which is what fires.
    gun->TimeAbilityActive = -1;
    push(2, aim);
    release();
  }
  // Fires once (the portals go out into the world), then opens portal i at `at` by hand.
  void open(int i, Vec2 at) {
    // Only the first call fires. Both shots are then switched off, so that none lands later and
    // moves a portal the test has placed. That first call also runs more than 110 steps, so
    // positions read before it may be out of date.
    if (!power->FirstTime) {
      fire({0.0f, -1.0f});
      for (platform::RigidBody* b : power->bullets) b->object().setActive(false);
    }
    platform::SceneObject& o = portals[i]->object();
    // Off, moved, then on: even a portal that is already open is activated afresh, and at its new
    // place.
    o.setActive(false);
    o.transform().setPosition({at.x, at.y, 0.0f});
    o.setActive(true);
  }
  // Keeps only bodies on a fighter's body layers, so that other rigid bodies hung under the
  // fighter stay out of the per-part checks.
  std::vector<platform::RigidBody*> partsOf(core::PlayerDirection* f) const {
    std::vector<platform::RigidBody*> parts;
    for (platform::RigidBody* b : f->object().getComponentsInChildren<platform::RigidBody>())
      if (core::layers::isBodyLayer(b->object().layer())) parts.push_back(b);
    return parts;
  }

  PortalGunCont* gun = nullptr;
  PortalGunShot* power = nullptr;
  Portal* portals[2] = {};
  bool primed = false;
};

class PortalGunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(PortalGunTest, ShotsLeaveInTurnAgainstTheAimAndEachOpensItsPortalWhereItLands) {
  GunOnFighter g;
  // The turn starts with portal 1. The third shot uses portal 1 again, so a portal that is already
  // open must move to the new landing place.
  const int order[] = {1, 0, 1};
  for (int shotNo = 0; shotNo < 3; ++shotNo) {
    SCOPED_TRACE(shotNo);
    g.fire({-0.6f, -0.8f});  // aimed down-left: the shot leaves up and right
    ASSERT_EQ(g.power->portalNum, order[shotNo]);
    platform::RigidBody* shot = g.power->bullets[order[shotNo]];
    EXPECT_TRUE(shot->object().activeSelf());
    EXPECT_EQ(shot->object().transform().parent(), nullptr) << "out in the world";
    // One step lets the shot pick up its speed before it is read. An aim of (-0.6, -0.8) must give
    // positive x and y.
    g.release();
    EXPECT_GT(shot->velocity().x, 5.0f);
    EXPECT_GT(shot->velocity().y, 5.0f);
    int steps = 0;
    // The limit of 100 keeps a shot that never lands from hanging the test; the check after the
    // loop then fails instead.
    while (shot->object().activeSelf() && steps < 100) {
      g.release();
      ++steps;
    }
    EXPECT_FALSE(shot->object().activeSelf());
    platform::SceneObject& portal = g.portals[order[shotNo]]->object();
    EXPECT_TRUE(portal.activeSelf());
    // The shot is inactive by now but keeps its last position, which is where the portal must
    // stand.
    EXPECT_LT(Vec2::distance(portal.transform().position().xy(), shot->position()), 0.01f);
  }
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(PortalGunTest, APortalAloneShowsItsClosedLookHurtsNobodyAndSendsNothing) {
  GunOnFighter g;
  core::PlayerDirection* enemy = g.arena.spawnFighter(30.0f, 1);
  g.step({}, false);
  g.open(0, enemy->corpsR->position());
  // Read after open(), whose first call runs the long firing sequence, so the distance below
  // covers only the five steps that follow.
  const Vec2 torso = enemy->corpsR->position();
  for (int i = 0; i < 5; ++i) g.step({}, false);
  EXPECT_TRUE(g.portals[0]->PortalFermer->activeSelf());
  EXPECT_FLOAT_EQ(g.portals[0]->DegatZone->DAMAGE, 0.0f);
  EXPECT_LT(Vec2::distance(enemy->corpsR->position(), torso), 1.0f);
  // Zero means that no spell was started, even with the portal right on the fighter's torso.
  EXPECT_EQ(g.portals[0]->TimeUndoRotation, 0);
}

TEST_F(PortalGunTest, APairSendsAWholeFighterAndGivesBackOnlyWhatTheSpellTook) {
  GunOnFighter g;
  core::PlayerDirection* enemy = g.arena.spawnFighter(30.0f, 1);
  g.step({}, false);
  // Before it enters: one collider already off, one part already rotation-frozen.
  platform::Collider* offBefore = enemy->tete->object().getComponent<platform::Collider>();
  // These two odd states tell a true restore from one that simply switches every collider on and
  // clears every constraint.
  offBefore->setEnabled(false);
  enemy->PiedsR[0]->setConstraints(platform::Constraints::FreezeRotation);
  const Vec2 far{-30.0f, 8.0f};
  // The exit opens first, so the entry already has its twin when it appears on the fighter. It
  // also gets the long firing sequence over with before the torso's position is read for the
  // entry.
  g.open(1, far);
  g.open(0, enemy->corpsR->position());
  g.step({}, false);
  g.step({}, false);
  Portal& in = *g.portals[0];
  // One less than the full length: the spell has begun and counted down once within the two steps.
  // The deaf times of both portals are in the same state.
  ASSERT_EQ(in.TimeUndoRotation, Portal::kSpellSteps - 1);
  EXPECT_EQ(in.TimeRecup, Portal::kFighterDeaf - 1);
  EXPECT_EQ(g.portals[1]->TimeRecup, Portal::kFighterDeaf - 1);
  EXPECT_FLOAT_EQ(in.DegatZone->DAMAGE, Portal::kDamageOpen);
  // Every part arrived at the twin, without colliders, rotations frozen.
  for (platform::RigidBody* part : g.partsOf(enemy)) {
    EXPECT_LT(Vec2::distance(part->position(), far), 2.5f) << part->object().name;
    // Tests the one flag, since other constraints may be set beside it during the spell. After the
    // spell the whole value is compared, so nothing extra may remain.
    EXPECT_TRUE(any(part->constraints() & platform::Constraints::FreezeRotation));
    EXPECT_FALSE(part->object().getComponent<platform::Collider>()->enabled());
  }
  // One step more than the spell has left, so the counter must have reached zero and stayed there.
  for (int i = 0; i < Portal::kSpellSteps; ++i) g.step({}, false);
  EXPECT_EQ(in.TimeUndoRotation, 0);
  for (platform::RigidBody* part : g.partsOf(enemy)) {
    platform::Collider* c = part->object().getComponent<platform::Collider>();
    if (c == offBefore) {
      EXPECT_FALSE(c->enabled()) << "it was off before the spell";
    } else {
      EXPECT_TRUE(c->enabled()) << part->object().name;
    }
    // The foot frozen beforehand must stay frozen; every other part must end with no constraint at
    // all.
    const platform::Constraints expected =
        part == enemy->PiedsR[0] ? platform::Constraints::FreezeRotation : platform::Constraints::None;
    EXPECT_EQ(part->constraints(), expected) << part->object().name;
  }
}

TEST_F(PortalGunTest, AFlyingWeaponPartIsSentAndAResterPassesUntouched) {
  struct Case {
    bool markerOn;
    bool sent;
  };
  // Both cases carry the marker component; only its enabled flag differs, so the flag alone
  // decides whether the part is sent.
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.markerOn);
    GunOnFighter g;
    g.step({}, false);
    const Vec2 far{-30.0f, 10.0f};
    g.open(1, far);
    g.open(0, {30.0f, 10.0f});
    platform::SceneObject* part = g.arena.harness.world().createObject("ThrownPart");
    part->transform().setPosition({30.0f, 13.0f, 0.0f});
    auto* body = part->addComponent<platform::RigidBody>();
    // Without gravity the part falls straight down at a steady 20, covering the 3 from its start
    // to the portal's centre in 0.15 seconds.
    body->setGravityScale(0.0f);
    part->addComponent<platform::BoxCollider>()->setSize({0.3f, 0.3f});
    part->addComponent<core::teleportable>()->setEnabled(c.markerOn);
    body->setVelocity({0.0f, -20.0f});
    for (int i = 0; i < 10; ++i) g.step({}, false);
    if (c.sent) {
      // The portals stand at x = 30 and x = -30, so limits of 25 on either side leave no doubt
      // about where the part ended.
      EXPECT_LT(body->position().x, -25.0f);
      EXPECT_GT(g.portals[1]->TimeRecup, 0) << "the twin is deaf for 15 steps";
      // A range and not an exact count, because the step in which the part reaches the portal is
      // not fixed here.
      EXPECT_LE(g.portals[1]->TimeRecup, Portal::kWeaponDeaf);
      // Unlike a fighter's parts, a weapon part leaves without frozen rotation.
      EXPECT_EQ(body->constraints(), platform::Constraints::None);
    } else {
      EXPECT_GT(body->position().x, 25.0f);
    }
  }
}

TEST_F(PortalGunTest, APortalClosesAfterItsLifetimeButNotDuringASpell) {
  GunOnFighter g;
  core::PlayerDirection* enemy = g.arena.spawnFighter(30.0f, 1);
  g.step({}, false);
  g.open(1, {-30.0f, 8.0f});
  Portal& twin = *g.portals[1];
  // Stops three steps short of the lifetime, when the portal must still be open.
  for (int i = 0; i < twin.timeToDesactive - 3; ++i) g.step({}, false);
  EXPECT_TRUE(twin.object().activeSelf());
  // A fighter sent into it just before its end: the spell keeps the entry portal open.
  g.open(0, enemy->corpsR->position());
  Portal& in = *g.portals[0];
  // Moves the entry portal's clock to two steps before its end, so its lifetime runs out while the
  // spell is still on.
  in.time = in.timeToDesactive - 2;
  g.step({}, false);
  g.step({}, false);
  // Without a running spell the next check would prove nothing, so the test stops here if none has
  // begun.
  ASSERT_GT(in.TimeUndoRotation, 0);
  g.step({}, false);
  EXPECT_TRUE(in.object().activeSelf()) << "past its lifetime, held open by the spell";
  // Outlasts the spell by a few steps. With nothing holding it open, the entry's overdue lifetime
  // must now close it, and the twin's has run out as well.
  for (int i = 0; i < Portal::kSpellSteps + 2; ++i) g.step({}, false);
  EXPECT_FALSE(in.object().activeSelf());
  EXPECT_FALSE(twin.object().activeSelf());
}

}  // namespace
}  // namespace weapons::testing
