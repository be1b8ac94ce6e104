// The hammer on the real fighter: the swing assist's angle, the spin's launch, body lock, turning
// force and effect, and the drag of a fighter the spinning head touches (body part, carried weapon,
// flying part, a fighter gone before the drag).
#include <gtest/gtest.h>

#include <cmath>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/hammer/hammer_cont.hpp"
#include "weapons/hammer/hammer_rotation.hpp"
#include "weapons/hammer/hammer_template.hpp"
#include "weapons/sword/sword_template.hpp"

namespace weapons::testing {
namespace {

// Puts a hammer on a simulated fighter through the Hammer helper, feeds it stick input step by
// step and compares the physics state before and after. HammerCont holds the swing assist and the
// record of a strike, while HammerRotation is the spin that a release starts. A drag takes two
// stages: onContactBegin notes what was struck while the spin runs, and a following step moves it
// and clears the note. A drag test therefore starts the spin first, then reports the contact, then
// steps.
class HammerTest : public ::testing::Test {
 protected:
  // The log counts start at zero for each test, so a later errorCount of 0 speaks for that test
  // alone.
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Hammer {
  Hammer() : w(hammerTemplate()) {
    cont = w.weapon->getComponent<HammerCont>();
    spin = w.weapon->getComponent<HammerRotation>();
  }
  // Points from the handle's body to the weapon's own position and keeps its real length; callers
  // that need a direction must normalise it.
  Vec2 hammerAxis() const {
    return w.weapon->transform().position().xy() - cont->rbManche->object().transform().position().xy();
  }
  // Lets go after the start lock: the spin starts in this step.
  void spinNow(Vec2 aim) {
    w.push(100, aim);
    w.release();
  }
  WeaponOnFighter w;
  HammerCont* cont = nullptr;
  HammerRotation* spin = nullptr;
};

// Rotates v counterclockwise and scales the result to length 1, so v must not be zero. For example
// {0, -2} turned by 90 degrees gives {2, 0}, then {1, 0}.
Vec2 turned(Vec2 v, float degrees) {
  const float r = degrees * platform::kDegToRad, c = std::cos(r), s = std::sin(r);
  return Vec2{v.x * c - v.y * s, v.x * s + v.y * c} * (1.0f / v.length());
}

TEST_F(HammerTest, TheSwingAssistMeasuresTheAngleToTheStickAndPullsHarderTheFurtherOff) {
  Hammer h;
  h.w.push(30, {0.0f, -1.0f});
  ASSERT_LT(std::fabs(h.cont->compense), 30.0f) << "hanging down along a downward stick";
  float speedGain[3] = {};
  int i = 0;
  // Each angle gets a new hammer brought to the same hanging pose, so the speed gains differ only
  // by the angle.
  for (const float off : {0.0f, 90.0f, 180.0f}) {
    SCOPED_TRACE(off);
    Hammer k;
    k.w.push(30, {0.0f, -1.0f});
    // Taken from the axis the hammer has right now, so the angle is exact before the step and may
    // drift by up to a degree during it.
    const Vec2 stick = turned(k.hammerAxis(), off);
    const Vec2 before = k.cont->Rb->velocity();
    k.w.step(stick, true);
    EXPECT_NEAR(k.cont->compense, off, 1.0f);
    // Only the part of the speed change along the stick counts; sideways motion drops out of the
    // dot product.
    speedGain[i++] = Vec2::dot(k.cont->Rb->velocity() - before, stick);
  }
  EXPECT_LT(speedGain[0], speedGain[1]);
  EXPECT_LT(speedGain[1], speedGain[2]);
  // The same hammer with a centred stick: no angle.
  h.w.release();
  EXPECT_EQ(h.cont->compense, 0.0f);
}

TEST_F(HammerTest, TheSpinLaunchesFromTheGroundLocksTheBodyAndEndsClean) {
  struct Case {
    Vec2 aim;
    bool airborneRising;
    bool launched;
    bool turns;  // a turning force on the head
  };
  // An upward aim from the ground makes no claim about turning, as the peak is checked only where
  // turns is true.
  for (const Case c : {Case{{1.0f, 0.0f}, false, true, true}, Case{{0.0f, 1.0f}, false, true, false},
                       Case{{-1.0f, 0.0f}, true, false, true}}) {
    // Gives each case its own number in a failure message: 10, 1 and -10.
    SCOPED_TRACE(c.aim.x * 10 + c.aim.y);
    Hammer h;
    // Walked right, the aim taken in the last step (an upward stick held long would jump).
    h.w.push(99);
    h.w.push(1, c.aim);
    platform::RigidBody* pelvis = h.w.hub->AvanceCorps;
    if (c.airborneRising) {
      // Rising, with the ground timer run out.
      for (platform::RigidBody* body : h.w.hub->object().getComponentsInChildren<platform::RigidBody>())
        body->setVelocity({0.0f, 3.0f});
      h.w.hub->ColTime = 0;
      h.w.hub->DirectionHaut = 0.0f;
    }
    // The fighter's whole momentum: the pelvis shares the impulse with the rest at once.
    auto momentum = [&h] {
      Vec2 p{};
      for (platform::RigidBody* body : h.w.hub->object().getComponentsInChildren<platform::RigidBody>())
        p = p + body->velocity() * body->mass();
      return p;
    };
    const Vec2 before = momentum();
    h.w.release();
    ASSERT_TRUE(h.spin->enabled());
    const Vec2 launch = momentum() - before;
    if (c.launched) {
      ASSERT_EQ(h.w.hub->DirectionHaut, 1.0f) << "on the ground";
      // With the 100 N s of the message, at least 50 must arrive along the aim, while the airborne
      // case must stay below 25 in any direction.
      EXPECT_GT(Vec2::dot(launch, c.aim), HammerRotation::kLaunch * 0.5f) << "of 100 N s";
    } else {
      EXPECT_LT(launch.length(), HammerRotation::kLaunch * 0.25f) << "gravity alone";
    }
    EXPECT_EQ(pelvis->constraints(), platform::Constraints::FreezeRotation);
    EXPECT_EQ(h.w.hub->rb2->constraints(), platform::Constraints::FreezeRotation);
    ASSERT_TRUE(h.spin->Flow);
    EXPECT_TRUE(h.spin->Flow->activeSelf());
    float turning = 0.0f;
    // The release that started the spin was its first step, hence the start at 1. For a duration
    // of 10 that makes 1 + 9 steps, and the release after the loop is the one that must find the
    // spin over.
    for (int i = 1; i < h.w.base->weapData->duration(0); ++i) {
      h.w.release();
      // 20 each step; the hub's own step may have divided it once since.
      EXPECT_GE(h.w.hub->stunBras, 20.0f / 1.4f - 1e-4f);
      // Keeps the peak over the whole spin, relative to the handle or absolute, and ignores the
      // direction of turning.
      turning = std::max(turning, std::fabs(h.cont->Rb->angularVelocity() - h.cont->rbManche->angularVelocity()));
      turning = std::max(turning, std::fabs(h.cont->Rb->angularVelocity()));
    }
    if (c.turns) {
      EXPECT_GT(turning, 300.0f);
    }
    h.w.release();
    EXPECT_FALSE(h.spin->enabled());
    EXPECT_FALSE(h.spin->Flow->activeSelf());
    EXPECT_EQ(pelvis->constraints(), platform::Constraints::None);
    EXPECT_EQ(h.w.hub->rb2->constraints(), platform::Constraints::None);
  }
}

TEST_F(HammerTest, TheSpinningHeadDragsWhatItStrikes) {
  struct Case {
    const char* what;
    bool weaponPart;
    bool flying;
    bool spinning;
    bool dragged;
  };
  for (const Case c : {Case{"body part", false, false, true, true}, Case{"carried weapon", true, false, true, true},
                       Case{"flying part", true, true, true, false}, Case{"no spin", false, false, false, false}}) {
    SCOPED_TRACE(c.what);
    Hammer h;
    core::PlayerDirection* enemy = h.w.arena.spawnFighter(2.5f, 1);
    platform::SceneObject* touched = &enemy->mainsR[0]->object();
    if (c.weaponPart) {
      touched = h.w.arena.harness.world().instantiateUnder(swordTemplate(), &enemy->object());
      touched->getComponentInChildren<core::WEAPON_CLASS>(true)->InitWeapon(enemy->mainsR[0], 0, enemy, 1, 0);
      if (c.flying) touched->addComponent<core::teleportable>();
    }
    if (c.spinning) h.spinNow({1.0f, 0.0f});
    // The contact is built by hand and passed in directly, so the case doesn't depend on the head
    // really reaching the enemy.
    platform::Contact contact;
    contact.other = touched->getComponent<platform::Collider>();
    ASSERT_NE(contact.other, nullptr);
    h.cont->onContactBegin(contact);
    EXPECT_EQ(h.cont->frappe, c.dragged);
    // The strike's details are read only when a strike was recorded.
    if (!c.dragged) continue;
    EXPECT_EQ(h.cont->type, !c.weaponPart);
    platform::RigidBody* struck = h.cont->corpAutre->corps;
    const Vec2 p = struck->position();
    const Vec2 b = (p - h.w.hub->AvanceCorps->position()) * (1.0f / (p - h.w.hub->AvanceCorps->position()).length());
    const Vec2 hAxis = h.hammerAxis();
    const Vec2 m = h.cont->veloce * (1.0f / h.cont->veloce.length());
    // Must be worked out before the next step, which moves the struck body. If b, hAxis and m were
    // all {1, 0}, a body part would be sent 2.7 to the right and a carried weapon 5.5, mostly
    // along the head's motion.
    const Vec2 expected = c.weaponPart ? p + b * 0.5f + hAxis * 0.5f + m * 4.5f : p + (b + hAxis + m) * 0.9f;
    h.w.release();
    EXPECT_FALSE(h.cont->frappe);
    // A position move of one body of a jointed fighter: the rest of it holds it back a little.
    const Vec2 wanted = expected - p, moved = struck->position() - p;
    // The move must cover over a quarter of the wanted distance, measured along the wanted
    // direction.
    EXPECT_GT(Vec2::dot(moved, wanted), 0.25f * wanted.sqrLength()) << "moved " << moved.length() << " of "
                                                                    << wanted.length();
    // A cosine above 0.8 keeps the move within about 37 degrees of the wanted direction.
    EXPECT_GT(Vec2::dot(moved, wanted), 0.8f * moved.length() * wanted.length()) << "the wrong way";
  }
}

TEST_F(HammerTest, AFighterGoneBeforeTheDragIsLeftAlone) {
  Hammer h;
  core::PlayerDirection* enemy = h.w.arena.spawnFighter(2.5f, 1);
  h.spinNow({1.0f, 0.0f});
  platform::Contact contact;
  contact.other = enemy->mainsR[0]->object().getComponent<platform::Collider>();
  h.cont->onContactBegin(contact);
  ASSERT_TRUE(h.cont->frappe);
  // The fighter goes between the recorded strike and the step that would drag it, so the hammer
  // has to cope with a struck body that no longer exists.
  h.w.arena.harness.world().destroy(&enemy->object());
  h.w.release();
  h.w.release();
  EXPECT_FALSE(h.cont->frappe);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
}  // namespace weapons::testing
