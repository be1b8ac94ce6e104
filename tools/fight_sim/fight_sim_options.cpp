/*
 * Turns the command line into an Options value, and derives the options of a table's single fights
 * from it. Parsing starts from the defaults, lets each option overwrite its part, and settles what
 * depends on the mode (weapon list, step limit, number of seeds) only after the last argument. The
 * list parsers share one splitter and one strict number reader, and write straight into the
 * Options they are given. A failed parser may leave that value half written, which does no harm
 * because parseOptions then returns nothing.
 */
#include "tools/fight_sim/fight_sim_options.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "tools/fight_sim/fight_sim_settings.hpp"
#include "weapons/weapon_table.hpp"

namespace fight_sim {

namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "12x", "+12", "
// 12" and an empty text fail.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && p == end;
}

// Keeps empty parts, so "1,,2" gives three parts and an empty text gives one. The number and name
// parsers then refuse the empty part, which is how stray commas are caught.
std::vector<std::string_view> splitList(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Rewrites the type and team of every slot, but not its weapon. For "3,1:0" slot 0 gets type 3 and
// its own index as team 0, slot 1 gets type 1 and team 0, and slots 2 and 3 become absent.
bool parseSlots(std::string_view text, Options& o) {
  const std::vector<std::string_view> codes = splitList(text);
  if (codes.size() > o.slots.size()) return false;
  for (std::size_t i = 0; i < o.slots.size(); ++i) {
    SlotSetup& slot = o.slots[i];
    slot.type = -1;
    slot.team = static_cast<int>(i);
    if (i >= codes.size()) continue;
    std::string_view code = codes[i];
    const std::size_t colon = code.find(':');
    if (!parseNumber(code.substr(0, colon), slot.type) || slot.type < -1 || slot.type > 3) return false;
    if (colon != std::string_view::npos && (!parseNumber(code.substr(colon + 1), slot.team) || slot.team < 0 || slot.team > 3))
      return false;
  }
  return true;
}

// Slots beyond the end of the list keep the weapon they had; 0 is allowed here and stands for a
// random one.
bool parseWeapons(std::string_view text, Options& o) {
  const std::vector<std::string_view> numbers = splitList(text);
  if (numbers.size() > o.slots.size()) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (!parseNumber(numbers[i], o.slots[i].weapon) || o.slots[i].weapon < 0 ||
        o.slots[i].weapon > static_cast<int>(weapons::weaponTable().size()))
      return false;
  return true;
}

// The balance report's weapons: "all" (every row of the weapon table) or distinct numbers of rows.
bool parseBalanceWeapons(std::string_view text, Options& o) {
  const int count = static_cast<int>(weapons::weaponTable().size());
  std::vector<int>& list = o.balance.weapons;
  list.clear();
  if (text == settings::kAllWeapons) {
    for (int w = 1; w <= count; ++w) list.push_back(w);
    return true;
  }
  for (std::string_view number : splitList(text)) {
    int w = 0;
    // Unlike a slot's weapon, 0 is refused, since each number must name a table row. A repeated
    // number is refused too, as it would pair a weapon with itself.
    if (!parseNumber(number, w) || w < 1 || w > count || std::find(list.begin(), list.end(), w) != list.end())
      return false;
    list.push_back(w);
  }
  return list.size() >= 2;
}

bool parseMatchups(std::string_view text, Options& o) {
  o.table.matchups.clear();
  for (std::string_view name : splitList(text)) {
    if (name == settings::kMatchupIdle) o.table.matchups.push_back(Matchup::IdleHuman);
    else if (name == settings::kMatchupLevel2Vs0) o.table.matchups.push_back(Matchup::Level2Vs0);
    else if (name == settings::kMatchupLevel2Vs2) o.table.matchups.push_back(Matchup::Level2Vs2);
    else return false;
  }
  return !o.table.matchups.empty();
}

bool parseMaps(std::string_view text, Options& o) {
  o.table.maps.clear();
  if (text == settings::kAllMaps) {
    // Numbers 0 to 41 without 21 make 41 maps. The random map is left out here, though an explicit
    // list may name it.
    for (int m = 0; m <= settings::kLastBuiltInMap; ++m)
      if (m != settings::kRandomMap) o.table.maps.push_back(m);
    return true;
  }
  for (std::string_view number : splitList(text)) {
    int m = 0;
    if (!parseNumber(number, m) || m < 0) return false;
    o.table.maps.push_back(m);
  }
  return true;
}

}  // namespace

Options fightOf(const Options& base, Matchup matchup, int map, int seed) {
  Options o = base;
  // Clears the match-ups, so that the copy describes a single fight and not another table.
  o.table = {};
  o.map = map;
  o.seed = static_cast<std::uint64_t>(seed);
  o.survival = false;
  int first = 3, second = 3;  // slot types
  if (matchup == Matchup::IdleHuman) first = 0, second = 1;
  else if (matchup == Matchup::Level2Vs0) first = 3, second = 1;
  // Only the types change sides; teams and weapons stay with their slots. For level 2 against
  // level 0, seed 1 puts type 3 in slot 0 and type 1 in slot 1, and seed 2 the reverse, so the
  // seed's parity tells which team is which.
  if (seed % 2 == 0) std::swap(first, second);
  o.slots[0] = {first, 0, base.slots[0].weapon};
  o.slots[1] = {second, 1, base.slots[1].weapon};
  o.slots[2] = {-1, 2, base.slots[2].weapon};
  o.slots[3] = {-1, 3, base.slots[3].weapon};
  return o;
}

std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  o.seed = settings::kDefaultSeed;
  o.map = settings::kDefaultMap;
  o.steps = settings::kDefaultSteps;
  o.slots[0] = {3, 0, 1};
  o.slots[1] = {3, 1, 1};
  o.slots[2] = {-1, 2, 1};
  o.slots[3] = {-1, 3, 1};
  bool stepsGiven = false, seedsGiven = false;
  std::optional<std::string_view> weaponList;  // read once the mode is known
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == settings::kBalanceOption) {
      o.balance.on = true;
      continue;
    }
    // Remembered separately because the default depends on the mode: an explicit --steps 30000
    // equals the initial value and could not be told from no option at all.
    stepsGiven = stepsGiven || option == settings::kStepsOption;
    seedsGiven = seedsGiven || option == settings::kSeedsOption;
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    // Stays false when no option name below matches, so an unknown option is rejected like a bad
    // value.
    bool ok = false;
    if (option == settings::kSeedOption) ok = parseNumber(value, o.seed);
    else if (option == settings::kMapOption) ok = parseNumber(value, o.map) && o.map >= 0;
    else if (option == settings::kStepsOption) ok = parseNumber(value, o.steps) && o.steps > 0;
    else if (option == settings::kSlotsOption) ok = parseSlots(value, o);
    else if (option == settings::kWeaponsOption) ok = (weaponList = value).has_value();
    else if (option == settings::kTableOption) ok = parseMatchups(value, o);
    else if (option == settings::kMapsOption) ok = parseMaps(value, o);
    else if (option == settings::kSeedsOption) ok = parseNumber(value, o.table.seeds) && o.table.seeds > 0;
    else if (option == settings::kJobsOption)
      ok = parseNumber(value, o.table.jobs) && o.table.jobs >= 1 && o.table.jobs <= settings::kMostJobs;
    else if (option == settings::kModeOption) ok = (o.survival = value == settings::kModeSurvival) || value == settings::kModeVersus;
    if (!ok) return std::nullopt;
  }
  // Done before the balance branch returns, because both reports take their maps from this list.
  if (o.table.maps.empty()) parseMaps(settings::kAllMaps, o);
  if (o.balance.on) {
    // A balance report is neither a table of match-ups nor a survival run.
    if (!o.table.matchups.empty() || o.survival) return std::nullopt;
    // The same option means rows to compare here but weapons per slot below, and --balance may
    // follow --weapons, hence the delayed reading.
    if (!parseBalanceWeapons(weaponList.value_or(settings::kAllWeapons), o)) return std::nullopt;
    if (!stepsGiven) o.steps = settings::kBalanceSteps;
    if (!seedsGiven) o.table.seeds = settings::kBalanceSeeds;
    return o;
  }
  if (weaponList && !parseWeapons(*weaponList, o)) return std::nullopt;
  // Only a table gets the shorter limit, and an explicit --steps wins over it; a single fight
  // keeps 30000.
  if (!o.table.matchups.empty() && !stepsGiven) o.steps = settings::kTableSteps;
  return o;
}

}  // namespace fight_sim
