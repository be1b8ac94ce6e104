// Every weapon of the table whose template is built, on a real fighter: it builds and has a
// controller, it claims its limbs (a second copy on the same limbs is refused), the stick moves it,
// letting the stick go after a push switches one of its powers on, and every power fires in play.
// A number whose weapon is not built yet is skipped here (the table test covers its stand-in), so
// this keeps working as the families land.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/runtime/log.hpp"
#include "tests/weapons/weapon_on_fighter.hpp"
#include "weapons/weapon_table.hpp"

namespace weapons::testing {
namespace {

constexpr int kPastTheStartLock = WeaponCont::kStartLock + 20;  // steps of a held stick
constexpr float kSteeredReach = 0.5f;  // metres the weapon must move between a left and a right stick

class WeaponCatalogueTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override { platform::log::setQuiet(false); }
  const WeaponEntry& entry() const { return *weaponEntry(GetParam()); }
};

std::vector<int> builtNumbers() {
  std::vector<int> numbers;
  for (const WeaponEntry& e : weaponTable())
    if (e.build) numbers.push_back(e.number);
  return numbers;
}

bool anyLimbTaken(const core::PlayerDirection& hub) { return hub.main1eq || hub.main2eq || hub.pied1eq || hub.pied2eq; }

TEST_P(WeaponCatalogueTest, BuildsWithAControllerAndClaimsItsLimbs) {
  WeaponOnFighter w(entry().build());
  ASSERT_NE(w.controller, nullptr) << entry().name << ": no WEAPON_CLASS in the template";
  EXPECT_TRUE(anyLimbTaken(*w.hub)) << entry().name << " claims no limb";
  EXPECT_TRUE(w.weapon->activeSelf()) << entry().name << " is not switched on by InitWeapon";

  // A second copy on the same limbs is refused: it removes itself, the first stays.
  platform::SceneObject* second = w.arena.harness.world().instantiateUnder(entry().build(), &w.hub->object());
  const platform::Ref<platform::SceneObject> handle = second->ref();
  second->getComponentInChildren<core::WEAPON_CLASS>(true)->InitWeapon(w.hub->mainsR[0], 0, w.hub, 0, 0);
  w.push(2);
  EXPECT_FALSE(handle) << entry().name << ": a second copy on taken limbs stayed";
  EXPECT_TRUE(w.weapon->activeInHierarchy()) << entry().name;
  EXPECT_EQ(platform::log::errorCount(), 0) << entry().name;
}

TEST_P(WeaponCatalogueTest, TheStickMovesItAndAReleaseSwitchesAPowerOn) {
  WeaponOnFighter w(entry().build(), 1);
  ASSERT_NE(w.controller, nullptr) << entry().name;
  const std::vector<core::ABILITY_CLASS*> powers = w.powers();
  ASSERT_FALSE(powers.empty()) << entry().name << " has no power";

  // Steering: held right, then held left (never centred, so nothing fires yet).
  w.push(kPastTheStartLock / 2, kPushed);
  const float right = w.centre().x - w.hub->corpsR->position().x;
  w.push(kPastTheStartLock / 2, Vec2{-1.0f, 0.0f});
  const float left = w.centre().x - w.hub->corpsR->position().x;
  // Only what a hand holds follows the stick; a weapon worn on the feet has no handling.
  if (w.hub->main1eq || w.hub->main2eq) {
    EXPECT_GT(right - left, kSteeredReach) << entry().name << " does not follow the stick";
  }

  // The release after a push, past the start lock, starts a power and switches it on.
  std::vector<int> before;
  for (const core::ABILITY_CLASS* p : powers) before.push_back(p->activations());
  w.release();
  bool started = false;
  for (size_t i = 0; i < powers.size(); ++i)
    if (powers[i]->activations() > before[i]) {
      started = true;
      EXPECT_TRUE(powers[i]->switchedOnByLastStart()) << entry().name << ": power " << i << " started but stayed off";
    }
  EXPECT_TRUE(started) << entry().name << ": letting the stick go started no power";
  w.push(30);
  w.release();
  EXPECT_EQ(platform::log::errorCount(), 0) << entry().name;
}

// Every power of the weapon starts in play: pushes and releases, each after the cooldown has run
// out, until each one has fired (multi-power weapons draw their next power at random, the gun's
// auto-fire starts while the stick is held; every third release waits kPatience steps more, for a
// power that only a patient player gets). A power that never fires fails here.
TEST_P(WeaponCatalogueTest, EachOfItsPowersFiresWithinSomeReleases) {
  constexpr int kReleases = 40;
  constexpr int kLongestWait = 600;  // steps of a held stick waiting for the cooldown
  constexpr int kPatience = 200;     // steps more, every third release
  WeaponOnFighter w(entry().build(), 1);
  ASSERT_NE(w.controller, nullptr) << entry().name;
  const std::vector<core::ABILITY_CLASS*> powers = w.powers();
  auto allFired = [&powers] {
    for (const core::ABILITY_CLASS* p : powers)
      if (p->activations() == 0) return false;
    return true;
  };
  w.push(kPastTheStartLock);
  for (int i = 0; i < kReleases && !allFired(); ++i) {
    for (int wait = 0; wait < kLongestWait && w.base && w.base->TimeAbilityActive > 0; ++wait) w.push(1);
    if (i % 3 == 2) w.push(kPatience);
    w.push(2, i % 2 == 0 ? kPushed : Vec2{-1.0f, 0.3f});
    w.release();
  }
  for (size_t i = 0; i < powers.size(); ++i)
    EXPECT_GT(powers[i]->activations(), 0) << entry().name << ": power " << i << " never fired";
  EXPECT_EQ(platform::log::errorCount(), 0) << entry().name;
}

INSTANTIATE_TEST_SUITE_P(BuiltWeapons, WeaponCatalogueTest, ::testing::ValuesIn(builtNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           std::string name = std::to_string(p.param);
                           for (char c : weaponEntry(p.param)->name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace weapons::testing
