// The balance report's command line: its weapons, its defaults and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/fight_sim/fight_sim_options.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"
#include "weapons/weapon_table.hpp"

namespace fight_sim {
namespace {

std::optional<Options> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "fight_sim");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data());
}

std::vector<int> everyWeapon() {
  std::vector<int> all;
  for (const weapons::WeaponEntry& e : weapons::weaponTable()) all.push_back(e.number);
  return all;
}

TEST(BalanceOptionsTest, TakesEveryWeaponOrAListAndItsOwnDefaults) {
  const auto plain = parse({"--balance"});
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->balance.on);
  EXPECT_EQ(plain->balance.weapons, everyWeapon());
  EXPECT_EQ(plain->balance.weapons.size(), 45u);
  EXPECT_EQ(plain->table.seeds, settings::kBalanceSeeds);
  EXPECT_EQ(plain->steps, settings::kBalanceSteps);
  EXPECT_EQ(plain->table.maps.size(), 41u);  // every built-in map but the random one
  EXPECT_TRUE(plain->table.matchups.empty());

  const auto all = parse({"--balance", "--weapons", "all"});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->balance.weapons, everyWeapon());

  // The weapon list may come before the flag, and may hold more weapons than there are slots.
  const auto list = parse({"--weapons", "9,3,45,12,7", "--balance"});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->balance.weapons, (std::vector<int>{9, 3, 45, 12, 7}));

  const auto given = parse({"--balance", "--seeds", "3", "--steps", "500", "--jobs", "2", "--maps", "4,5"});
  ASSERT_TRUE(given);
  EXPECT_EQ(given->table.seeds, 3);
  EXPECT_EQ(given->steps, 500);
  EXPECT_EQ(given->table.jobs, 2);
  EXPECT_EQ(given->table.maps, (std::vector<int>{4, 5}));

  // Without the flag the weapons are still one per slot.
  const auto fight = parse({"--weapons", "2,3"});
  ASSERT_TRUE(fight);
  EXPECT_FALSE(fight->balance.on);
  EXPECT_EQ(fight->slots[0].weapon, 2);
  EXPECT_EQ(fight->slots[1].weapon, 3);
  EXPECT_EQ(fight->steps, settings::kDefaultSteps);
}

TEST(BalanceOptionsTest, RefusesListsThatAreNoPairsAndOtherModes) {
  const std::string beyond = std::to_string(weapons::weaponTable().size() + 1);
  const std::vector<std::vector<std::string>> refused = {
      {"--balance", "--weapons", "1"},          // no pair
      {"--balance", "--weapons", "0,5"},        // 0 is the random weapon, no row
      {"--balance", "--weapons", "1," + beyond},
      {"--balance", "--weapons", "3,3"},        // the same weapon twice
      {"--balance", "--weapons", "1,,2"},
      {"--balance", "--weapons", "1,2x"},
      {"--balance", "--table", "l2l2"},
      {"--balance", "--mode", "survival"},
      {"--weapons", "all"},                     // only the report fights every weapon
      {"--weapons", "1,2,3,4,5"},               // more weapons than slots
      {"--balance", "--seeds", "0"},
  };
  for (const auto& args : refused) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    EXPECT_FALSE(parse(args)) << line;
  }
  EXPECT_TRUE(parse({"--balance", "--mode", "versus"}));
}

}  // namespace
}  // namespace fight_sim
