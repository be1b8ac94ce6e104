#include "tools/fight_sim/fight_sim_options.hpp"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fight_sim/fight_sim_settings.hpp"
#include "weapons/weapon_table.hpp"

namespace fight_sim {

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && p == end;
}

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

bool parseWeapons(std::string_view text, Options& o) {
  const std::vector<std::string_view> numbers = splitList(text);
  if (numbers.size() > o.slots.size()) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (!parseNumber(numbers[i], o.slots[i].weapon) || o.slots[i].weapon < 0 ||
        o.slots[i].weapon > static_cast<int>(weapons::weaponTable().size()))
      return false;
  return true;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
  Options o;
  o.seed = settings::kDefaultSeed;
  o.map = settings::kDefaultMap;
  o.steps = settings::kDefaultSteps;
  o.slots[0] = {3, 0, 1};
  o.slots[1] = {3, 1, 1};
  o.slots[2] = {-1, 2, 1};
  o.slots[3] = {-1, 3, 1};
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    bool ok = false;
    if (option == settings::kSeedOption) ok = parseNumber(value, o.seed);
    else if (option == settings::kMapOption) ok = parseNumber(value, o.map) && o.map >= 0;
    else if (option == settings::kStepsOption) ok = parseNumber(value, o.steps) && o.steps > 0;
    else if (option == settings::kSlotsOption) ok = parseSlots(value, o);
    else if (option == settings::kWeaponsOption) ok = parseWeapons(value, o);
    else if (option == settings::kModeOption) ok = (o.survival = value == settings::kModeSurvival) || value == settings::kModeVersus;
    if (!ok) return std::nullopt;
  }
  return o;
}

}  // namespace fight_sim
