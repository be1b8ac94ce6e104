// The grappling hook on the real fighter: its flight along the aim, the grab by surface (30 steps
// of hold, 10 on a weapon part, none on plain ground layers or kill zones), the reel back while
// the hand is drawn, the stow within 2 m that makes the launcher ready, the miss after 60 steps,
// and lava.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/endgame.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/grappling_hook/grappin_cont.hpp"
#include "weapons/grappling_hook/grappin_shot.hpp"
#include "weapons/grappling_hook/grappling_hook_settings.hpp"
#include "weapons/grappling_hook/grappling_hook_template.hpp"

namespace weapons::testing {
namespace {

namespace s = core::settings;

// Tag, layer and kill zone are set apart from each other, so two rows can differ in one of them
// alone and show which one decides the grab.
struct Surface {
  const char* what;
  std::string_view tag;
  int layer;
  bool killZone;
};

class HookOnFighter : public WeaponOnFighter {
 public:
  // The launcher holds its power through a more general type, and the cast reaches the hook's own
  // fields. It gives null if the template wires in another kind of power, and the helpers below
  // use the result unchecked.
  HookOnFighter() : WeaponOnFighter(grapplingHookTemplate()) {
    hook = weapon->getComponent<GrappinCont>();
    shot = dynamic_cast<GrappinShot*>(hook->LaunchGrappin);
  }
  // Holds the stick out past the start lock, puts a wall `ahead` metres right of the hand, lets go.
  void fireAtWall(const Surface& surface, float ahead = 8.0f) {
    push(110);
    // The hand's position is read only after these steps, so the wall is placed from a hand that
    // has settled after the walk.
    for (int i = 0; i < 30; ++i) step({}, true);  // stand still, still armed
    const Vec2 hand = hub->mainsR[0]->position();
    platform::SceneObject* wall = arena.harness.world().createObject("Wall");
    wall->tag = std::string(surface.tag);
    wall->setLayer(surface.layer);
    // With the default 8 m the 1 m thick wall shows its near face 7.5 m from the hand. Its centre
    // lies 2 m above the hand and it is 12 m high, so it reaches from 4 m below to 8 m above,
    // which leaves room for the hook to drop or climb.
    wall->transform().setPosition({hand.x + ahead, hand.y + 2.0f, 0.0f});
    auto* body = wall->addComponent<platform::RigidBody>();
    // A static body cannot be drawn towards the fighter, so when the hook holds, it is the hand
    // that has to move.
    body->setBodyType(platform::BodyType::Static);
    wall->addComponent<platform::BoxCollider>()->setSize({1.0f, 12.0f});
    if (surface.killZone) wall->addComponent<core::endgame>()->Stop = true;
    release();
  }
  platform::Vec2 hookAt() const { return shot->rbShotGrappin->position(); }
  // All three conditions are needed: isGrab turns false at the launch and Contact is true while
  // the hook holds a surface, so neither a hook in flight nor one holding on counts as stowed.
  bool stowed() const { return shot->isGrab && !shot->Contact && !shot->colGrabShoot->enabled(); }

  GrappinCont* hook = nullptr;
  GrappinShot* shot = nullptr;
};

class GrapplingHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(GrapplingHookTest, EquipHoldsTheLauncherInTheHandWithBothHitComponentsForTheTeam) {
  HookOnFighter h;
  EXPECT_TRUE(h.hub->main1eq);
  EXPECT_FALSE(h.hub->main2eq);
  EXPECT_EQ(h.hook->fj->connectedBody(), h.hub->mainsR[0]);
  EXPECT_EQ(h.hook->Rb->constraints(), platform::Constraints::None);
  for (core::CollisionWeapon* hit : h.hook->colWeaps) EXPECT_EQ(hit->PlayerBout2.get(), h.hub);
  // The stick is held but never let go, so nothing launches and the hook must still be stowed
  // afterwards.
  h.push(50);
  EXPECT_LT(Vec2::distance(h.hook->Rb->position(), h.hub->mainsR[0]->position()), 0.3f)
      << "the joint brings the lowered launcher back to the hand";
  EXPECT_TRUE(h.stowed());
}

TEST_F(GrapplingHookTest, TheHookGrabsBySurfaceAndHoldsForItsTime) {
  // Rows pair by index with the expected table below, so a surface added here needs its entry
  // there too. The ground and untagged rows share a layer and differ in the tag, while the kill
  // zone row repeats the ground row with only the flag changed.
  const Surface cases[] = {
      {"ground", s::kTagGround, core::layers::kGround, false},
      {"second solid", s::kTagSolid2, core::layers::kGround, false},
      {"hook point", grappling_hook_settings::kTagHookPoint, core::layers::kGround, false},
      {"ink", "", core::layers::kInk, false},
      {"weapon part", s::kTagWeaponPart, core::layers::kGround, false},
      {"untagged ground layer", "", core::layers::kGround, false},
      {"kill zone", s::kTagGround, core::layers::kGround, true},
  };
  struct Expect {
    bool grabs;
    int hold;
  };
  const Expect expected[] = {{true, 30}, {true, 30}, {true, 30}, {true, 30}, {true, 10}, {false, 0}, {false, 0}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    // A new fighter and arena for each surface keep the previous wall and a spent hook out of the
    // next case.
    HookOnFighter h;
    h.fireAtWall(cases[i]);
    ASSERT_FALSE(h.shot->isGrab) << "launched";
    EXPECT_GT(h.shot->rbShotGrappin->velocity().x, 20.0f) << "along the aim";
    // Until it holds on or comes off the wall (later it may fall onto the arena's ground and hold).
    int steps = 0;
    // The loop ends on a grab, on a hook that has stopped or bounced back, or after 40 steps. For
    // a surface that must not hold, ending before 40 is the proof that the hook met the wall at
    // all.
    while (!h.shot->Contact && steps < 40 && h.shot->rbShotGrappin->velocity().x > 0.0f) {
      h.release();
      ++steps;
    }
    EXPECT_EQ(h.shot->Contact, expected[i].grabs);
    if (!expected[i].grabs) {
      EXPECT_LT(steps, 40) << "it reached the wall";
      continue;
    }
    EXPECT_EQ(h.shot->timeGrab, -2);
    EXPECT_EQ(h.shot->object().layer(), core::layers::kWeapon[0]) << "back on the weapon layer";
    EXPECT_FLOAT_EQ(h.shot->rbShotGrappin->gravityScale(), 0.0f);
    // It holds for its time, then reels back.
    for (int k = 1; k < expected[i].hold; ++k) h.release();
    // A hold of 30 has run 29 steps here and a hold of 10 has run 9, so the hook must not be
    // returning yet; the next step is the one that ends the hold.
    EXPECT_FALSE(h.shot->BGrabReturn);
    h.release();
    // The stow is accepted as well, because a hook already close to the launcher may be put away
    // in the same step that ends its hold.
    EXPECT_TRUE(h.shot->BGrabReturn || h.stowed());
  }
}

TEST_F(GrapplingHookTest, AHookOnAWallDrawsTheHandThenReelsBackAndIsStowedWithinTwoMetres) {
  HookOnFighter h;
  h.fireAtWall({"ground", s::kTagGround, core::layers::kGround, false}, 10.0f);
  for (int i = 0; i < 40 && !h.shot->Contact; ++i) h.release();
  ASSERT_TRUE(h.shot->Contact);
  const float handStart = h.hub->mainsR[0]->position().x;
  // The loop below runs at most 200 steps, so a cooldown falling by one a step would still be at
  // 300 or more. Reading 0 at the end therefore shows that the stow cleared it.
  h.hook->TimeAbilityActive = 500;  // whatever the cooldown, the stow makes it ready
  int steps = 0;
  while (!h.stowed() && steps < 200) {
    h.release();
    ++steps;
  }
  ASSERT_TRUE(h.stowed());
  EXPECT_GT(steps, 30) << "it held for 30 steps first";
  EXPECT_GT(h.hub->mainsR[0]->position().x - handStart, 3.0f) << "the hand was drawn to the wall";
  EXPECT_LT(h.shot->Distance, GrappinShot::kStowWithin2);
  EXPECT_EQ(h.hook->TimeAbilityActive, 0);
  // Stowing changes the layer again: the hook was on the weapon layer while it held the wall.
  EXPECT_EQ(h.shot->object().layer(), core::layers::kPowered[0]);
  EXPECT_FALSE(h.shot->filDuGrappin->object().activeSelf()) << "the rope is put away";
  EXPECT_TRUE(h.shot->spGrabStatic->enabled());
  // Ready again: the next release launches.
  h.push(2);
  // The two steps with the stick out arm the launcher again, and letting go can launch only
  // because the cooldown is already 0.
  h.release();
  EXPECT_FALSE(h.shot->isGrab);
}

TEST_F(GrapplingHookTest, AMissIsStowedInTheSixtiethStepAndTheLauncherIsReady) {
  HookOnFighter h;
  h.push(110, {0.0f, 1.0f});  // straight up into the empty sky
  h.release();
  ASSERT_FALSE(h.shot->isGrab);
  // Sixty steps of normal countdown would leave about 940, so the 0 checked at the end can only
  // come from the stow.
  h.hook->TimeAbilityActive = 1000;
  // The release that launched the hook is not counted. This loop adds 59 steps, and the single
  // release after the checks is the sixtieth.
  for (int i = 1; i < GrappinShot::kMissSteps; ++i) h.release();
  EXPECT_FALSE(h.stowed()) << "step 59 after the launch";
  EXPECT_GT(h.hookAt().y, h.hub->tete->position().y) << "it flew up";
  h.release();
  EXPECT_TRUE(h.stowed()) << "step 60";
  EXPECT_EQ(h.hook->TimeAbilityActive, 0);
}

TEST_F(GrapplingHookTest, LavaStowsTheHookAtOnce) {
  // One row is lava by its layer and carries the ground tag, the other is lava by its tag and lies
  // on the ground layer. Either sign must be enough, and it must win over ground that would
  // otherwise be held.
  for (const Surface& lava : {Surface{"lava layer", s::kTagGround, core::layers::kLava, false},
                              Surface{"lava tag", s::kTagLavaGround, core::layers::kGround, false}}) {
    SCOPED_TRACE(lava.what);
    HookOnFighter h;
    h.fireAtWall(lava);
    h.hook->TimeAbilityActive = 1000;
    int steps = 0;
    bool held = false;
    // The limit of 40 steps lies below the 60 of a miss, so a hook that passed the lava could not
    // end this loop by being stowed as a miss.
    while (!h.stowed() && steps < 40) {
      h.release();
      // Contact is gathered after every step, because the stow clears it and a look at the end
      // alone would not show a short hold.
      held = held || h.shot->Contact;
      ++steps;
    }
    EXPECT_TRUE(h.stowed());
    EXPECT_FALSE(held) << "lava is never held";
    EXPECT_LT(steps, 20) << "on the first touch, not a miss";
    EXPECT_EQ(h.hook->TimeAbilityActive, 0);
  }
}

}  // namespace
}  // namespace weapons::testing
