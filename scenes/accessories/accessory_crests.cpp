// What crowns or bands the head: halo, horns, ears, hair, antennae, bands, bow, flower and wreath,
// in catalogue order (numbers 21 to 33 but for the swaps that accessoryCatalogue makes). Head
// units: the head a circle of radius 0.5 at the origin, the wearer facing +x.
#include "scenes/accessories/accessory_catalogue.hpp"

namespace scenes::accessories {

namespace {

using platform::Color;
using platform::Vec2;
using T = AccessoryTurn;

// These names are private to this file, so the other tables can hold a kBlack or kWhite of their
// own. Changing kPink recolours the cat ears, the bunny ears and the flower.
constexpr Color kBlack = rgb(28, 28, 34), kWhite = rgb(250, 250, 250), kPink = rgb(250, 160, 190);
constexpr Color kHalo = rgb(255, 215, 70), kDevil = rgb(205, 25, 35), kPearl = rgb(255, 244, 250);
constexpr Color kBear = rgb(125, 82, 48), kBeige = rgb(225, 190, 150), kBug = rgb(190, 255, 70);
// kLeaf colours the leaves and the knob at the wreath's top; kDarkLeaf colours the band, which is
// listed before them so that they lie over it.
constexpr Color kBandanaRed = rgb(200, 30, 45), kLeaf = rgb(90, 165, 60), kDarkLeaf = rgb(55, 115, 40);

// Stripes across the unicorn's straight horn, at fractions of its length from the base.
constexpr Vec2 kHornBase{0.2f, 0.4f}, kHornTip{0.6f, 1.06f};
// Width at the base. The horn's taper and hornStripe both read it, so the stripes keep fitting
// when it changes.
constexpr float kHornWidth = 0.24f;
// The horn narrows evenly to nothing at the tip, so a stripe's half width is 0.12 times the share
// of the length still ahead. At along 0.44 the centre is (0.376, 0.690) and the half width 0.067.
// This holds while the table gives the horn the mean of base and tip as its middle point, which
// keeps it straight.
Piece hornStripe(float along) {
  const Vec2 axis = kHornTip - kHornBase;
  const Vec2 side = Vec2{-axis.y, axis.x}.normalized() * (0.5f * kHornWidth * (1.0f - along));
  const Vec2 at = kHornBase + axis * along;
  // One end slides 0.05 towards the base and the other 0.05 towards the tip, so the stripe slants
  // across the horn instead of cutting it squarely.
  const Vec2 lift = axis.normalized() * 0.05f;
  return flat(stroke(rgb(240, 150, 200), at + side - lift, at - side + lift, 0.035f));
}

// A laurel leaf on the wreath's circle at `degrees`, pointing along it towards the top.
constexpr Vec2 kWreathCentre{0.0f, 0.0f};
// Read by leaf(), the band and the top knob, the last two sitting 0.02 further out, so one change
// resizes the whole wreath.
constexpr float kWreathRadius = 0.54f;
Piece leaf(float degrees) {
  const Vec2 at = kWreathCentre + Vec2{kWreathRadius, 0.0f}.rotated(degrees);
  // The two sides mirror each other: 25 degrees leans 85 and 155 leans 95, equally far from
  // upright. Turning by 60 and not 90 leaves each leaf 30 degrees off the circle's tangent.
  // Exactly 90 would take the second branch and lean to one side; the table places no leaf there.
  const float lean = degrees < 90.0f ? degrees + 60.0f : degrees - 60.0f;
  return tiltedEllipse(kLeaf, at, {0.15f, 0.06f}, lean);
}

}  // namespace

// Entry k is accessory k + 21 before the swaps. Headband has to stay ninth, since
// accessoryCatalogue exchanges number 29 with number 3 by position, and adding or removing a row
// here shifts the number of each face after it.
const std::vector<AccessoryArt>& crestArt() {
  // accessoryCentre weighs each piece the same whatever its size. The cat ears' black triangles
  // average y 0.507 and the pink ones 0.48, so their centre is (0, 0.493); an extra small detail
  // on one side would pull it over.
  static const std::vector<AccessoryArt> art = {
      {"Halo", T::None,
       {flat(ellipse(rgb(255, 240, 150, 90), {0.0f, 0.84f}, {1.0f, 0.36f})),
        band(kHalo, {0.0f, 0.84f}, {0.42f, 0.12f}, 0.06f, 0.0f, 180.0f),
        band(kHalo, {0.0f, 0.84f}, {0.42f, 0.12f}, 0.06f, 180.0f, 360.0f)}},

      {"Devil horns", T::None,
       {taper(kDevil, {-0.27f, 0.38f}, {-0.48f, 0.64f}, {-0.3f, 0.88f}, 0.22f, 0.0f),
        taper(kDevil, {0.27f, 0.38f}, {0.48f, 0.64f}, {0.3f, 0.88f}, 0.22f, 0.0f)}},

      {"Unicorn horn", T::AtOnce,
       {taper(kPearl, kHornBase, (kHornBase + kHornTip) * 0.5f, kHornTip, kHornWidth, 0.0f),
        hornStripe(0.22f), hornStripe(0.44f), hornStripe(0.64f)}},

      {"Cat ears", T::None,
       {polygon(kBlack, {{-0.47f, 0.2f}, {-0.1f, 0.48f}, {-0.42f, 0.84f}}),
        polygon(kBlack, {{0.47f, 0.2f}, {0.1f, 0.48f}, {0.42f, 0.84f}}),
        flat(polygon(kPink, {{-0.4f, 0.3f}, {-0.2f, 0.46f}, {-0.39f, 0.68f}})),
        flat(polygon(kPink, {{0.4f, 0.3f}, {0.2f, 0.46f}, {0.39f, 0.68f}}))}},

      {"Bunny ears", T::Lagging,
       {tiltedEllipse(kWhite, {-0.3f, 0.92f}, {0.13f, 0.44f}, 22.0f),
        tiltedEllipse(kWhite, {-0.04f, 0.98f}, {0.14f, 0.46f}, 10.0f),
        flat(tiltedEllipse(kPink, {-0.31f, 0.95f}, {0.06f, 0.32f}, 22.0f)),
        flat(tiltedEllipse(kPink, {-0.05f, 1.01f}, {0.065f, 0.34f}, 10.0f))}},

      {"Bear ears", T::None,
       {ellipse(kBear, {-0.36f, 0.5f}, {0.34f, 0.34f}), ellipse(kBear, {0.36f, 0.5f}, {0.34f, 0.34f}),
        flat(ellipse(kBeige, {-0.36f, 0.5f}, {0.18f, 0.18f})),
        flat(ellipse(kBeige, {0.36f, 0.5f}, {0.18f, 0.18f}))}},

      {"Antennae", T::None,
       {taper(kBlack, {-0.12f, 0.46f}, {-0.12f, 0.8f}, {-0.38f, 0.98f}, 0.05f, 0.04f),
        taper(kBlack, {0.12f, 0.46f}, {0.12f, 0.8f}, {0.38f, 0.98f}, 0.05f, 0.04f),
        ellipse(kBug, {-0.38f, 0.99f}, {0.2f, 0.2f}), ellipse(kBug, {0.38f, 0.99f}, {0.2f, 0.2f}),
        flat(ellipse(rgb(255, 255, 255, 200), {-0.42f, 1.03f}, {0.06f, 0.06f})),
        flat(ellipse(rgb(255, 255, 255, 200), {0.34f, 1.03f}, {0.06f, 0.06f}))}},

      {"Mohawk", T::AtOnce,
       {head(polygon(kWorn, {{0.34f, 0.34f}, {0.42f, 0.62f}, {0.2f, 0.5f}, {0.18f, 0.84f}, {0.0f, 0.6f},
                             {-0.12f, 0.9f}, {-0.22f, 0.58f}, {-0.42f, 0.78f}, {-0.4f, 0.46f}, {-0.6f, 0.46f},
                             {-0.44f, 0.24f}, {-0.2f, 0.42f}, {0.1f, 0.44f}}))}},

      {"Headband", T::Lagging,
       {tone(polygon(kWornTone, {{-0.46f, 0.3f}, {-0.72f, 0.4f}, {-0.94f, 0.34f}, {-0.8f, 0.24f},
                                 {-0.96f, 0.1f}, {-0.72f, 0.1f}, {-0.46f, 0.18f}})),
        head(roundBox(kWorn, {0.0f, 0.24f}, {1.04f, 0.17f}, 0.06f))}},

      {"Bow", T::None,
       {head(polygon(kWorn, {{0.0f, 0.66f}, {-0.4f, 0.92f}, {-0.5f, 0.76f}, {-0.44f, 0.5f}, {0.0f, 0.6f},
                             {0.44f, 0.5f}, {0.5f, 0.76f}, {0.4f, 0.92f}})),
        tone(ellipse(kWornTone, {0.0f, 0.63f}, {0.2f, 0.18f}))}},

      {"Flower", T::AtOnce,
       {ellipse(kPink, {-0.22f, 0.68f}, {0.2f, 0.2f}), ellipse(kPink, {-0.06f, 0.56f}, {0.2f, 0.2f}),
        ellipse(kPink, {-0.12f, 0.38f}, {0.2f, 0.2f}), ellipse(kPink, {-0.32f, 0.38f}, {0.2f, 0.2f}),
        ellipse(kPink, {-0.38f, 0.56f}, {0.2f, 0.2f}),
        flat(ellipse(rgb(255, 210, 40), {-0.22f, 0.51f}, {0.16f, 0.16f}))}},

      {"Bandana", T::Lagging,
       {polygon(kBandanaRed, {{-0.46f, 0.24f}, {-0.8f, 0.12f}, {-0.74f, 0.0f}, {-0.48f, 0.14f}}),
        polygon(kBandanaRed, {{-0.5f, 0.18f}, {-0.7f, -0.12f}, {-0.56f, -0.16f}, {-0.42f, 0.12f}}),
        arc(kBandanaRed, {0.0f, 0.14f}, {0.55f, 0.46f}, 0.0f, 180.0f),
        flat(ellipse(kWhite, {-0.2f, 0.4f}, {0.07f, 0.07f})), flat(ellipse(kWhite, {0.12f, 0.5f}, {0.07f, 0.07f})),
        flat(ellipse(kWhite, {0.3f, 0.3f}, {0.07f, 0.07f})), flat(ellipse(kWhite, {-0.38f, 0.24f}, {0.06f, 0.06f})),
        flat(ellipse(kWhite, {-0.04f, 0.24f}, {0.06f, 0.06f}))}},

      {"Laurel wreath", T::None,
       {flat(band(kDarkLeaf, kWreathCentre, {kWreathRadius + 0.02f, kWreathRadius + 0.02f}, 0.04f, 20.0f, 160.0f)),
        leaf(25.0f), leaf(45.0f), leaf(65.0f), leaf(155.0f), leaf(135.0f), leaf(115.0f),
        ellipse(kLeaf, {0.0f, kWreathRadius + 0.02f}, {0.1f, 0.1f})}},
  };
  return art;
}

}  // namespace scenes::accessories
