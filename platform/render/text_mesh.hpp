#pragma once
// Text in the world, drawn in DejaVu Sans at the object's position, turned with it and sized with
// its scale. The font size is fontSize x characterSize x 0.1 world units (fontSize 10 and
// characterSize 1 give one unit). `alignment` and `verticalAlignment` say which point of the text
// box sits on the object (Center/Middle: the box is centred on it); lines ('\n') align alike.
#include <string>

#include "platform/render/renderable.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class TextMesh : public Renderable {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string utf8) : text(std::move(utf8)) {}

  std::string text;                                       // UTF-8
  int fontSize = 10;                                      // font pixels at character size 1
  float characterSize = 1.0f;                             // scale of the font size
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  TextAlign alignment = TextAlign::Center;                         // horizontal
  TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;  // vertical

  float worldFontSize() const;  // world units, without the object's scale

  bool worldBounds(Rect& bounds) const override;
  void draw(const Camera& camera, ScreenPainter& painter) override;

 private:
  mutable Vec2 lastBoxSize_{};  // world units, measured at the last draw (bounds before: estimated)
};

}  // namespace platform
