// What is worn on the face: glasses, patch, mask, moustache, goggles, headphones and nose, in
// catalogue order (numbers 34 to 41 but for the swaps that accessoryCatalogue makes). Head units:
// the head a circle of radius 0.5 at the origin, the wearer facing +x, so the face is the
// right-hand side.
#include "scenes/accessories/accessory_catalogue.hpp"

namespace scenes::accessories {

namespace {

using platform::Color;
using platform::Vec2;
using T = AccessoryTurn;

// kBlack is a shade darker than the hats' own and independent of it. kShine paints highlights and
// is the last piece in each of the four pictures that use it, because later pieces draw on top: a
// lens listed after it would cover it.
constexpr Color kBlack = rgb(24, 24, 30), kShine = rgb(255, 255, 255, 190), kFrame = rgb(70, 45, 30);
// kCushion paints the headphones' band as well as their ear pads, so the two change together.
constexpr Color kMoustache = rgb(92, 56, 30), kCup = rgb(220, 40, 50), kCushion = rgb(45, 45, 52);

}  // namespace

// The clown nose has to stay last, because accessoryCatalogue swaps whatever comes last with
// number 6. A face appended after it would become number 6, the wizard hat would land on 42, past
// kAccessoryCount, and the nose would keep 41.
const std::vector<AccessoryArt>& faceArt() {
  // Each picture is drawn once, for a wearer facing +x; mirroring about x = 0 gives the other
  // side. The headphones can do without it: their cups sit at x -0.6 and 0.6, and their band runs
  // from 8 to 172 degrees, centred on 90. accessoryTop starts from 0, so the moustache, whose
  // highest corner is at 0.02, reaches just 0.02.
  static const std::vector<AccessoryArt> art = {
      {"Sunglasses", T::AtOnce,
       {stroke(kBlack, {0.16f, 0.13f}, {-0.34f, 0.1f}, 0.06f),
        polygon(kBlack, {{0.1f, 0.17f}, {0.6f, 0.17f}, {0.56f, -0.02f}, {0.44f, -0.09f}, {0.22f, -0.08f},
                         {0.12f, 0.02f}}),
        flat(stroke(kShine, {0.28f, 0.11f}, {0.36f, 0.0f}, 0.035f))}},

      {"Round glasses", T::AtOnce,
       {stroke(kFrame, {0.22f, 0.1f}, {-0.34f, 0.12f}, 0.045f),
        flat(ellipse(rgb(205, 235, 255, 130), {0.4f, 0.06f}, {0.28f, 0.28f})),
        band(kFrame, {0.4f, 0.06f}, {0.15f, 0.15f}, 0.04f, 0.0f, 180.0f),
        band(kFrame, {0.4f, 0.06f}, {0.15f, 0.15f}, 0.04f, 180.0f, 360.0f),
        flat(stroke(kShine, {0.34f, 0.12f}, {0.38f, 0.05f}, 0.025f))}},

      {"Eye patch", T::AtOnce,
       {stroke(kBlack, {0.46f, 0.3f}, {-0.48f, 0.0f}, 0.05f),
        polygon(kBlack, {{0.22f, 0.18f}, {0.5f, 0.18f}, {0.48f, 0.04f}, {0.36f, -0.06f}, {0.24f, 0.02f}})}},

      {"Hero mask", T::AtOnce,
       {tone(polygon(kWornTone, {{-0.46f, 0.16f}, {-0.78f, 0.22f}, {-0.86f, 0.1f}, {-0.7f, 0.06f},
                                 {-0.84f, -0.06f}, {-0.6f, -0.04f}, {-0.46f, 0.02f}})),
        head(polygon(kWorn, {{-0.5f, 0.2f}, {0.3f, 0.22f}, {0.56f, 0.2f}, {0.54f, -0.04f}, {0.36f, -0.08f},
                             {0.24f, -0.02f}, {-0.5f, -0.02f}})),
        flat(ellipse(rgb(250, 250, 250), {0.38f, 0.08f}, {0.14f, 0.1f})),
        flat(ellipse(kBlack, {0.41f, 0.08f}, {0.06f, 0.07f}))}},

      {"Moustache", T::AtOnce,
       {polygon(kMoustache, {{0.4f, -0.08f}, {0.5f, -0.07f}, {0.6f, -0.1f}, {0.67f, -0.05f}, {0.69f, 0.02f},
                             {0.74f, 0.0f}, {0.73f, -0.09f}, {0.66f, -0.19f}, {0.55f, -0.24f}, {0.45f, -0.22f},
                             {0.4f, -0.18f}, {0.35f, -0.22f}, {0.25f, -0.24f}, {0.14f, -0.19f}, {0.07f, -0.09f},
                             {0.06f, 0.0f}, {0.11f, 0.02f}, {0.13f, -0.05f}, {0.2f, -0.1f}, {0.3f, -0.07f}})}},

      {"Ski goggles", T::AtOnce,
       {head(roundBox(kWorn, {-0.02f, 0.14f}, {1.06f, 0.16f}, 0.06f)),
        roundBox(kBlack, {0.4f, 0.12f}, {0.34f, 0.32f}, 0.11f),
        flat(tone(roundBox(kWornTone, {0.44f, 0.12f}, {0.22f, 0.22f}, 0.08f))),
        flat(stroke(kShine, {0.4f, 0.18f}, {0.46f, 0.08f}, 0.03f))}},

      {"Headphones", T::None,
       {band(kCushion, {0.0f, 0.0f}, {0.62f, 0.64f}, 0.08f, 8.0f, 172.0f),
        roundBox(kCup, {-0.6f, 0.0f}, {0.2f, 0.42f}, 0.09f), roundBox(kCup, {0.6f, 0.0f}, {0.2f, 0.42f}, 0.09f),
        flat(roundBox(kCushion, {-0.5f, 0.0f}, {0.08f, 0.34f}, 0.04f)),
        flat(roundBox(kCushion, {0.5f, 0.0f}, {0.08f, 0.34f}, 0.04f))}},

      {"Clown nose", T::AtOnce,
       {ellipse(rgb(235, 25, 35), {0.54f, -0.06f}, {0.32f, 0.32f}),
        flat(ellipse(kShine, {0.49f, 0.01f}, {0.09f, 0.07f}))}},
  };
  return art;
}

}  // namespace scenes::accessories
