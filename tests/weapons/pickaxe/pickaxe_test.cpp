// The pickaxe on the real fighter: the ready power drawn from all three at the start and at each
// cooldown's end (repeats allowed), its indicator above the owner's head (kept through the
// cooldown), the ready sprite and mark, the release firing the ready power, the head hung 2.5 m
// below the hand, and its strong impact push.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/pickaxe/pickaxe_cont.hpp"
#include "weapons/pickaxe/pickaxe_template.hpp"
#include "weapons/shared/suiveur.hpp"

namespace weapons::testing {
namespace {

class PickaxeTest : public ::testing::Test {
 protected:
  // Error counts are zeroed before each test, so an errorCount() check sees only what its own test
  // logged.
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

// Follows the order of c.indic, so entry i belongs to power i and the result compares directly
// with only(i).
std::vector<bool> shownIndicators(const PickaxeCont& c) {
  std::vector<bool> shown;
  for (const platform::SceneObject* o : c.indic) shown.push_back(o->activeSelf());
  return shown;
}

// Gives the expected picture with one indicator lit: only(1) is {false, true, false}. The index is
// not checked, so i must be 0 to 2.
std::vector<bool> only(int i) {
  std::vector<bool> v(3, false);
  v[static_cast<size_t>(i)] = true;
  return v;
}

TEST_F(PickaxeTest, TheIndicatorsShowTheReadyPowerWhichTheReleaseFiresAndEachCooldownDrawsAgain) {
  // A fixed seed makes the draws repeatable. The two closing checks, all three powers seen and one
  // repeat, depend on the drawn sequence, so another seed or fewer shots could fail them with the
  // weapon unchanged.
  platform::random().setSeed(3);
  WeaponOnFighter w(pickaxeTemplate());
  auto* cont = w.weapon->getComponent<PickaxeCont>();
  w.step({}, false);
  // Waits until a power is ready, because the loop's first act is to require AbilityActive between
  // 0 and 2.
  for (int i = 0; i < 100; ++i) w.release();
  std::set<int> seen;
  bool repeat = false;
  // -1 matches no power, so the first comparison cannot count as a repeat. The power ready at the
  // start is never stored: 14 shots record 14 later draws and compare 13 neighbouring pairs.
  int last = -1;
  for (int shot = 0; shot < 14; ++shot) {
    const int ready = cont->AbilityActive;
    // These two stop the test on failure, because ready is used as an index in only() just below.
    ASSERT_GE(ready, 0);
    ASSERT_LE(ready, 2);
    EXPECT_EQ(shownIndicators(*cont), only(ready));
    EXPECT_EQ(cont->sps[0]->color, PickaxeCont::kReadyWhite);
    EXPECT_TRUE(cont->sps[1]->object().activeSelf()) << "the ready mark";
    // Activation counters keep growing from shot to shot, so each is noted here and only its
    // increase is checked. With power 2 ready the increases must be 0, 0, 1.
    std::vector<int> before;
    for (core::ABILITY_CLASS* p : cont->Abilities) before.push_back(p->activations());
    w.push(2, {-1.0f, 0.3f});
    w.release();
    for (size_t p = 0; p < 3; ++p)
      EXPECT_EQ(cont->Abilities[p]->activations() - before[p], static_cast<int>(p) == ready ? 1 : 0) << "power " << p;
    EXPECT_EQ(cont->sps[0]->color, cont->weapData->col[0]);
    EXPECT_FALSE(cont->sps[1]->object().activeSelf());
    while (cont->TimeAbilityActive > 1) w.release();
    // The wait above stops with the counter at 1 or less, so this looks at the last moment of the
    // cooldown, when the old indicator must still show and the ready mark must still be off. The
    // next release ends the cooldown and draws again.
    EXPECT_EQ(shownIndicators(*cont), only(ready)) << "the fired power's indicator stays through the cooldown";
    EXPECT_FALSE(cont->sps[1]->object().activeSelf());
    w.release();
    // Must compare before last is overwritten, or every draw would look like a repeat.
    if (cont->AbilityActive == last) repeat = true;
    last = cont->AbilityActive;
    seen.insert(last);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(repeat) << "the same power can come twice in a row";
  EXPECT_EQ(platform::log::errorCount(), 0);
}

TEST_F(PickaxeTest, TheHeadHangsBelowTheHandTheIndicatorsFollowTheOwnersHeadAndTheHeadPushesHard) {
  // The 2 given here is the value expected back as teamEffect below.
  WeaponOnFighter w(pickaxeTemplate(), 2);
  auto* cont = w.weapon->getComponent<PickaxeCont>();
  const Vec2 hand = w.hub->mainsR[0]->position();
  // Measured before any push, while the head still hangs straight down, hence the tight tolerance:
  // a hand at height 3 puts the head at 0.5.
  EXPECT_NEAR(cont->Rb->position().x, hand.x, 1e-3f);
  EXPECT_NEAR(cont->Rb->position().y, hand.y - 2.5f, 1e-3f);
  EXPECT_EQ(cont->rbManche->object().layer(), w.weapon->layer());
  EXPECT_EQ(cont->colWeap2->teamEffect, 2);
  ASSERT_TRUE(cont->colWeap->impact);
  EXPECT_FLOAT_EQ(cont->colWeap->impact->forceMagnitude(), 1035.0f);
  EXPECT_FLOAT_EQ(cont->colWeap->impact->object().getComponent<platform::CircleCollider>()->radius(), 1.1f);
  EXPECT_EQ(cont->suiv->transform().parent(), nullptr) << "detached to the scene's top";
  EXPECT_EQ(cont->suiv->Joueur.get(), &w.hub->tete->object());
  // A long push moves the fighter and the 60 releases let the weapon swing back, so the checks
  // below test that the joints and the follower held through motion. Their tolerances are wider
  // than those of the starting pose.
  w.push(40, {1.0f, 0.0f});
  for (int i = 0; i < 60; ++i) w.release();
  const Vec2 above = cont->suiv->transform().position().xy() - w.hub->tete->position();
  EXPECT_LT(std::abs(above.x), 1.0f);
  EXPECT_GT(above.y, 0.5f) << "the indicators float above the owner's head";
  platform::RigidBody* handle = cont->rbManche;
  EXPECT_LT(Vec2::distance(handle->position(), w.hub->mainsR[0]->position()), 0.15f) << "grip in hand";
  // The rotation is in degrees and sin and cos need radians. (-sin a, cos a) is the handle's own
  // up direction, so the foot lies 2.5 against it: at 0 degrees straight below the grip, at 90
  // degrees, where up is (-1, 0), 2.5 to the right.
  const float a = handle->rotation() * platform::kDegToRad;
  const Vec2 foot = handle->position() - Vec2{-std::sin(a), std::cos(a)} * 2.5f;
  EXPECT_LT(Vec2::distance(cont->Rb->position(), foot), 0.1f) << "head at the handle's foot";
}

// A second pickaxe on a hand already taken is removed, and its floating sign goes with it.
TEST_F(PickaxeTest, ARefusedSecondPickaxeTakesItsSignAlong) {
  WeaponOnFighter w(pickaxeTemplate());
  platform::World& world = w.arena.harness.world();
  platform::SceneObject* second = world.instantiateUnder(pickaxeTemplate(), &w.hub->object());
  auto* cont = second->getComponent<PickaxeCont>();
  ASSERT_NE(cont->suiv, nullptr);
  // Held as a Ref and not a plain pointer, because the sign is expected to be gone when it is
  // tested; a Ref then reads as false.
  const platform::Ref<platform::SceneObject> sign = cont->suiv->object().ref();
  cont->InitWeapon(w.hub->mainsR[0], 0, w.hub, 0, 0);  // the same hand: refused
  // The refusal is given two steps to take effect before the sign is checked.
  w.push(2);
  EXPECT_FALSE(sign) << "the refused copy's sign goes with it";
}

}  // namespace
}  // namespace weapons::testing
