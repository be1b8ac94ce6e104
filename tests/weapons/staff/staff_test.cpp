// The staff on the real fighter: held in both hands; its growth (69 steps of 0.01996008, the grip
// sliding, the hit values rising), the shrink and the end in step 80 whatever the duration, with
// the saved hit values, length 1 and the weapon layer back; a touch on a fighter pausing the growth
// and a touch on ground vaulting the owner.
#include <gtest/gtest.h>

#include <string>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/staff/staff_ability.hpp"
#include "weapons/staff/staff_cont.hpp"
#include "weapons/staff/staff_template.hpp"

namespace weapons::testing {
namespace {

class StaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
};

struct Staff {
  Staff() : w(staffTemplate()) {
    cont = w.weapon->getComponent<StaffCont>();
    power = w.weapon->getComponent<StaffAbility>();
    hit = cont->colWeap;
    w.push(5);
    damage = hit->DAMAGE;
    head = hit->chocpowerTete;
    member = hit->chocpowerMember;
  }
  float lengthScale() const { return w.weapon->transform().localScale().x; }
  // A touch of the staff by an object with `tag` at `point`, as the physics delivers it.
  void touch(const std::string& tag, Vec2 point) {
    if (!other) {
      platform::SceneObject* o = w.arena.harness.world().createObject("Other");
      otherBox = o->addComponent<platform::BoxCollider>();
    }
    otherBox->object().tag = tag;
    platform::Contact c;
    c.other = otherBox;
    c.point = point;
    power->onContactStay(c);
    other = true;
  }
  WeaponOnFighter w;
  StaffCont* cont = nullptr;
  StaffAbility* power = nullptr;
  core::CollisionWeapon* hit = nullptr;
  float damage = 0.0f, head = 0.0f, member = 0.0f;
  bool other = false;
  platform::BoxCollider* otherBox = nullptr;
};

TEST_F(StaffTest, BothHandsHoldItAndItShowsReadyFromTheStart) {
  Staff s;
  EXPECT_TRUE(s.w.hub->main1eq);
  EXPECT_TRUE(s.w.hub->main2eq);
  EXPECT_EQ(s.cont->hj1->connectedBody(), s.w.hub->mainsR[0]);
  EXPECT_EQ(s.cont->hj2->connectedBody(), s.w.hub->mainsR[1]);
  EXPECT_EQ(s.cont->main2.get(), s.w.hub->mainsR[1]);
  EXPECT_EQ(s.cont->sp->color, s.cont->weapData->readyColour(0, {}));
  EXPECT_EQ(platform::log::errorCount(), 0);
}

class StaffDurations : public StaffTest, public ::testing::WithParamInterface<int> {};

TEST_P(StaffDurations, TheStaffGrowsForSixtyNineStepsShrinksAndEndsInStepEighty) {
  const int duration = GetParam();
  Staff s;
  s.w.hub->dirPower = {1.0f, 0.0f};
  s.power->activated(duration, s.w.hub, 0, 0);
  EXPECT_EQ(s.w.weapon->layer(), core::layers::kPowered[0]);
  EXPECT_EQ(s.power->rbStaff->constraints(), platform::Constraints::FreezeRotation);
  for (int k = 1; k <= StaffAbility::kGrowSteps; ++k) {
    s.power->impact = s.power->impactsol = false;  // no touches here: the growth's own arithmetic
    s.w.step({}, false);
  }
  // 69 growth steps: the length, the grip's slide (sum of 0.1 k / 700 for k 0 to 68), the gains.
  EXPECT_NEAR(s.lengthScale(), 1.0f + 69.0f * 0.01996008f, 1e-4f);
  EXPECT_NEAR(s.cont->hj1->anchor().x, -0.1f * (68.0f * 69.0f / 2.0f) / 700.0f, 1e-4f);
  EXPECT_NEAR(s.hit->DAMAGE, s.damage + 69.0f * 0.0003f, 1e-5f);
  EXPECT_NEAR(s.hit->chocpowerTete, s.head + 69.0f * 0.5f, 1e-3f);
  EXPECT_NEAR(s.hit->chocpowerMember, s.member + 69.0f * 0.3f, 1e-3f);
  // Step 70: a fifth of the way back.
  s.w.step({}, false);
  EXPECT_NEAR(s.lengthScale(), 1.0f + 69.0f * 0.01996008f * 0.8f, 1e-4f);
  for (int k = 71; k < StaffAbility::kEndStep; ++k) s.w.step({}, false);
  EXPECT_TRUE(s.power->enabled());
  EXPECT_GT(s.lengthScale(), 1.0f);
  s.hit->DAMAGE = 5.0f;  // changed by someone else meanwhile
  s.w.step({}, false);   // step 80
  EXPECT_FALSE(s.power->enabled());
  EXPECT_EQ(s.lengthScale(), 1.0f);
  EXPECT_EQ(s.cont->hj1->anchor(), Vec2{});
  EXPECT_EQ(s.power->rbStaff->constraints(), platform::Constraints::None);
  EXPECT_EQ(s.w.weapon->layer(), core::layers::kWeapon[0]);
  EXPECT_EQ(s.hit->DAMAGE, s.damage);
  EXPECT_EQ(s.hit->chocpowerTete, s.head);
  EXPECT_EQ(s.hit->chocpowerMember, s.member);
}

INSTANTIATE_TEST_SUITE_P(AnyDuration, StaffDurations, ::testing::Values(80, 20, 300));

TEST_F(StaffTest, AReleaseFiresTheGrowthAndItComesBackAfterTheCooldown) {
  Staff s;
  s.w.push(100);
  s.w.release();
  ASSERT_TRUE(s.power->enabled());
  EXPECT_EQ(s.cont->sp->color, StaffCont::kCooldownTint);
  for (int i = 0; i < 80; ++i) s.w.step({}, false);
  EXPECT_FALSE(s.power->enabled());
  EXPECT_EQ(s.lengthScale(), 1.0f);
  EXPECT_EQ(s.hit->DAMAGE, s.damage);
}

TEST_F(StaffTest, AfterThePowerTheLengthScaleIsOneWhateverItWasAtFiring) {
  Staff s;
  platform::Transform& t = s.w.weapon->transform();
  t.setLocalScale({1.3f, 1.0f, 1.0f});
  s.power->activated(80, s.w.hub, 0, 0);
  for (int i = 0; i < 79; ++i) s.w.step({}, false);
  EXPECT_GT(s.lengthScale(), 1.3f);  // shrinking towards the length it had at firing
  s.w.step({}, false);
  EXPECT_EQ(s.lengthScale(), 1.0f);
}

TEST_F(StaffTest, AStaffTouchingAnEnemyThroughoutKeepsItsLengthAndDamage) {
  Staff s;
  s.power->activated(80, s.w.hub, 0, 0);
  for (int k = 1; k <= 40; ++k) {
    s.touch(std::string(core::settings::kTagMember), s.w.weapon->transform().position().xy());
    s.w.step({}, false);
  }
  EXPECT_EQ(s.lengthScale(), 1.0f);
  EXPECT_EQ(s.hit->DAMAGE, s.damage);
  // Untouched, it grows again once the pause (0.15 s) has run out.
  for (int k = 0; k < 12; ++k) s.w.step({}, false);
  EXPECT_GT(s.lengthScale(), 1.0f);
}

TEST_F(StaffTest, ATouchOnGroundVaultsTheOwnerAwayAndPausesThatStep) {
  Staff s;
  s.power->activated(80, s.w.hub, 0, 0);
  s.w.step({}, false);
  const float grown = s.lengthScale();
  const float torso = s.w.hub->rb2->position().y;
  const Vec2 staffAt = s.w.weapon->transform().position().xy();
  for (int k = 0; k < 5; ++k) {
    s.touch(std::string(core::settings::kTagGround), staffAt - Vec2{0.0f, 2.0f});  // ground below the staff
    s.w.step({}, false);
  }
  EXPECT_EQ(s.lengthScale(), grown);
  EXPECT_GT(s.w.hub->rb2->position().y, torso + 0.5f);  // 5 moves of 12 m/s x 0.02 s upwards
  // A touch on an object that is neither ground nor fighter changes nothing.
  s.touch("Untagged", staffAt);
  s.w.step({}, false);
  EXPECT_GT(s.lengthScale(), grown);
}

}  // namespace
}  // namespace weapons::testing
