/*
 * Answers placement questions from three constant tables, each searched from the front by weapon
 * or accessory number. A number without a row gives a null pointer, which callers have to check.
 * The pointers lead into tables that live as long as the program, so they may be kept and must not
 * be freed. One-piece and two-piece weapons are in separate tables with no number in common, and
 * weaponPreviewAngle asks both.
 */
#include "menus/preview_placement.hpp"

#include <array>

namespace menus {

namespace {

// The number is stored with the row because the numbers have gaps: index 8 of the weapon table
// holds weapon 10, so an index can't stand for a weapon.
struct WeaponRow {
  int weapon;
  WeaponPlacement at;
};

// The array size has to match the rows. Too small a size does not compile; too large a one adds
// rows for weapon 0, which a lookup of 0 would then find.
constexpr std::array<WeaponRow, 38> kWeapons = {{
    {1, {2.63f, -2.68f, 2.5f, -130.374f}},      {2, {3.12f, -2.76f, 2.5f, -114.518f}},
    {3, {2.54f, -1.27f, 1.84f, -108.093f}},     {4, {2.73f, -1.17f, 1.665f, -71.167f}},
    {5, {2.731f, -2.433f, 1.9153f, -123.205f}}, {6, {2.75f, -1.36f, 2.5f, 30.0f}},
    {7, {2.24f, -0.4f, 2.5f, -17.589f}},        {8, {2.5f, -0.23f, 1.555f, 0.0f}},
    {10, {2.86f, -2.31f, 2.1f, -113.801f}},     {12, {2.608f, -1.58f, 1.7605f, -113.986f}},
    {13, {2.53f, -1.92f, 2.0425f, 56.58f}},     {14, {2.63f, -2.61f, 2.5f, -125.319f}},
    {15, {2.54f, -0.9f, 1.4375f, -39.858f}},    {16, {2.43f, -1.0f, 1.835f, -110.147f}},
    {17, {2.19f, -2.65f, 2.95f, -139.689f}},    {18, {2.61f, -1.73f, 2.08f, -118.929f}},
    {19, {2.77f, -2.13f, 2.5f, -161.687f}},     {20, {-0.28f, -0.52f, 3.444f, -234.86f}},
    {21, {2.92f, -0.51f, 2.5f, -112.623f}},     {22, {2.33f, -0.89f, 1.9675f, 0.0f}},
    {23, {2.45f, -1.04f, 1.836981f, -150.881f}}, {24, {2.53f, -1.98f, 2.5f, -128.091f}},
    {25, {2.63f, -3.14f, 2.8575f, -124.344f}},  {26, {3.29f, -1.27f, 2.5f, -122.385f}},
    {27, {2.44f, -2.07f, 2.635f, -172.268f}},   {28, {2.52f, -1.06f, 1.47f, 0.0f}},
    {29, {2.618f, -1.247f, 1.902868f, -109.358f}}, {30, {2.48f, -1.86f, 2.5f, -131.877f}},
    {31, {2.87f, -2.78f, 2.86572f, -120.602f}}, {32, {2.24f, -0.63f, 1.926f, -107.772f}},
    {33, {2.55f, -1.39f, 1.072739f, 19.284f}},  {34, {2.54f, -2.35f, 2.5f, 54.474f}},
    {35, {2.9f, -1.43f, 1.654144f, -50.046f}},  {36, {2.654f, -1.898f, 2.5f, -122.396f}},
    {37, {2.86f, -1.12f, 2.0025f, -50.801f}},   {38, {2.56f, -1.82f, 2.5f, -122.298f}},
    {39, {2.57f, -2.2f, 2.5f, 6.864f}},         {41, {2.57f, -1.98f, 2.1f, -132.869f}},
}};

struct TwoPieceRow {
  int weapon;
  TwoPiecePlacement at;
};

// The second piece mirrors the first in x. Weapon 9 also negates the angle, while 11 and 40 use
// the same angle for both pieces.
constexpr std::array<TwoPieceRow, 3> kTwoPiece = {{
    {9, {{2.34f, -0.8054f, 1.575979f, -150.174f}, {-2.34f, -0.8054f, 1.575979f, 150.174f}}},
    {11, {{1.67f, -4.99f, 1.6948f, 2.447f}, {-1.67f, -4.99f, 1.6948f, 2.447f}}},
    {40, {{2.35f, -0.78f, 1.722f, 0.0f}, {-2.35f, -0.78f, 1.722f, 0.0f}}},
}};

struct SkinRow {
  int accessory;
  SkinPlacement at;
};

using V2 = platform::Vec2;

// Fills only the accessory's own position and scale; the child fields keep their defaults, which
// change nothing.
SkinPlacement at(std::optional<V2> position, std::optional<float> scale) {
  SkinPlacement p;
  p.position = position;
  p.scale = scale;
  return p;
}

const std::array<SkinRow, 25>& skinRows() {
  // Built once, on the first lookup, and kept, so the row pointers given out by skinPlacement stay
  // valid.
  static const std::array<SkinRow, 25> rows = [] {
    SkinPlacement five = at(V2{0.0f, -0.397f}, 1.183384f);
    five.doubleFirstChild = true;
    five.childPosition = V2{-0.711f, -1.277f};
    // Has no scale of its own. Its child gets a set scale of 1.5 and a turn of 80 degrees, where
    // accessory 5 doubles the scale its child already has.
    SkinPlacement six = at(V2{0.0f, 0.192f}, std::nullopt);
    six.childScale = platform::Vec3{1.5f, 1.5f, 1.5f};
    six.childPosition = V2{0.947f, -0.872f};
    six.childTurn = 80.0f;
    // An empty position: accessories 17 and 30 are scaled but stay where they were made.
    const std::optional<V2> keep;
    return std::array<SkinRow, 25>{{
        {4, at(V2{0.0f, 0.568f}, std::nullopt)}, {5, five}, {6, six},
        {7, at(V2{0.0f, 0.343f}, std::nullopt)}, {8, at(V2{0.0f, 0.191f}, 0.67f)},
        {9, at(V2{0.0f, 0.305f}, 0.8f)}, {10, at(V2{0.0f, 0.496f}, std::nullopt)},
        {11, at(V2{0.0f, 0.106f}, 0.9f)}, {15, at(V2{0.0f, 0.304f}, 0.589f)},
        {16, at(V2{0.0f, 0.3356f}, 0.69725f)}, {17, at(keep, 0.7f)},
        {19, at(V2{0.0f, 0.195f}, std::nullopt)}, {21, at(V2{0.0f, 0.0f}, 0.737f)},
        {23, at(V2{0.0f, 0.101f}, 0.35f)}, {25, at(V2{0.0f, 0.4f}, 0.787f)},
        {26, at(V2{-0.03f, 0.138f}, 0.7436f)}, {28, at(V2{0.0f, 0.411f}, 0.732f)},
        {29, at(V2{0.0f, 0.055f}, 0.694f)}, {30, at(keep, 0.75f)},
        {32, at(V2{0.0f, 0.123f}, 0.6874f)}, {33, at(V2{0.0f, 0.106f}, 0.73f)},
        {34, at(V2{0.0f, 0.107f}, 0.705f)}, {38, at(V2{0.0f, 0.0628f}, 0.693f)},
        {40, at(V2{0.0f, 0.1445f}, 0.77f)}, {41, at(V2{0.0f, 0.0f}, 0.25f)},
    }};
  }();
  return rows;
}

}  // namespace

// Null also covers the two-piece weapons, so a caller that handles every weapon has to ask
// twoPiecePlacement too.
const WeaponPlacement* weaponPlacement(int weapon) {
  for (const WeaponRow& row : kWeapons)
    if (row.weapon == weapon) return &row.at;
  return nullptr;
}

const TwoPiecePlacement* twoPiecePlacement(int weapon) {
  for (const TwoPieceRow& row : kTwoPiece)
    if (row.weapon == weapon) return &row.at;
  return nullptr;
}

const SkinPlacement* skinPlacement(int accessory) {
  for (const SkinRow& row : skinRows())
    if (row.accessory == accessory) return &row.at;
  return nullptr;
}

float weaponPreviewAngle(int weapon) {
  if (const WeaponPlacement* p = weaponPlacement(weapon)) return p->angle;
  // Weapon 9 has no one-piece row, so it gets here and returns -150.174, the angle of its first
  // piece.
  if (const TwoPiecePlacement* p = twoPiecePlacement(weapon)) return p->first.angle;
  // Not a sign of a missing row by itself: weapons 8, 22, 28 and 40 have rows with an angle of 0.
  return 0.0f;
}

}  // namespace menus
