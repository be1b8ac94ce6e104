// The sniper on the real fighter: what a landing bullet does to the rifle's cooldown (weapon,
// body, head, from a real shot and as a table), the throw of a struck fighter, ricochet or burst on
// walls by the impact angle, the shot against the aim and a full pool, the facing and the reticle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/sniper/bull_sn.hpp"
#include "weapons/sniper/shoot_sniper.hpp"
#include "weapons/sniper/sniper_cont.hpp"
#include "weapons/sniper/sniper_template.hpp"
#include "weapons/sword/sword_template.hpp"

namespace weapons::testing {
namespace {

class SniperTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Sniper {
  Sniper() : w(sniperTemplate()) {
    cont = w.weapon->getComponent<SniperCont>();
    shoot = w.weapon->getComponent<ShootSniper>();
  }
  // The stick pulled back (left) through the start lock and let go: one bullet to the right.
  void fire(Vec2 aim = {-1.0f, 0.0f}) {
    w.push(100, aim);
    w.release();
  }
  platform::RigidBody* bullet(int i = 0) const { return shoot->bullets.at(i); }
  BullSn* script(int i = 0) const { return bullet(i)->object().getComponent<BullSn>(); }
  WeaponOnFighter w;
  SniperCont* cont = nullptr;
  ShootSniper* shoot = nullptr;
};

// The first collider tagged `tag` under `root`.
platform::Collider* taggedCollider(platform::SceneObject& root, std::string_view tag) {
  for (platform::Collider* c : root.getComponentsInChildren<platform::Collider>(true))
    if (c->object().tag == tag) return c;
  return nullptr;
}

// A contact of `bullet` with `other` at `point`, as the physics hands it over.
platform::Contact contactWith(platform::RigidBody& bullet, platform::Collider& other, Vec2 point, Vec2 normal = {}) {
  platform::Contact c;
  c.collider = bullet.object().getComponent<platform::Collider>();
  c.other = &other;
  c.body = &bullet;
  c.otherBody = other.object().getComponentInParent<platform::RigidBody>(true);
  c.point = point;
  c.normal = normal;
  return c;
}

TEST_F(SniperTest, AShotLeavesAgainstTheAimAndKicksTheShooterAlongIt) {
  Sniper g;
  g.w.push(100, {-1.0f, 0.0f});
  const float pelvisBefore = g.w.hub->AvanceCorps->velocity().x;
  g.w.release();
  ASSERT_EQ(g.shoot->activations(), 1);
  platform::RigidBody* b = g.bullet();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->object().activeSelf());
  EXPECT_NEAR(b->velocity().x, g.shoot->SpeedBullet / b->mass(), 1.0f) << "against a pull to the left";
  EXPECT_NEAR(b->velocity().y, 0.0f, 0.5f);
  EXPECT_GT(g.w.hub->AvanceCorps->velocity().x - pelvisBefore, 2.0f) << "the kick of 70 N s along the bullet";
  EXPECT_EQ(g.cont->TimeAbilityActive, g.cont->weapData->Cooldown[0]);
  EXPECT_EQ(g.cont->sp->color, SniperCont::kCooldownTint);
}

TEST_F(SniperTest, AFullPoolFiresNothingMoreButTheRifleStillCoolsDown) {
  Sniper g;
  g.shoot->bullets.setSize(1);
  g.fire();
  ASSERT_TRUE(g.bullet()->object().activeSelf());
  const Vec2 flying = g.bullet()->velocity();
  g.cont->TimeAbilityActive = 0;  // ready again while the only bullet is out
  g.w.push(2, {-1.0f, 0.5f});
  g.w.release();
  EXPECT_EQ(g.shoot->activations(), 2);
  EXPECT_NEAR(g.bullet()->velocity().x, flying.x, 0.5f) << "the bullet in flight is not taken back";
  EXPECT_GE(g.cont->TimeAbilityActive, g.cont->weapData->Cooldown[0] - 2) << "the cooldown restarted";
}

TEST_F(SniperTest, AShotThatLandsOnAnEnemyShortensTheCooldownAndThrowsHimAlongTheFlight) {
  Sniper g;
  g.w.arena.gameManager->HealthBar = true;
  // Past the start lock at once, so the shooter stands where it was spawned; the enemy stands 7 m
  // to its right and the pull (left, a little up) sends the bullet right and slightly down.
  g.w.release();
  g.cont->StartGame = 0;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(7.0f, 1);
  for (int i = 0; i < 30; ++i) g.w.release();  // both stand still
  const float hpBefore = enemy->CharData->Hp;
  g.w.push(3, {-1.0f, 0.15f});
  g.w.release();
  ASSERT_EQ(g.shoot->activations(), 1);
  const int full = g.cont->weapData->Cooldown[0];
  int landedAt = -1;
  for (int i = 0; i < 40 && landedAt < 0; ++i) {
    g.w.release();
    if (!g.bullet()->object().activeSelf()) landedAt = i;
  }
  ASSERT_GE(landedAt, 0) << "the bullet reached the enemy 6 m away";
  EXPECT_TRUE(g.script()->eject);
  EXPECT_EQ(g.script()->CorpsDeAutreStick.get(), enemy->CharData->corps);
  EXPECT_LT(g.cont->TimeAbilityActive, full - landedAt - 10) << "a body or head hit gives time back";
  EXPECT_GT(enemy->CharData->corps->velocity().x, 3.0f) << "thrown to the right, along the flight";
  EXPECT_LT(enemy->CharData->Hp, hpBefore);
}

struct LandingCase {
  const char* name;
  const char* target;  // "weapon", "body", "head"
  int left;            // cooldown steps left when the bullet lands
  int expected;
};

class SniperLanding : public ::testing::TestWithParam<LandingCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(SniperLanding, TheCooldownLeftFollowsWhatTheBulletStruck) {
  const LandingCase& c = GetParam();
  Sniper g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(8.0f, 1);
  platform::SceneObject* sword = g.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
  sword->getComponent<core::WEAPON_CLASS>()->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
  g.fire();
  g.w.release();
  platform::Collider* other = nullptr;
  const std::string target = c.target;
  if (target == "weapon") other = sword->getComponent<platform::Collider>();
  if (target == "body") other = taggedCollider(enemy->object(), core::settings::kTagMember);
  if (target == "head") other = taggedCollider(enemy->object(), core::settings::kTagHead);
  ASSERT_NE(other, nullptr);
  g.cont->TimeAbilityActive = c.left;
  platform::RigidBody& b = *g.bullet();
  g.script()->onContactBegin(contactWith(b, *other, b.position()));
  EXPECT_EQ(g.cont->TimeAbilityActive, c.expected) << c.name;
  EXPECT_FALSE(b.object().activeSelf()) << "every landing on a fighter or weapon ends the bullet";
  EXPECT_TRUE(g.script()->Explose->activeSelf());
  EXPECT_EQ(g.script()->eject, target != "weapon") << "only a struck body is thrown";
  // A second contact reported in the same step is not a second landing.
  g.script()->onContactBegin(contactWith(b, *other, b.position()));
  EXPECT_EQ(g.cont->TimeAbilityActive, c.expected);
}

// Weapon: trunc(r / 1.1); body: trunc(r / 1.4); head: 5, whatever is left.
INSTANTIATE_TEST_SUITE_P(Cases, SniperLanding,
                         ::testing::Values(LandingCase{"WeaponCutsATenth", "weapon", 100, 90},
                                           LandingCase{"WeaponTruncates", "weapon", 12, 10},
                                           LandingCase{"BodyCutsMore", "body", 100, 71},
                                           LandingCase{"BodyTruncates", "body", 8, 5},
                                           LandingCase{"BodyOnTheLastStepReadies", "body", 1, 0},
                                           LandingCase{"HeadShortens", "head", 120, 5},
                                           LandingCase{"HeadLengthensAShortOne", "head", 3, 5}),
                         [](const ::testing::TestParamInfo<LandingCase>& p) { return std::string(p.param.name); });

TEST_F(SniperTest, ACooldownEndedByABulletGivesNoReadyColourUntilTheNextShot) {
  Sniper g;
  core::PlayerDirection* enemy = g.w.arena.spawnFighter(8.0f, 1);
  g.fire();
  g.w.release();
  g.cont->TimeAbilityActive = 1;
  platform::RigidBody& b = *g.bullet();
  g.script()->onContactBegin(contactWith(b, *taggedCollider(enemy->object(), core::settings::kTagMember), b.position()));
  ASSERT_EQ(g.cont->TimeAbilityActive, 0);
  g.w.push(3, {-1.0f, 0.0f});
  EXPECT_EQ(g.cont->sp->color, SniperCont::kCooldownTint) << "the count never stepped from 1 to 0";
  EXPECT_TRUE(g.cont->AbilityEnabled) << "but the rifle is ready: a push arms it";
}

struct WallCase {
  const char* name;
  float angle;   // degrees between the flight and (position - contact point)
  bool ricochet;
};

class SniperWall : public ::testing::TestWithParam<WallCase> {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_P(SniperWall, AGrazingHitRicochetsAndASteepOneBursts) {
  const WallCase& c = GetParam();
  Sniper g;
  g.fire();
  g.w.release();
  platform::RigidBody& b = *g.bullet();
  BullSn& s = *g.script();
  // The ground's top face below the bullet; the flight comes down onto it at the case's angle.
  const float rad = c.angle * platform::kDegToRad;
  s.Speed = {20.0f * std::sin(rad), 20.0f * std::cos(rad)};  // d points up: its angle to d is c.angle
  const Vec2 point = b.position() - Vec2{0.0f, 0.5f};
  platform::Collider* ground = nullptr;
  for (platform::Collider* col : g.w.arena.harness.world().findObjectsOfType<platform::Collider>(true))
    if (col->object().tag == core::settings::kTagGround) ground = col;
  ASSERT_NE(ground, nullptr);
  EXPECT_NEAR(BullSn::impactAngle(b.position(), s.Speed, point), c.angle, 0.01f);
  s.onContactBegin(contactWith(b, *ground, point, {0.0f, 1.0f}));
  EXPECT_EQ(b.object().activeSelf(), c.ricochet) << c.name;
  EXPECT_EQ(s.Explose->activeSelf(), !c.ricochet);
  if (c.ricochet) {
    EXPECT_GT(b.velocity().y, 0.0f) << "it leaves the wall";
    EXPECT_NEAR(b.velocity().x, s.Speed.x * s.bounce, 0.01f);
  } else {
    EXPECT_FLOAT_EQ(s.peExpl->forceMagnitude(), BullSn::kWallPush);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SniperWall,
                         ::testing::Values(WallCase{"Grazing", 95.0f, true}, WallCase{"AtTheLimit", 99.5f, true},
                                           WallCase{"Steep", 105.0f, false}, WallCase{"HeadOn", 180.0f, false}),
                         [](const ::testing::TestParamInfo<WallCase>& p) { return std::string(p.param.name); });

TEST_F(SniperTest, TheRifleFacesTheStickAndShowsTheReticleOnlyWhenReadyAndPushed) {
  Sniper g;
  g.cont->posXHj = 0.2f;  // off-centre values show the mirror
  g.cont->posX2Hj = -0.7f;
  g.w.push(3, {-1.0f, 0.0f});
  EXPECT_TRUE(g.cont->facingLeft());
  EXPECT_FLOAT_EQ(g.cont->hj1->anchor().x, -0.2f);
  EXPECT_FLOAT_EQ(g.cont->hj2->anchor().x, 0.7f);
  EXPECT_TRUE(g.cont->spSniper->flipY);
  EXPECT_TRUE(g.cont->sp->flipY);
  g.w.push(3, {0.04f, 1.0f});
  EXPECT_TRUE(g.cont->facingLeft()) << "|x| <= 0.05 keeps the facing";
  g.w.push(3, {0.06f, 1.0f});
  EXPECT_FALSE(g.cont->facingLeft());
  EXPECT_FLOAT_EQ(g.cont->hj2->anchor().x, -0.7f);
  EXPECT_FALSE(g.cont->spSniper->flipY);

  g.w.push(100, {0.0f, -1.0f});
  EXPECT_TRUE(g.cont->viseur->activeSelf()) << "ready and pushed";
  EXPECT_NEAR(platform::wrapAngle(g.cont->viseur->transform().rotation() + 90.0f), 0.0f, 0.5f) << "turned to the aim";
  g.w.release();  // fires: cooling
  EXPECT_FALSE(g.cont->viseur->activeSelf());
  g.cont->TimeAbilityActive = 0;
  g.w.release();
  EXPECT_FALSE(g.cont->viseur->activeSelf()) << "a released stick hides it even when ready";
}

}  // namespace
}  // namespace weapons::testing
