// The katana on the real fighter: the two-handed claim, both hands on the grip, the facing's dead
// band, the fire lit at every firing, the handling force, and the slash along the aim.
#include <gtest/gtest.h>

#include "core/fighter/destroy_in_time.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/katana/katana_cont.hpp"
#include "weapons/katana/katana_slash.hpp"
#include "weapons/katana/katana_template.hpp"

namespace weapons::testing {
namespace {

class KatanaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Katana {
  explicit Katana(int team = 0, int slot = 0) : w(katanaTemplate(), team, slot) {
    cont = w.weapon->getComponent<KatanaCont>();
    slash = w.weapon->getComponent<KatanaSlash>();
  }
  platform::SceneObject* fire() const { return &cont->fire->object(); }
  WeaponOnFighter w;
  KatanaCont* cont = nullptr;
  KatanaSlash* slash = nullptr;
};

// Which hands are taken before equipping, and the slot asked for -> kept?
TEST_F(KatanaTest, ItTakesBothHandsWhateverTheSlotAndAnyTakenHandRefusesIt) {
  struct Case {
    bool hand1, hand2;
    int slot;
    bool kept;
  };
  const Case cases[] = {{false, false, 0, true}, {false, false, 3, true}, {false, false, 5, true},
                        {true, false, 1, false}, {false, true, 0, false}, {true, true, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hands " << c.hand1 << c.hand2 << " slot " << c.slot);
    core::testing::FighterArena arena;
    core::PlayerDirection* hub = arena.spawnFighter(0.0f);
    hub->main1eq = c.hand1;
    hub->main2eq = c.hand2;
    platform::SceneObject* weapon = arena.harness.world().instantiateUnder(katanaTemplate(), &hub->object());
    platform::Ref<platform::SceneObject> handle = weapon->ref();
    auto* cont = weapon->getComponent<KatanaCont>();
    cont->InitWeapon(hub->mainsR[0], 0, hub, 0, c.slot);
    arena.harness.steps(5);
    EXPECT_EQ(static_cast<bool>(handle), c.kept);
    if (c.kept) {
      EXPECT_TRUE(hub->main1eq && hub->main2eq);
      EXPECT_EQ(cont->hj->connectedBody(), hub->mainsR[0]);
      EXPECT_EQ(cont->hj2->connectedBody(), hub->mainsR[1]);
    } else {
      EXPECT_EQ(hub->main1eq, c.hand1) << "a refusal claims nothing";
      EXPECT_EQ(hub->main2eq, c.hand2);
    }
  }
}

TEST_F(KatanaTest, BothHandsEndUpOnTheGripAndTheStickLeadsTheBlade) {
  Katana k;
  k.w.push(60, {0.0f, 1.0f});
  auto* body = k.w.weapon->getComponent<platform::RigidBody>();
  const auto onGrip = [&](const platform::HingeJoint* hinge, const platform::RigidBody* hand) {
    const float a = body->rotation() * platform::kDegToRad;
    const Vec2 local = hinge->anchor();
    const Vec2 world = body->position() + Vec2{local.x * std::cos(a) - local.y * std::sin(a),
                                               local.x * std::sin(a) + local.y * std::cos(a)};
    return Vec2::distance(world, hand->position());
  };
  EXPECT_LT(onGrip(k.cont->hj, k.w.hub->mainsR[0]), 0.15f);
  EXPECT_LT(onGrip(k.cont->hj2, k.w.hub->mainsR[1]), 0.15f);
  // Held up, the blade's point rises above the head.
  const Vec2 tip = body->position() + Vec2{-std::sin(body->rotation() * platform::kDegToRad),
                                           std::cos(body->rotation() * platform::kDegToRad)} * 2.5f;
  EXPECT_GT(tip.y, k.w.hub->tete->position().y);
  // The handling force leads the blade: held right, it lies right of the torso; without the
  // force the same stick leaves it hanging from the hands.
  const auto reach = [](Katana& kat) {
    kat.w.push(60, {1.0f, 0.0f});
    return kat.w.weapon->getComponent<platform::RigidBody>()->worldCenterOfMass().x - kat.w.hub->corpsR->position().x;
  };
  Katana led, limp;
  limp.cont->maniement = 0.0f;
  const float ledReach = reach(led), limpReach = reach(limp);
  EXPECT_GT(ledReach, 1.0f);
  EXPECT_GT(ledReach, limpReach + 0.3f);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

// The stick's x after each step in turn -> mirrored?
TEST_F(KatanaTest, TheBladeMirrorsOutsideADeadBandOfATenth) {
  Katana k;
  struct Case {
    float x;
    bool mirrored;
  };
  const Case cases[] = {{-0.5f, true}, {-0.1f, true}, {0.05f, true},  {0.1f, true},
                        {0.11f, false}, {-0.09f, false}, {-0.11f, true}, {0.0f, true}};
  for (const Case& c : cases) {
    k.w.step({c.x, 0.0f}, true);
    EXPECT_EQ(k.cont->sp->flipX, c.mirrored) << "stick x " << c.x;
  }
}

TEST_F(KatanaTest, EveryFiringLightsTheFireAlsoWhileItStillBurnsAndItGoesOutByItself) {
  Katana k;
  ASSERT_NE(k.cont->fire, nullptr);
  EXPECT_FALSE(k.fire()->activeSelf());
  EXPECT_EQ(k.cont->fire->rbLink.get(), k.w.weapon->getComponent<platform::RigidBody>()) << "linked when equipped";
  k.w.push(100);
  k.w.release();
  EXPECT_TRUE(k.slash->enabled());
  EXPECT_TRUE(k.fire()->activeSelf());
  EXPECT_EQ(k.cont->sp->color, KatanaCont::kCooldownTint);
  const int life = k.fire()->getComponent<core::DestroyInTime>()->timeToDesactive;
  // A second firing while the fire burns: it is switched on again (and simply stays on).
  k.cont->TimeAbilityActive = 0;
  k.w.push(2);
  k.w.release();
  EXPECT_EQ(k.slash->activations(), 2);
  EXPECT_TRUE(k.fire()->activeSelf());
  for (int i = 0; i < life + 2; ++i) k.w.release();
  EXPECT_FALSE(k.fire()->activeSelf()) << "the fire's own lifetime puts it out";
  // The step the cooldown ends, the blade takes its ready colour.
  while (k.cont->TimeAbilityActive > 0) k.w.release();
  EXPECT_EQ(k.cont->sp->color, k.cont->weapData->col[0]);
  // And the next firing lights it again.
  k.w.push(2);
  k.w.release();
  EXPECT_TRUE(k.fire()->activeSelf());
}

TEST_F(KatanaTest, TheSlashDrivesTheBladeAlongTheAim) {
  const Vec2 aims[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}};
  for (const Vec2 aim : aims) {
    SCOPED_TRACE(::testing::Message() << "aim " << aim.x << ", " << aim.y);
    Katana k;
    k.w.push(100, aim);
    auto* body = k.w.weapon->getComponent<platform::RigidBody>();
    const Vec2 before = body->worldCenterOfMass();
    k.w.release();
    for (int i = 0; i < 6; ++i) k.w.release();
    const Vec2 moved = body->worldCenterOfMass() - before;
    EXPECT_GT(moved.x * aim.x + moved.y * aim.y, 1.0f);
  }
}

}  // namespace
}  // namespace weapons::testing
