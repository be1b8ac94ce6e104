// The hats, caps, crowns and helmets, in catalogue order (numbers 2 to 20 but for the swaps that
// accessoryCatalogue makes). Head units: the head a circle of radius 0.5 at the origin (its top
// at y = 0.5), the wearer facing +x.
#include "scenes/accessories/accessory_catalogue.hpp"

namespace scenes::accessories {

namespace {

using platform::Color;
using platform::Vec2;
using T = AccessoryTurn;

// Shared paints, so one change reaches several drawings: kBlack the top hat, pirate hat, fez and
// graduation cap; kCharcoal the top hat's highlight, the propeller's post, the beret's stalk and
// the graduation cap's button.
constexpr Color kBlack = rgb(28, 28, 34), kCharcoal = rgb(62, 62, 72), kWhite = rgb(250, 250, 250);
// kGold paints the crown, the wizard hat's band and stars, the pirate hat's trim, the fez's tassel
// and the graduation cap's cord. kDeepGold lies directly on kGold as the crown's band, so the two
// must differ for the band to show.
constexpr Color kGold = rgb(250, 200, 40), kDeepGold = rgb(215, 150, 20), kSteel = rgb(160, 166, 178);
// kDarkSteel is laid over kSteel on both metal helmets, as the Viking ridge and the strip down
// from the knight's crown; bring the two close together and those details vanish.
constexpr Color kDarkSteel = rgb(105, 110, 124), kHorn = rgb(240, 228, 196), kRed = rgb(205, 30, 40);
// kRed belongs to the Santa hat alone. The fez has its own red written in its row, so changing
// this one leaves it as it is.
constexpr Color kBrown = rgb(150, 95, 50), kDarkBrown = rgb(105, 62, 32), kStraw = rgb(232, 192, 110);
// kYellow paints the propeller cap's hub as well as the hard hat. kSlit, darker than kBlack, is
// for the knight helmet's eye slit and breathing holes.
constexpr Color kYellow = rgb(250, 200, 30), kDarkYellow = rgb(220, 165, 15), kSlit = rgb(20, 20, 26);

// A strip across the party hat's cone between two heights (apex at kConeTip, base half-width kConeHalf).
constexpr float kConeBase = 0.36f, kConeTip = 1.12f, kConeHalf = 0.36f;
// The strip takes its corners from the same constants as the cone, so it ends on the cone's edges
// even after those change. Both heights must lie between kConeBase and kConeTip: above the tip the
// half width turns negative and the left and right corners trade places.
Piece coneStripe(Color c, float y0, float y1) {
  // By similar triangles the half width falls in a straight line from 0.36 at the base to 0 at the
  // tip. At y 0.5 it is 0.36 * 0.62 / 0.76 = 0.294, and at y 0.58 it is 0.256.
  auto half = [](float y) { return kConeHalf * (kConeTip - y) / (kConeTip - kConeBase); };
  // The corners go round the outline: bottom left, bottom right, top right, top left. Exchanging
  // the last two would cross the sides into a bow-tie shape.
  return flat(polygon(c, {{-half(y0), y0}, {half(y0), y0}, {half(y1), y1}, {-half(y1), y1}}));
}

}  // namespace

// A row's place decides its number: entry k is accessory k + 2 until accessoryCatalogue makes its
// swaps. The wizard hat, fifth here, ends up as 41, and the top hat, second here, as 29. The swaps
// go by position, not by name, so a row inserted above either would send a different hat away. It
// would also push the crests and faces up by one, and drawAccessory returns null for a number
// above kAccessoryCount.
const std::vector<AccessoryArt>& hatArt() {
  // Pieces are listed from back to front, since drawAccessory gives them rising sorting orders and
  // puts the rims behind them all. Drawn with sortingOrder 10, the party hat has rims at 10, its
  // cone at 11, stripes at 12 and 13 and the pompom at 14. accessoryTint returns just the last
  // Head piece and the last Tone piece it meets, so a row can have one of each recoloured; a
  // second would keep its drawn colour there.
  static const std::vector<AccessoryArt> art = {
      {"Cap", T::AtOnce,
       {tone(capsule(kWornTone, {0.6f, 0.22f}, {0.62f, 0.11f})),
        head(arc(kWorn, {-0.02f, 0.2f}, {0.55f, 0.44f}, 0.0f, 180.0f)),
        flat(ellipse(kWhite, {-0.02f, 0.64f}, {0.14f, 0.07f}))}},

      {"Top hat", T::None,
       {capsule(kBlack, {0.0f, 0.44f}, {1.2f, 0.12f}),
        roundBox(kBlack, {0.0f, 0.82f}, {0.64f, 0.78f}, 0.04f),
        flat(head(box(kWorn, {0.0f, 0.56f}, {0.64f, 0.14f}))),
        flat(box(kCharcoal, {-0.2f, 0.87f}, {0.06f, 0.5f}))}},

      {"Crown", T::None,
       {polygon(kGold, {{-0.42f, 0.36f}, {0.42f, 0.36f}, {0.5f, 0.84f}, {0.24f, 0.6f}, {0.0f, 0.92f},
                        {-0.24f, 0.6f}, {-0.5f, 0.84f}}),
        ellipse(kGold, {-0.5f, 0.86f}, {0.12f, 0.12f}), ellipse(kGold, {0.5f, 0.86f}, {0.12f, 0.12f}),
        ellipse(kGold, {0.0f, 0.94f}, {0.13f, 0.13f}),
        flat(box(kDeepGold, {0.0f, 0.44f}, {0.86f, 0.14f})),
        flat(ellipse(rgb(220, 30, 60), {0.0f, 0.45f}, {0.14f, 0.12f})),
        flat(ellipse(rgb(40, 110, 230), {-0.27f, 0.45f}, {0.1f, 0.09f})),
        flat(ellipse(rgb(40, 190, 90), {0.27f, 0.45f}, {0.1f, 0.09f}))}},

      {"Party hat", T::None,
       {head(polygon(kWorn, {{-kConeHalf, kConeBase}, {kConeHalf, kConeBase}, {0.0f, kConeTip}})),
        coneStripe(kWhite, 0.5f, 0.58f), coneStripe(kWhite, 0.72f, 0.8f),
        tone(ellipse(kWornTone, {0.0f, 1.14f}, {0.22f, 0.22f}))}},

      {"Wizard hat", T::AtOnce,
       {head(taper(kWorn, {0.0f, 0.38f}, {0.0f, 1.0f}, {-0.5f, 1.28f}, 0.7f, 0.04f)),
        tone(capsule(kWornTone, {0.0f, 0.38f}, {1.36f, 0.14f})),
        flat(box(kGold, {0.0f, 0.5f}, {0.66f, 0.08f})),
        flat(star(kGold, {0.08f, 0.78f}, 0.1f, 0.045f, 5)),
        flat(star(kGold, {-0.12f, 0.98f}, 0.07f, 0.03f, 5, 15.0f))}},

      {"Viking helmet", T::None,
       {taper(kHorn, {-0.36f, 0.4f}, {-0.8f, 0.5f}, {-0.72f, 1.0f}, 0.2f, 0.0f),
        taper(kHorn, {0.36f, 0.4f}, {0.8f, 0.5f}, {0.72f, 1.0f}, 0.2f, 0.0f),
        arc(kSteel, {0.0f, 0.2f}, {0.55f, 0.46f}, 0.0f, 180.0f),
        flat(box(kDarkSteel, {0.0f, 0.45f}, {0.12f, 0.42f})),
        head(roundBox(kWorn, {0.0f, 0.22f}, {1.14f, 0.14f}, 0.05f)),
        flat(ellipse(kSteel, {-0.32f, 0.22f}, {0.06f, 0.06f})),
        flat(ellipse(kSteel, {0.32f, 0.22f}, {0.06f, 0.06f}))}},

      {"Chef hat", T::None,
       {ellipse(kWhite, {-0.27f, 0.84f}, {0.46f, 0.46f}), ellipse(kWhite, {0.27f, 0.84f}, {0.46f, 0.46f}),
        ellipse(kWhite, {0.0f, 0.96f}, {0.54f, 0.52f}), box(kWhite, {0.0f, 0.66f}, {0.72f, 0.34f}),
        roundBox(kWhite, {0.0f, 0.44f}, {0.84f, 0.26f}, 0.05f),
        flat(box(rgb(215, 215, 222), {0.0f, 0.585f}, {0.8f, 0.03f}))}},

      {"Propeller cap", T::None,
       {head(arc(kWorn, {0.0f, 0.22f}, {0.54f, 0.42f}, 0.0f, 180.0f)),
        flat(tone(polygon(kWornTone, {{-0.17f, 0.22f}, {-0.13f, 0.44f}, {-0.06f, 0.59f}, {0.0f, 0.64f},
                                      {0.06f, 0.59f}, {0.13f, 0.44f}, {0.17f, 0.22f}}))),
        box(kCharcoal, {0.0f, 0.72f}, {0.06f, 0.18f}),
        tiltedEllipse(rgb(230, 50, 50), {-0.23f, 0.81f}, {0.24f, 0.065f}, 8.0f),
        tiltedEllipse(rgb(40, 170, 240), {0.23f, 0.81f}, {0.24f, 0.065f}, -8.0f),
        ellipse(kYellow, {0.0f, 0.8f}, {0.11f, 0.11f})}},

      {"Cowboy hat", T::None,
       {polygon(kBrown, {{-0.84f, 0.56f}, {-0.72f, 0.4f}, {-0.34f, 0.32f}, {0.34f, 0.32f}, {0.72f, 0.4f},
                         {0.84f, 0.56f}, {0.64f, 0.47f}, {0.34f, 0.43f}, {-0.34f, 0.43f}, {-0.64f, 0.47f}}),
        polygon(kBrown, {{-0.35f, 0.4f}, {0.35f, 0.4f}, {0.39f, 0.8f}, {0.2f, 0.88f}, {0.0f, 0.81f},
                         {-0.2f, 0.88f}, {-0.39f, 0.8f}}),
        flat(head(box(kWorn, {0.0f, 0.48f}, {0.71f, 0.1f}))),
        flat(box(kDarkBrown, {0.0f, 0.43f}, {0.7f, 0.03f}))}},

      {"Beanie", T::None,
       {ellipse(kWhite, {0.0f, 0.78f}, {0.28f, 0.28f}),
        head(arc(kWorn, {0.0f, 0.22f}, {0.53f, 0.5f}, 0.0f, 180.0f)),
        tone(roundBox(kWornTone, {0.0f, 0.26f}, {1.14f, 0.2f}, 0.08f))}},

      {"Knight helmet", T::AtOnce,
       {head(taper(kWorn, {0.02f, 0.54f}, {-0.02f, 0.98f}, {-0.66f, 0.8f}, 0.3f, 0.0f)),
        ellipse(kSteel, {0.0f, 0.02f}, {1.16f, 1.16f}),
        flat(band(kDarkSteel, {0.0f, 0.02f}, {0.58f, 0.58f}, 0.08f, 80.0f, 100.0f)),
        flat(box(kSlit, {0.35f, 0.07f}, {0.46f, 0.08f})),
        flat(ellipse(kSlit, {0.36f, -0.16f}, {0.05f, 0.05f})),
        flat(ellipse(kSlit, {0.24f, -0.2f}, {0.05f, 0.05f})),
        flat(ellipse(kSlit, {0.3f, -0.3f}, {0.05f, 0.05f}))}},

      {"Pirate hat", T::None,
       {polygon(kBlack, {{-0.82f, 0.64f}, {-0.5f, 0.34f}, {0.5f, 0.34f}, {0.82f, 0.64f}, {0.46f, 0.58f},
                         {0.3f, 0.86f}, {0.0f, 0.93f}, {-0.3f, 0.86f}, {-0.46f, 0.58f}}),
        flat(box(kGold, {0.0f, 0.38f}, {0.98f, 0.05f})),
        flat(stroke(kWhite, {-0.15f, 0.5f}, {0.15f, 0.66f}, 0.05f)),
        flat(stroke(kWhite, {-0.15f, 0.66f}, {0.15f, 0.5f}, 0.05f)),
        flat(ellipse(kWhite, {0.0f, 0.66f}, {0.2f, 0.18f})),
        flat(box(kWhite, {0.0f, 0.56f}, {0.1f, 0.06f})),
        flat(ellipse(kBlack, {-0.045f, 0.66f}, {0.055f, 0.06f})),
        flat(ellipse(kBlack, {0.045f, 0.66f}, {0.055f, 0.06f}))}},

      {"Santa hat", T::Lagging,
       {taper(kRed, {0.0f, 0.42f}, {0.1f, 1.05f}, {-0.6f, 0.74f}, 1.0f, 0.1f),
        capsule(kWhite, {0.0f, 0.42f}, {1.14f, 0.24f}),
        ellipse(kWhite, {-0.62f, 0.72f}, {0.24f, 0.24f})}},

      {"Sombrero", T::None,
       {ellipse(kStraw, {0.0f, 0.42f}, {1.78f, 0.26f}),
        arc(kStraw, {0.0f, 0.44f}, {0.34f, 0.5f}, 0.0f, 180.0f),
        flat(head(box(kWorn, {0.0f, 0.5f}, {0.67f, 0.1f}))),
        flat(tone(band(kWornTone, {0.0f, 0.42f}, {0.82f, 0.11f}, 0.045f, 190.0f, 350.0f)))}},

      {"Fez", T::AtOnce,
       {polygon(rgb(185, 28, 40), {{-0.3f, 0.38f}, {0.3f, 0.38f}, {0.24f, 0.86f}, {-0.24f, 0.86f}}),
        flat(ellipse(rgb(120, 15, 25), {0.0f, 0.86f}, {0.2f, 0.06f})),
        taper(kBlack, {0.0f, 0.87f}, {-0.2f, 0.92f}, {-0.34f, 0.76f}, 0.035f, 0.035f),
        taper(kGold, {-0.34f, 0.78f}, {-0.35f, 0.66f}, {-0.36f, 0.52f}, 0.05f, 0.14f)}},

      {"Graduation cap", T::AtOnce,
       {arc(kBlack, {0.0f, 0.56f}, {0.36f, 0.18f}, 180.0f, 360.0f),
        box(kBlack, {0.0f, 0.62f}, {0.72f, 0.12f}),
        polygon(kBlack, {{-0.78f, 0.72f}, {0.02f, 0.6f}, {0.78f, 0.72f}, {-0.02f, 0.84f}}),
        flat(ellipse(kCharcoal, {0.0f, 0.73f}, {0.1f, 0.06f})),
        flat(taper(kGold, {0.0f, 0.73f}, {0.4f, 0.72f}, {0.58f, 0.66f}, 0.03f, 0.03f)),
        head(taper(kWorn, {0.58f, 0.67f}, {0.585f, 0.57f}, {0.59f, 0.42f}, 0.05f, 0.14f))}},

      {"Hard hat", T::None,
       {capsule(kYellow, {0.0f, 0.3f}, {1.22f, 0.11f}),
        arc(kYellow, {0.0f, 0.3f}, {0.5f, 0.44f}, 0.0f, 180.0f),
        flat(arc(kDarkYellow, {0.0f, 0.3f}, {0.09f, 0.44f}, 0.0f, 180.0f)),
        flat(box(kDarkYellow, {0.0f, 0.34f}, {1.0f, 0.04f}))}},

      {"Beret", T::AtOnce,
       {head(tiltedEllipse(kWorn, {-0.12f, 0.5f}, {0.58f, 0.2f}, 9.0f)),
        tone(stroke(kWornTone, {-0.46f, 0.36f}, {0.42f, 0.44f}, 0.1f)),
        taper(kCharcoal, {-0.08f, 0.66f}, {-0.06f, 0.72f}, {-0.02f, 0.78f}, 0.05f, 0.04f)}},

      {"Space helmet", T::None,
       {flat(ellipse(rgb(175, 220, 255, 95), {0.0f, 0.04f}, {1.36f, 1.36f})),
        flat(band(rgb(255, 255, 255, 110), {0.0f, 0.04f}, {0.68f, 0.68f}, 0.03f, 0.0f, 180.0f)),
        flat(band(rgb(255, 255, 255, 110), {0.0f, 0.04f}, {0.68f, 0.68f}, 0.03f, 180.0f, 360.0f)),
        flat(band(rgb(255, 255, 255, 120), {0.0f, 0.04f}, {0.62f, 0.62f}, 0.05f, 100.0f, 170.0f)),
        flat(tiltedEllipse(rgb(255, 255, 255, 170), {-0.3f, 0.4f}, {0.13f, 0.055f}, 40.0f)),
        head(roundBox(kWorn, {0.0f, -0.6f}, {0.92f, 0.2f}, 0.08f))}},
  };
  // accessoryCatalogue keeps the address of each element for the rest of the run, so the vector
  // has to be static and handed out by reference; pointers into a temporary copy would dangle. The
  // language builds it once, on the first call, even if several threads arrive together.
  return art;
}

}  // namespace scenes::accessories
