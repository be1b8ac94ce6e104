#pragma once
// The pieces accessory pictures are drawn from, and the shapes that make them. A picture is a
// table of pieces in drawing order, in head units: the head a circle of radius 0.5 at the origin,
// the wearer facing +x. Every piece but the ones marked flat gets a dark rim, drawn behind all the
// picture's pieces, so a picture has one outline round it as the fighter has.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/runtime/math.hpp"
#include "scenes/accessories/accessory_art.hpp"

namespace scenes::accessories {

constexpr platform::Color rgb(int r, int g, int b, int a = 255) { return platform::Color::rgb(r, g, b, a); }
// The authored colours of the pieces that take the wearer's colours (seen only before they are).
constexpr platform::Color kWorn = rgb(70, 120, 220), kWornTone = rgb(40, 70, 150);

// Where a piece's colour comes from once the picture is worn.
enum class Paint {
  Own,   // its own colour
  Head,  // the wearer's head colour (at most one piece of a picture)
  Tone,  // the tone derived from the head colour (at most one, and only beside a Head piece)
};

struct Piece {
  platform::SpriteShape shape = platform::SpriteShape::Polygon;
  platform::Color colour;          // its own colour (also shown before a Head or Tone piece is coloured)
  platform::Vec2 centre{};         // native shapes: centre, head units
  platform::Vec2 size{};           // native shapes: width and height, head units
  float corner = 0.0f;             // RoundedRectangle corner radius, head units
  std::vector<platform::Vec2> points;  // Polygon corners in order, head units
  Paint paint = Paint::Own;
  bool rim = true;                 // outlined
};

struct AccessoryArt {
  std::string_view name;
  AccessoryTurn turn = AccessoryTurn::None;
  std::vector<Piece> pieces;  // in drawing order, back to front
};

// ---- Native shapes.
Piece ellipse(platform::Color c, platform::Vec2 centre, platform::Vec2 size);
Piece box(platform::Color c, platform::Vec2 centre, platform::Vec2 size);
Piece roundBox(platform::Color c, platform::Vec2 centre, platform::Vec2 size, float corner);
Piece capsule(platform::Color c, platform::Vec2 centre, platform::Vec2 size);

// ---- Polygons.
Piece polygon(platform::Color c, std::initializer_list<platform::Vec2> points);
// The part of an ellipse between two angles (degrees, counter-clockwise from +x), closed by its chord.
Piece arc(platform::Color c, platform::Vec2 centre, platform::Vec2 radii, float fromDeg, float toDeg);
// A curved strip `width` thick inside the ellipse of `radii`, between two angles (under a full turn).
Piece band(platform::Color c, platform::Vec2 centre, platform::Vec2 radii, float width, float fromDeg, float toDeg);
// An ellipse turned by `degrees`.
Piece tiltedEllipse(platform::Color c, platform::Vec2 centre, platform::Vec2 radii, float degrees);
// A straight bar with round ends from a to b.
Piece stroke(platform::Color c, platform::Vec2 a, platform::Vec2 b, float width);
// A curved, tapering strip along the quadratic curve from `base` through `bend` (pulled towards)
// to `tip`, its width going from `baseWidth` to `tipWidth` (0: a point): horns, plumes, tails.
Piece taper(platform::Color c, platform::Vec2 base, platform::Vec2 bend, platform::Vec2 tip, float baseWidth,
            float tipWidth);
// A star of `count` points between two radii, one point straight up turned by `degrees`.
Piece star(platform::Color c, platform::Vec2 centre, float outer, float inner, int count, float degrees = 0.0f);

// ---- Marks.
Piece head(Piece p);  // takes the wearer's head colour
Piece tone(Piece p);  // takes the derived tone
Piece flat(Piece p);  // no rim: small details and see-through pieces

// The piece as its outline sprite: `width` larger all round, in `colour`.
void rimSprite(const Piece& p, float width, platform::Color colour, platform::Sprite& out);
// The piece as its own sprite.
void pieceSprite(const Piece& p, platform::Sprite& out);

}  // namespace scenes::accessories
