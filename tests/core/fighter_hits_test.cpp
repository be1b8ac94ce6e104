// Hits on the real fighter template: a test weapon (a plain body with a CollisionWeapon) flies into
// a body part. Damage is DAMAGE x the part's factor x damageMult x the intake factor; a value above
// 15 knocks out whatever the factor; the push grows with the weapon's speed; a clash of two weapons
// stuns the striking weapon's owner's arm; without health bars hits push but never hurt.
#include <gtest/gtest.h>

#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

constexpr float kDamage = 0.2f;

class FighterHitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arena.gameManager->HealthBar = true;
    arena.gameManager->Mode = 2;
    arena.gameManager->damageMult = 1.5f;
    fighter = arena.spawnFighter(0.0f, 0, 0);
    arena.harness.steps(60);  // standing, health component started
  }

  // A team-1 weapon that flies at `target` from 1.5 m to its right at `speed`.
  CollisionWeapon* throwWeaponAt(platform::RigidBody* target, float speed, std::string_view tag = "") {
    platform::World& w = arena.harness.world();
    platform::SceneObject* o = w.createObject("TestWeapon");
    o->tag = std::string(tag);
    o->setLayer(layers::kWeapon[1]);
    platform::Vec2 at = target->position() + platform::Vec2{1.5f, 0.0f};
    o->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = o->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Kinematic);
    body->setVelocity({-speed, 0.0f});
    o->addComponent<platform::CircleCollider>()->setRadius(0.2f);
    auto* hit = o->addComponent<CollisionWeapon>();
    hit->teamEffect = 1;
    hit->hineriteExplPlayer = false;
    hit->DAMAGE = kDamage;
    hit->chocpowerTete = hit->chocpowerMember = hit->chocpowerSmallMember = hit->chocpowerWeapon = 1.0f;
    return hit;
  }

  FighterArena arena;
  PlayerDirection* fighter = nullptr;
};

TEST_F(FighterHitTest, DamageFollowsThePartStruck) {
  struct Case {
    const char* part;
    float factor;
  } cases[] = {{"Tete", 0.83f}, {"Corps", 0.5f}, {"Main2", 0.66f}};
  for (const Case& c : cases) {
    fighter->CharData->Hp = 1.0f;
    platform::SceneObject* part = fighter->object().findChild(c.part);
    ASSERT_NE(part, nullptr) << c.part;
    auto* body = part->getComponent<platform::RigidBody>();
    // Only the struck part takes part in the physics, held in place (all frozen still collides).
    for (platform::RigidBody* b : fighter->CharData->allRb) b->setSimulated(b == body);
    body->setConstraints(platform::Constraints::FreezeAll);
    CollisionWeapon* weapon = throwWeaponAt(body, 10.0f);
    for (int i = 0; i < 20 && fighter->CharData->Hp == 1.0f; ++i) arena.harness.steps(1);
    EXPECT_NEAR(fighter->CharData->Hp, 1.0f - kDamage * c.factor * 1.5f, 1e-5f) << c.part;
    arena.harness.world().destroy(&weapon->object());
    body->setConstraints(platform::Constraints::None);
  }
}

TEST_F(FighterHitTest, AKnockOutValueEndsTheFighterAtAnyFactor) {
  platform::RigidBody* hand = fighter->mainsR[1];
  for (platform::RigidBody* b : fighter->CharData->allRb) b->setSimulated(b == hand);
  hand->setConstraints(platform::Constraints::FreezeAll);
  CollisionWeapon* weapon = throwWeaponAt(hand, 10.0f);
  weapon->DAMAGE = 30.0f;  // x 0.66 x 1.5 is far above 15
  arena.harness.steps(20);
  EXPECT_TRUE(fighter->CharData->death);
}

TEST_F(FighterHitTest, TheHeadIsPushedHarderByAFasterWeapon) {
  // Two fresh fighters, each struck once on the head; the push is measured as the head's change of
  // velocity over the hit.
  float pushes[2] = {};
  float speeds[2] = {2.0f, 14.0f};
  for (int k = 0; k < 2; ++k) {
    FighterArena local;
    local.gameManager->HealthBar = true;
    PlayerDirection* f = local.spawnFighter(0.0f, 0, 0);
    local.harness.steps(60);
    platform::World& w = local.harness.world();
    platform::SceneObject* o = w.createObject("TestWeapon");
    o->setLayer(layers::kWeapon[1]);
    platform::Vec2 at = f->tete->position() + platform::Vec2{0.7f, 0.0f};
    o->transform().setPosition({at.x, at.y, 0.0f});
    auto* body = o->addComponent<platform::RigidBody>();
    body->setBodyType(platform::BodyType::Kinematic);
    body->setVelocity({-speeds[k], 0.0f});
    o->addComponent<platform::CircleCollider>()->setRadius(0.2f);
    auto* hit = o->addComponent<CollisionWeapon>();
    hit->teamEffect = 1;
    hit->hineriteExplPlayer = false;
    hit->chocpowerTete = 1.0f;
    float before = f->tete->velocity().x;
    float most = 0.0f;
    for (int i = 0; i < 30; ++i) {
      local.harness.steps(1);
      most = std::min(most, f->tete->velocity().x - before);
      if (hit->TimeReCollision >= 0.0f) break;  // the hit happened
    }
    local.harness.steps(1);
    pushes[k] = -std::min(most, f->tete->velocity().x - before);
  }
  EXPECT_GT(pushes[1], pushes[0] * 1.5f);
}

TEST_F(FighterHitTest, AClashOfWeaponsStunsTheStrikingOwnersArm) {
  // The fighter's own weapon strikes an enemy weapon part at 6 m/s: c = 36, e = 0.5 c + 41 = 59.
  platform::World& w = arena.harness.world();
  platform::SceneObject* enemyBlade = w.createObject("EnemyBlade");
  enemyBlade->tag = std::string(settings::kTagWeaponPart);
  enemyBlade->setLayer(layers::kWeapon[1]);
  enemyBlade->transform().setPosition({10.0f, 3.0f, 0.0f});
  enemyBlade->addComponent<platform::RigidBody>()->setGravityScale(0.0f);
  enemyBlade->addComponent<platform::CircleCollider>()->setRadius(0.2f);

  platform::SceneObject* own = w.createObject("OwnBlade");
  own->setLayer(layers::kWeapon[0]);
  own->transform().setPosition({8.5f, 3.0f, 0.0f});
  auto* body = own->addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Kinematic);
  body->setVelocity({6.0f, 0.0f});
  own->addComponent<platform::CircleCollider>()->setRadius(0.2f);
  auto* hit = own->addComponent<CollisionWeapon>();
  hit->teamEffect = 0;
  hit->hineriteExplPlayer = false;
  hit->PlayerBout2 = fighter->ref<PlayerDirection>();
  hit->chocpowerWeapon = 1.0f;
  fighter->stunBras = 0.0f;
  float stunAtClash = 0.0f;
  for (int i = 0; i < 40 && stunAtClash == 0.0f; ++i) {
    arena.harness.steps(1);
    stunAtClash = fighter->stunBras;
  }
  // The clash sets the stun to e x 0.5 in the contact hook, after the hub's step.
  EXPECT_FLOAT_EQ(stunAtClash, 29.5f);
}

TEST(FighterHitNoBarsTest, WithoutHealthBarsHitsPushButNeverHurt) {
  FighterArena arena;
  arena.gameManager->HealthBar = false;
  arena.gameManager->Mode = 2;
  PlayerDirection* f = arena.spawnFighter(0.0f, 0, 0);
  arena.harness.steps(60);
  EXPECT_EQ(f->CharData->damRedu, 0.0f);
  f->CharData->ApplyDamage(0.5f);
  EXPECT_FLOAT_EQ(f->CharData->Hp, 1.0f);
}

}  // namespace
}  // namespace core::testing
