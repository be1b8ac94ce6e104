// The potion on the real fighter: the power draw and its colours, the giant potion (the owner's
// giant state and the flask's growth, both for 5 s; the punch cycle with the owner hanging limp)
// and the potion bomb (thrown from its pool, its fuse and how contacts hurry it).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/potion/potion_cont.hpp"
#include "weapons/potion/potion_expose.hpp"
#include "weapons/potion/potion_geant.hpp"
#include "weapons/potion/potion_template.hpp"
#include "weapons/shared/instante_projectil.hpp"

namespace weapons::testing {
namespace {

// Drives a whole fighter holding the potion, one step at a time, and reads the results off the
// weapon's own components. A push holds the stick, and the release after it fires the power that
// AbilityActive names at that moment, so the tests write that field between the two. The bomb's
// contact rules are checked apart from the throw, on a bomb spawned directly and handed its
// contacts by the test.
class PotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// Looks the three components up once. The pointers are borrowed from the weapon inside w, so they
// are good only while this object lives.
struct Potion {
  Potion() : w(potionTemplate()) {
    cont = w.weapon->getComponent<PotionCont>();
    giant = w.weapon->getComponent<PotionGeant>();
    lob = w.weapon->getComponent<InstanteProjectil>();
  }
  void fire(int power) {
    // Pushes one step longer than the cooldown still has to run, or 100 steps when there is none:
    // with 30 left it pushes 31, so the release finds the cooldown over.
    w.push(cont->TimeAbilityActive > 0 ? cont->TimeAbilityActive + 1 : 100);
    // Set after the push, since a cooldown that ends during it draws a power and would overwrite
    // this one.
    cont->AbilityActive = power;
    w.release();
  }
  WeaponOnFighter w;
  PotionCont* cont = nullptr;
  PotionGeant* giant = nullptr;
  InstanteProjectil* lob = nullptr;
};

TEST_F(PotionTest, TheNextPowerIsDrawnAtEachCooldownEndAndShownInItsColour) {
  Potion p;
  std::set<int> seen;
  for (int draw = 0; draw < 40; ++draw) {
    // A cooldown of 1 runs out in the very next step, so each pass forces one draw without waiting
    // a real cooldown.
    p.cont->TimeAbilityActive = 1;
    p.w.step({}, false);
    seen.insert(p.cont->AbilityActive);
    EXPECT_EQ(p.cont->spIndic->color, p.cont->weapData->col[static_cast<size_t>(p.cont->AbilityActive)]);
  }
  EXPECT_EQ(seen.size(), 2u);
  p.fire(1);
  EXPECT_EQ(p.lob->activations(), 1);
  EXPECT_EQ(p.giant->activations(), 0);
  EXPECT_EQ(p.cont->TimeAbilityActive, p.cont->weapData->cooldown(1));
  EXPECT_EQ(p.cont->spIndic->color, PotionCont::kCooldownTint);
}

TEST_F(PotionTest, TheGiantPotionMakesTheOwnerAGiantAndTheFlaskBigForFiveSeconds) {
  Potion p;
  p.w.push(100);
  const float speed = p.w.hub->speed;
  const platform::Vec3 scale = p.cont->transform().localScale();
  p.cont->AbilityActive = 0;
  p.w.release();
  ASSERT_EQ(p.giant->activations(), 1);
  EXPECT_FLOAT_EQ(p.w.hub->speed, speed * core::CharHP::kGiantSpeed);
  EXPECT_TRUE(p.giant->BIG);
  EXPECT_NEAR(p.cont->transform().localScale().x, scale.x * PotionGeant::kGrow, 1e-4f);
  EXPECT_TRUE(p.cont->fluidEffect->activeSelf());
  // At 50 steps a second, 245 steps are 4.9 s; the 10 that follow make 255, or 5.1 s. The two
  // loops bracket the 5 s end without depending on the exact step.
  for (int i = 0; i < 245; ++i) p.w.release();
  EXPECT_TRUE(p.giant->BIG) << "still at 4.9 s";
  for (int i = 0; i < 10; ++i) p.w.release();
  EXPECT_FALSE(p.giant->BIG);
  EXPECT_NEAR(p.cont->transform().localScale().x, scale.x, 1e-4f);
  EXPECT_FLOAT_EQ(p.w.hub->speed, speed);
}

TEST_F(PotionTest, ThePunchPullsBackFourStepsThenDrivesOnWithTheOwnerHangingLimp) {
  Potion p;
  p.w.push(100);
  p.cont->AbilityActive = 0;
  p.w.release();
  core::Pied* foot = p.w.hub->pieds[0];
  // Steps of the power's own clock: 1..4 back, 5..19 limp and forward, 20 back on its feet.
  int limpSteps = 0, cycles = 0;
  for (int i = 0; i < p.cont->weapData->duration(0) + 2; ++i) {
    const int before = p.giant->punchTime;
    p.w.release();
    if (!p.giant->enabled()) break;
    const int t = p.giant->punchTime;
    if (t >= PotionGeant::kLimpAt) {
      ++limpSteps;
      EXPECT_FALSE(foot->enabled()) << "punch step " << t;
    } else if (t >= 1) {
      EXPECT_TRUE(foot->enabled()) << "punch step " << t;
    }
    // A punch counts when the clock wraps from its last step to 0. A wrap that falls on the
    // power's end is missed, because the loop has already broken off, so three punches of 20 steps
    // guarantee only two counted wraps.
    if (t == 0 && before == PotionGeant::kCycle - 1) ++cycles;
  }
  EXPECT_GE(cycles, 2) << "a 60-step power punches three times";
  EXPECT_GT(limpSteps, 20);
  EXPECT_FALSE(p.giant->enabled());
  EXPECT_TRUE(foot->enabled()) << "on its feet when the power ends";
}

TEST_F(PotionTest, ThePotionBombsFuseIsHurriedByWhatItTouches) {
  struct Case {
    const char* what;
    int layer;
    bool groundTag, mega, insta;
    int start, expected;
  };
  const int ground = core::layers::kGround, body = core::layers::kBody[1];
  // A plain touch adds 10 to the clock, 5 to 15, but tagged ground, a clock still at 0 and
  // MegaBomb on a fighter leave it alone. InstaExplose gives ten times the plain result: 150 for
  // the fighter's 15, 50 for the tagged ground's 5.
  const Case cases[] = {
      {"a fighter", body, false, false, false, 5, 15},
      {"tagged ground", ground, true, false, false, 5, 5},
      {"untagged wall", ground, false, false, false, 5, 15},
      {"first fuse step", body, false, false, false, 0, 0},
      {"mega on a fighter", body, false, true, false, 5, 5},
      {"insta on a fighter", body, false, false, true, 5, 150},
      {"insta on tagged ground", ground, true, false, true, 5, 50},
  };
  WeaponOnFighter w(potionTemplate());
  platform::World& world = w.arena.harness.world();
  platform::SceneObject* bomb = w.arena.harness.spawn(potionBombTemplate(), {20.0f, 30.0f});
  auto* fuse = bomb->getComponent<PotionExpose>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SceneObject* other = world.createObject("Other");
    other->setLayer(c.layer);
    if (c.groundTag) other->tag = std::string(core::settings::kTagGround);
    // Far from the bomb at (20, 30), and no step runs inside the loop, so only the direct call
    // below can change the clock.
    other->transform().setPosition({-50.0f, 50.0f, 0.0f});
    platform::Contact contact;
    contact.other = other->addComponent<platform::CircleCollider>();
    fuse->MegaBomb = c.mega;
    fuse->InstaExplose = c.insta;
    fuse->time = c.start;
    fuse->onContactBegin(contact);
    EXPECT_EQ(fuse->time, c.expected);
  }
}

TEST_F(PotionTest, AThrownBombFliesAgainstTheAimExplodesAndGoesBackToItsPool) {
  Potion p;
  p.fire(1);
  ASSERT_EQ(p.lob->activations(), 1);
  platform::SceneObject* bomb = nullptr;
  // Pool entries may be null or switched off; the bomb just thrown is the active one.
  for (int i = 0; i < p.lob->bullets.size(); ++i)
    if (platform::RigidBody* b = p.lob->bullets.at(i); b && b->object().activeSelf()) bomb = &b->object();
  ASSERT_NE(bomb, nullptr);
  p.w.release();
  EXPECT_LT(bomb->getComponent<platform::RigidBody>()->velocity().x, -5.0f) << "against the aim (right)";
  auto* fuse = bomb->getComponent<PotionExpose>();
  int steps = 0;
  while (!fuse->explose && steps < 200) {
    p.w.release();
    ++steps;
  }
  EXPECT_TRUE(fuse->explose);
  // A contact on the way can hurry the fuse, so its full length is an upper limit, not the
  // expected count.
  EXPECT_LE(steps, fuse->timeToDesactive);
  EXPECT_TRUE(fuse->Explosion->activeSelf());
  for (int i = 0; i < 30; ++i) p.w.release();
  EXPECT_FALSE(bomb->activeSelf());
  EXPECT_FALSE(fuse->Explosion->activeSelf());
}

}  // namespace
}  // namespace weapons::testing
