/*
 * Holds the table of built-in maps and looks maps up by number. The table is made in two passes:
 * compact rows give the values that each map has to state, then a MapInfo is made from each row
 * with the default limits, and a list of per-map changes edits those entries in place. This
 * happens once, on the first call of builtInMaps; findMapInfo searches the same table, so all
 * callers share one set of entries that stays unchanged afterwards.
 */
#include "scenes/maps/map_info.hpp"

#include <algorithm>
#include <vector>

#include "scenes/maps/map_settings.hpp"

namespace scenes::maps {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

namespace {

// Where the fight scene puts its limits: tall boxes beyond the sides of the view, a wide one high
// above (a fighter thrown that high is gone) and one below the lowest ground.
const MapLimits kDefaultLimits = {{
    {true, {34.0f, 10.0f, 0.0f}, {4.0f, 140.0f, 1.0f}},   // right
    {true, {-34.0f, 10.0f, 0.0f}, {4.0f, 140.0f, 1.0f}},  // left
    {true, {0.0f, 35.6f, 0.0f}, {72.0f, 4.0f, 1.0f}},     // top
    {true, {0.0f, -24.0f, 0.0f}, {72.0f, 4.0f, 1.0f}},    // bottom
}};

constexpr Color rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Slots 1 to 4 start at x = -9, 9, -4.5, 4.5 above the ground heights given (outer, inner).
std::array<Vec2, 4> spawnsOver(float outerGround, float innerGround) {
  // This overload puts slots 3 and 4 at x = -4.5 and 4.5, while the one with a single height puts
  // them at -6 and 6. So spawnsOver(g) and spawnsOver(g, g) do not give the same places.
  float outer = outerGround + settings::kSpawnAboveGround, inner = innerGround + settings::kSpawnAboveGround;
  return {Vec2{-9.0f, outer}, Vec2{9.0f, outer}, Vec2{-4.5f, inner}, Vec2{4.5f, inner}};
}
// Slots 1 to 4 at x = -outerX, outerX, -innerX, innerX above one ground height.
std::array<Vec2, 4> spawnsAt(float outerX, float innerX, float ground) {
  // "Outer" and "inner" only tell slots 1 and 2 from slots 3 and 4; nothing requires outerX to be
  // the larger. Maps 25 (9 and 11) and 39 (13 and 15) start slots 3 and 4 farther out.
  const float y = ground + settings::kSpawnAboveGround;
  return {Vec2{-outerX, y}, Vec2{outerX, y}, Vec2{-innerX, y}, Vec2{innerX, y}};
}
// The same above two ground heights, outer and inner.
std::array<Vec2, 4> spawnsAt(float outerX, float innerX, float outerGround, float innerGround) {
  const float outer = outerGround + settings::kSpawnAboveGround, inner = innerGround + settings::kSpawnAboveGround;
  return {Vec2{-outerX, outer}, Vec2{outerX, outer}, Vec2{-innerX, inner}, Vec2{innerX, inner}};
}
// Slots 1 to 4 at x = -9, 9, -6, 6 above one ground height: 5 m from a stride-wide pit in the middle.
std::array<Vec2, 4> spawnsOver(float ground) { return spawnsAt(9.0f, 6.0f, ground); }

// One line of the table, filled by position: a field added or moved here must be added or moved in
// every row below. Only values that each map states are here; limits, sky pose and the health bar
// flag start from defaults and are changed after the rows are copied.
struct Row {
  int number;
  std::string_view name;
  Color skyStart, skyEnd;
  bool cloudsOff;
  Moon moon;
  std::array<Vec2, 4> spawns;
};

// Makes the whole table by value. The changes at the end rely on the rows having been copied
// first, because they look entries up by number and adjust the defaults found there.
std::vector<MapInfo> buildTable() {
  constexpr float g = settings::kDefaultGroundTop;
  // The template name cannot be worked out from the number: map 5 is built by "Map16", map 15 by
  // "Map6", and maps 30 and 31 use "Map31" and "Map30". The numbers also skip 21, so from there on
  // a row's index is one less than its number: index 21 holds map 22.
  const Row rows[] = {
      {0, "Map1", rgb(0.16078432f, 0.13333334f, 0.13333334f), rgb(0.78431374f, 0.5882353f, 0.5882353f), true, Moon::None, spawnsAt(9.0f, 6.0f, g)},
      {1, "Map2", rgb(0.23529412f, 0.23529412f, 0.98039216f), rgb(0.5882353f, 0.5882353f, 0.627451f), false, Moon::None, spawnsAt(9.0f, 7.0f, g)},
      {2, "Map3", rgb(0.23529412f, 0.23529412f, 0.98039216f), rgb(0.78431374f, 0.78431374f, 0.8235294f), false, Moon::None, spawnsOver(-8.0f, -6.0f)},
      {3, "Map4", rgb(0.19607843f, 0.54901963f, 0.19607843f), rgb(0.39215687f, 0.39215687f, 0.39215687f), true, Moon::None, spawnsAt(9.0f, 7.0f, -8.0f)},
      {4, "Map5", rgb(0.23529412f, 0.23529412f, 0.98039216f), rgb(0.78431374f, 0.78431374f, 0.8235294f), false, Moon::None, spawnsOver(g)},
      {5, "Map16", rgb(0.7f, 0.7f, 0.7f), rgb(0.4f, 0.4f, 0.8f), true, Moon::None, spawnsAt(9.0f, 7.0f, g)},
      {6, "Map7", rgb(0.2f, 0.4f, 0.85f), rgb(0.78f, 0.78f, 0.82f), false, Moon::None, spawnsAt(9.0f, 6.5f, -5.0f)},
      {7, "Map8", rgb(0.0f, 0.4f, 0.0f), rgb(0.8f, 0.8f, 0.8f), false, Moon::None, spawnsOver(g)},
      {8, "Map9", rgb(0.06666667f, 0.19607843f, 0.8235294f), rgb(0.78431374f, 0.39215687f, 0.8235294f), false, Moon::None, spawnsAt(9.0f, 6.0f, g)},
      {9, "Map10", rgb(0.23529412f, 0.23529412f, 0.98039216f), rgb(0.78431374f, 0.78431374f, 0.8235294f), false, Moon::None, spawnsAt(9.0f, 6.0f, g)},
      {10, "Map11", rgb(0.19607843f, 0.54901963f, 0.19607843f), rgb(0.39215687f, 0.39215687f, 0.39215687f), true, Moon::None, spawnsAt(7.0f, 4.5f, g)},
      {11, "Map12", rgb(0.29803923f, 0.0627451f, 0.27450982f), rgb(1.0f, 0.3137255f, 0.39215687f), true, Moon::None, spawnsAt(9.0f, 6.0f, g)},
      {12, "Map13", rgb(0.19607843f, 0.54901963f, 0.19607843f), rgb(0.7f, 0.2f, 0.5f), true, Moon::None, spawnsAt(8.0f, 6.0f, g)},
      {13, "Map17", rgb(0.8f, 0.1f, 0.3f), rgb(0.19607843f, 0.74509805f, 0.19607843f), true, Moon::None, spawnsAt(9.0f, 6.0f, -8.8f)},
      {14, "Map15", rgb(0.6f, 0.6f, 0.6f), rgb(0.7f, 0.7f, 0.7f), true, Moon::None, spawnsOver(g)},
      {15, "Map6", rgb(0.0f, 0.0f, 0.3f), rgb(0.8f, 0.9f, 1.0f), false, Moon::None, spawnsAt(9.0f, 4.5f, g)},
      {16, "Map14", rgb(0.0f, 0.4f, 0.0f), rgb(0.8f, 0.8f, 0.8f), true, Moon::None, spawnsAt(7.0f, 6.0f, g)},
      {17, "Map18", rgb(0.23529412f, 0.11764706f, 0.19607843f), rgb(0.5882353f, 0.39215687f, 0.39215687f), true, Moon::None, spawnsOver(g)},
      {18, "Map19", rgb(0.27450982f, 0.27450982f, 0.6666667f), rgb(0.78431374f, 0.5882353f, 0.74509805f), false, Moon::None, spawnsOver(g)},
      {19, "Map20", rgb(0.16078432f, 0.13333334f, 0.13333334f), rgb(0.78431374f, 0.5882353f, 0.5882353f), true, Moon::None, spawnsAt(6.5f, 6.0f, -8.0f)},
      {20, "Map21", rgb(0.30980393f, 0.22745098f, 0.30980393f), rgb(0.47058824f, 0.25882354f, 0.25882354f), true, Moon::None, spawnsOver(-8.0f)},
      {22, "Map22", rgb(0.25882354f, 0.28627452f, 1.1210762f), rgb(0.0f, 0.44705883f, 0.37254903f), false, Moon::Full, spawnsOver(-6.0f, -4.5f)},
      {23, "Map23", rgb(0.3f, 0.2f, 0.6f), rgb(0.0f, 0.63f, 0.58f), false, Moon::None, spawnsOver(g)},
      {24, "Map24", rgb(0.3f, 0.48f, 0.87f), rgb(0.6f, 0.7f, 1.0f), false, Moon::None, spawnsAt(9.0f, 6.5f, -6.7f, -7.0f)},
      {25, "Map25", rgb(0.7f, 0.2f, 0.9f), rgb(0.0f, 0.7f, 0.8f), false, Moon::Half, spawnsAt(9.0f, 11.0f, -6.0f)},
      {26, "Map26", rgb(0.0f, 0.447f, 1.0f), rgb(0.8039f, 0.921f, 0.996f), false, Moon::None, spawnsOver(g)},
      {27, "Map27", rgb(0.2784314f, 0.49019608f, 0.99607843f), rgb(0.78431374f, 0.78431374f, 0.8235294f), false, Moon::None, spawnsOver(g)},
      {28, "Map28", rgb(0.2f, 0.4f, 0.9f), rgb(0.6f, 0.7f, 0.9f), true, Moon::None, spawnsAt(8.5f, 4.5f, -8.0f)},
      {29, "Map29", rgb(0.23529412f, 0.11764706f, 0.19607843f), rgb(0.5882353f, 0.39215687f, 0.39215687f), true, Moon::None, spawnsAt(8.0f, 4.5f, g)},
      {30, "Map31", rgb(0.16078432f, 0.13333334f, 0.13333334f), rgb(0.78431374f, 0.5882353f, 0.5882353f), true, Moon::None, spawnsOver(-6.0f, -4.0f)},
      {31, "Map30", rgb(0.23529412f, 0.23529412f, 0.98039216f), rgb(0.78431374f, 0.78431374f, 0.8235294f), false, Moon::Full, spawnsOver(g)},
      {32, "Map32", rgb(0.066f, 0.294098f, 1.0f), rgb(1.0f, 1.0f, 1.0f), false, Moon::None, spawnsOver(g)},
      {33, "Map33", rgb(0.0f, 0.23921569f, 0.50980395f), rgb(0.0f, 0.81960785f, 0.29803923f), false, Moon::Full, spawnsOver(g)},
      {34, "Map34", rgb(0.0f, 0.381f, 0.98f), rgb(0.435f, 0.822f, 0.953f), false, Moon::None, spawnsAt(9.0f, 6.5f, g)},
      {35, "Map35", rgb(0.007843138f, 0.29411766f, 0.5764706f), rgb(0.42745098f, 0.5176471f, 1.0f), false, Moon::Full,
       {Vec2{-8.0f, g + settings::kSpawnAboveGround}, Vec2{8.0f, g + settings::kSpawnAboveGround},
        Vec2{-4.5f, -6.0f + settings::kSpawnAboveGround}, Vec2{4.5f, -6.0f + settings::kSpawnAboveGround}}},
      {36, "Map36", rgb(0.0849f, 0.0849f, 0.0849f), rgb(0.161f, 0.482f, 0.726f), false, Moon::Half, spawnsAt(9.0f, 7.0f, g)},
      {37, "Map37", rgb(0.021f, 0.0f, 0.678f), rgb(0.0f, 0.962f, 0.032f), false, Moon::Half, spawnsOver(g)},
      {38, "Map38", rgb(0.2f, 0.05f, 0.05f), rgb(0.5176471f, 0.24313726f, 0.24313726f), false, Moon::Full, spawnsAt(7.0f, 3.5f, -9.0f)},
      {39, "Map39", rgb(0.0f, 0.4f, 1.0f), rgb(1.0f, 1.0f, 1.0f), false, Moon::None,
       // On the banks, 5 m and more back from the lava.
       spawnsAt(13.0f, 15.0f, g)},
      {40, "Map40", rgb(0.0f, 0.16078432f, 1.0f), rgb(0.5882353f, 0.89411765f, 1.0f), false, Moon::None, spawnsAt(12.0f, 3.0f, g)},
      {41, "Map41", rgb(0.41568628f, 0.0f, 0.3882353f), rgb(0.11764706f, 0.7607843f, 1.0f), false, Moon::Full, spawnsAt(6.0f, 3.0f, g)},
  };

  std::vector<MapInfo> table;
  for (const Row& r : rows) {
    MapInfo m;
    m.number = r.number;
    // Only a view is copied, which is fine after the rows are gone because the names are string
    // literals and last as long as the program.
    m.templateName = r.name;
    m.skyStart = r.skyStart;
    m.skyEnd = r.skyEnd;
    m.cloudsOff = r.cloudsOff;
    m.moon = r.moon;
    // A copy for each map, so the changes below affect one map and leave the defaults alone. The
    // default boxes meet at the corners: the right one spans x = 32 to 36, and the top and bottom
    // ones, 72 wide, also end at 36.
    m.limits = kDefaultLimits;
    m.spawns = r.spawns;
    table.push_back(m);
  }
  // The number must be in the rows, since the search result is dereferenced without a test for the
  // end. The returned reference stays valid because nothing is added to the table after the loop.
  auto at = [&](int number) -> MapInfo& {
    return *std::find_if(table.begin(), table.end(), [&](const MapInfo& m) { return m.number == number; });
  };
  // Clears the active flags only; the positions and scales keep their default values.
  auto allOff = [](MapInfo& m) {
    for (LimitPlacement& l : m.limits) l.active = false;
  };
  // The maps' own changes. Limits have no rotation, so a move along their own axes is a world move.
  at(16).limits[kLimitTop].position.y += 20.0f;
  // Setting these optionals is what tells the set-up that the map changes the sky line. On maps
  // that leave them empty there is no pose to apply.
  at(20).skyScale = Vec3{1.0f, 28.4f, 1.0f};
  at(20).skyPosition = Vec3{11.0f, 13.9f, 27.9f};
  at(22).needsHealthBars = true;
  at(28).skyScale = Vec3{50.0f, 548.0f, 1.0f};
  at(28).skyPosition = Vec3{11.0f, 116.0f, 27.9f};
  allOff(at(28));
  allOff(at(29));
  // Relative to the default: 35.6 + 20 = 55.6, the same height that map 41 states outright.
  at(32).limits[kLimitTop].position.y += 20.0f;
  at(34).limits[kLimitBottom].active = false;
  // Replaces the whole position, x included, but keeps the default scale, so the box now spans x =
  // 3.7 - 36 = -32.3 to 3.7 + 36 = 39.7.
  at(38).limits[kLimitTop].position = Vec3{3.7f, 66.5f, 0.0f};
  at(38).limits[kLimitBottom].active = false;
  allOff(at(39));
  // Only the scale changes here, so skyPosition stays empty, unlike on maps 20 and 28, which set
  // both.
  at(39).skyScale = Vec3{5.0f, 420.0f, 1.0f};
  at(39).needsHealthBars = true;
  // The sides move out, so the top and bottom must grow with them. A width of 210.14 around x = 0
  // reaches 105.07 each way, which covers the left box (-87.6 to -83.6) and ends almost level with
  // the outer face of the right one (105.1). The minus sign mirrors the box and does not alter its
  // size.
  MapInfo& wide = at(41);
  wide.limits[kLimitRight].position.x = 103.1f;
  wide.limits[kLimitLeft].position.x = -85.6f;
  wide.limits[kLimitTop].position.y = 55.6f;
  wide.limits[kLimitTop].scale.x = -210.14f;
  wide.limits[kLimitBottom].scale.x = -210.14f;
  return table;
}

}  // namespace

const MapLimits& defaultMapLimits() { return kDefaultLimits; }

std::span<const MapInfo> builtInMaps() {
  // Built on the first call and never altered later, so the span, and the pointers that
  // findMapInfo returns, can be kept while the program runs.
  static const std::vector<MapInfo> table = buildTable();
  return table;
}

// Compares numbers instead of indexing, because of the gap at 21: asking for 22 finds the entry at
// index 21, and asking for 21 passes all entries and gives null.
const MapInfo* findMapInfo(int number) {
  for (const MapInfo& m : builtInMaps())
    if (m.number == number) return &m;
  return nullptr;
}

}  // namespace scenes::maps
