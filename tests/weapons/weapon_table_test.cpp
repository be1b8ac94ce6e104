// The weapon-number table: one row per number in order, the bots' profiles by number, and the
// sword standing in for a number whose weapon is not built yet (or for no weapon at all).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_settings.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/template.hpp"
#include "weapons/sword/sword_template.hpp"
#include "weapons/weapon_table.hpp"

namespace weapons {
namespace {

// The rows cover numbers 1 to 45 once each, and add numbers at or past the ends of the table (0,
// 46 and -1), which must get the profile with no flag set.
TEST(WeaponTableTest, ProfilesFollowTheBotsTableByNumber) {
  struct Group {
    WeaponProfile profile;
    std::vector<int> numbers;
  };
  const Group groups[] = {
      {{true, false, false}, {4, 8, 15, 16, 20, 21, 23, 25, 26, 28, 30, 32, 34, 35, 36, 38, 39, 40}},
      {{true, false, true}, {3, 5, 7, 9, 12, 29, 31}},
      {{false, true, false}, {2, 10, 17, 18, 22, 24, 27, 33}},
      {{false, true, true}, {1, 6, 11, 13, 14, 19, 37}},
      {{false, false, false}, {0, 41, 42, 43, 44, 45, 46, -1}},
  };
  // Counts the numbers from 1 to 45 that the rows list, leaving out 0, 46 and -1. Without the
  // total, a number dropped from a row would simply go untested.
  int listed = 0;
  for (const Group& g : groups)
    for (int n : g.numbers) {
      EXPECT_EQ(weaponProfile(n), g.profile) << "weapon " << n;
      if (n >= 1 && n <= 45) ++listed;
    }
  EXPECT_EQ(listed, 45);
  ASSERT_EQ(weaponTable().size(), static_cast<size_t>(core::settings::kWeaponNumberMax));
  std::set<std::string_view> names;
  for (size_t i = 0; i < weaponTable().size(); ++i) {
    const WeaponEntry& e = weaponTable()[i];
    // The table starts at weapon 1, so index 0 holds number 1 and index 44 holds number 45.
    EXPECT_EQ(e.number, static_cast<int>(i) + 1);
    EXPECT_TRUE(names.insert(e.name).second) << "two weapons named " << e.name;
  }
  EXPECT_EQ(weaponEntry(1)->name, "Sword");
  EXPECT_EQ(weaponEntry(0), nullptr);
  EXPECT_EQ(weaponEntry(46), nullptr);
}

TEST(WeaponTableTest, EveryBuiltWeaponHasATemplateOfItsOwnUnderItsOwnName) {
  std::set<std::string> templateNames;
  for (const WeaponEntry& e : weaponTable()) {
    if (!e.build) continue;
    const platform::Template& t = e.build();
    // Addresses are compared, not contents: the lookup by number, a second build() and the
    // registry must all give the very same object.
    EXPECT_EQ(&weaponTemplate(e.number), &t) << e.name;
    EXPECT_EQ(&e.build(), &t) << e.name << ": registered once";
    EXPECT_TRUE(templateNames.insert(t.name).second) << e.name << " shares template name " << t.name;
    EXPECT_EQ(platform::TemplateRegistry::global().find(t.name), &t) << e.name;
  }
}

TEST(WeaponTableTest, ANumberWithoutItsOwnTemplateEquipsTheSwordWithALogLine) {
  std::vector<std::string> lines;
  platform::log::setSink([&](platform::log::Level, std::string_view m) { lines.emplace_back(m); });
  EXPECT_EQ(&weaponTemplate(1), &swordTemplate());
  EXPECT_TRUE(lines.empty());
  // These two have no table entry, so the loop below has something to check even when every weapon
  // is built.
  std::vector<int> standIns{0, 46};  // no weapon at all
  for (const WeaponEntry& e : weaponTable())
    if (!e.build) standIns.push_back(e.number);
  for (int n : standIns) {
    // Emptied for each number, so that the count of one below belongs to this lookup alone.
    lines.clear();
    EXPECT_EQ(&weaponTemplate(n), &swordTemplate()) << n;
    ASSERT_EQ(lines.size(), 1u) << n;
    EXPECT_NE(lines[0].find(std::to_string(n)), std::string::npos) << lines[0];
  }
  platform::log::setSink(nullptr);
}

}  // namespace
}  // namespace weapons
