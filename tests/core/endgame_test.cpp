// The kill zone: a fighter's body part touching it throws the main body back in the next step and
// knocks the fighter out, or only hurts it in the damage rule with health bars; a second body part
// touching before that step adds nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/endgame.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace {

using namespace platform;

// A zone 10 m wide at the origin, a stand-in fighter (a root with CharHP and one or two body
// parts) dropped onto it from just above, and the settings store with the two rule flags.
class KillZone : public ::testing::Test {
 protected:
  void build(bool damage, bool healthBar, float damageMult, Vec2 push, int parts = 1, int layer = core::layers::kBody[0]) {
    h = std::make_unique<test_support::Harness>();  // a fresh world for each build
    World& world = h->world();
    SceneObject* store = world.createObject(std::string(core::settings::kGameManagerObject));
    gm = store->addComponent<core::GameManager>();
    gm->Damage = damage;
    gm->HealthBar = healthBar;
    gm->damageMult = damageMult;

    SceneObject* zoneObject = world.createObject("KillZone");
    zoneObject->transform().setPosition({0.0f, 0.0f});
    zoneObject->addComponent<RigidBody>()->setBodyType(BodyType::Static);
    zoneObject->addComponent<BoxCollider>()->setSize({10.0f, 1.0f});
    zone = zoneObject->addComponent<core::endgame>();
    zone->dirKnockBack = push;

    SceneObject* fighter = world.createObject("Fighter");
    hp = fighter->addComponent<core::CharHP>();
    for (int i = 0; i < parts; ++i) {
      SceneObject* part = world.createObject("Part", fighter);
      part->setLayer(layer);
      part->transform().setPosition({-1.0f + 2.0f * static_cast<float>(i), 1.02f});
      auto* body = part->addComponent<RigidBody>();
      part->addComponent<BoxCollider>()->setSize({1.0f, 1.0f});
      if (i == 0) hp->corps = body;
    }
  }
  // Steps until the zone has thrown the main body (at most 20 steps); false if it never did.
  bool stepUntilThrown() {
    for (int i = 0; i < 20; ++i) {
      h->steps(1);
      if (hp->corps->velocity().length() > 5.0f) return true;
    }
    return false;
  }

  std::unique_ptr<test_support::Harness> h;
  core::GameManager* gm = nullptr;
  core::endgame* zone = nullptr;
  core::CharHP* hp = nullptr;
};

TEST_F(KillZone, KnocksOutUnlessBothDamageAndHealthBarsAreOn) {
  struct Case {
    bool damage, healthBar;
    float expectedHp;
  };
  // damageMult 2: a hurt costs 0.2 of full health.
  for (Case c : {Case{false, false, -1.0f}, Case{true, false, -1.0f}, Case{false, true, -1.0f}, Case{true, true, 0.8f}}) {
    SCOPED_TRACE(testing::Message() << "Damage " << c.damage << ", HealthBar " << c.healthBar);
    build(c.damage, c.healthBar, 2.0f, {0.0f, 0.1f});
    ASSERT_TRUE(stepUntilThrown());
    EXPECT_FLOAT_EQ(hp->Hp, c.expectedHp);
  }
}

TEST_F(KillZone, DirectedPushSetsTheMainBodyVelocity) {
  build(true, true, 1.0f, {0.3f, 0.1f});
  ASSERT_TRUE(stepUntilThrown());
  // Set to (0.3, 0.1) x 200 before the solver's step, which adds one step of gravity.
  Vec2 v = hp->corps->velocity();
  EXPECT_NEAR(v.x, 60.0f, 0.01f);
  EXPECT_NEAR(v.y, 20.0f - 9.81f * 0.02f, 0.01f);
}

TEST_F(KillZone, WithoutDirectionPushesAwayFromTheZoneAt100) {
  build(true, true, 1.0f, {});
  Vec2 partAtContact;
  for (int i = 0; i < 20 && !zone->knockback; ++i) {
    h->steps(1);
    partAtContact = hp->corps->position();
  }
  ASSERT_TRUE(zone->knockback);
  h->steps(1);
  Vec2 expected = partAtContact.normalized() * 100.0f;  // the zone sits at the origin
  Vec2 v = hp->corps->velocity();
  EXPECT_NEAR(v.x, expected.x, 0.5f);
  EXPECT_NEAR(v.y, expected.y - 9.81f * 0.02f, 0.5f);
}

TEST_F(KillZone, TwoBodyPartsInOneStepCountOnce) {
  build(true, true, 1.0f, {0.0f, 0.1f}, 2);
  ASSERT_TRUE(stepUntilThrown());
  EXPECT_FLOAT_EQ(hp->Hp, 0.9f);
}

TEST_F(KillZone, IgnoresWhatIsNotAFighterBodyAndDoesNothingWhenStopped) {
  build(false, false, 1.0f, {0.0f, 0.1f}, 1, core::layers::kWeapon[0]);
  EXPECT_FALSE(stepUntilThrown());
  EXPECT_FLOAT_EQ(hp->Hp, 1.0f);

  build(false, false, 1.0f, {0.0f, 0.1f});
  zone->Stop = true;
  EXPECT_FALSE(stepUntilThrown());
  EXPECT_FLOAT_EQ(hp->Hp, 1.0f);
}

TEST_F(KillZone, InTheEditorPushesAlongTheContactNormal) {
  build(true, true, 1.0f, {});
  zone->MapEditor = true;
  ASSERT_TRUE(stepUntilThrown());
  // The body part landed on the zone's top face: minus the normal points up, out of the zone.
  EXPECT_NEAR(zone->dirKnockBack.x, 0.0f, 1e-4f);
  EXPECT_NEAR(zone->dirKnockBack.y, 1.0f, 1e-4f);
}

}  // namespace
