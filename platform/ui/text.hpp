#pragma once
// A line (or lines, at '\n') of DejaVu Sans placed in its element's rect by `alignment`. Font
// size is in canvas units, so text scales with the canvas and with the element's scale.
// Texts do not take pointers by default: a label over a stick or a button should not block it.
#include <string>

#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_painter.hpp"

namespace platform {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string s, float size = 14.0f) : Text() {
    text = std::move(s);
    fontSize = size;
  }

  std::string text;
  float fontSize = 14.0f;  // line height, canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;

  // The anchor point of the text in the element's own units.
  Vec2 localAnchor() const;
  void draw(UiPainter& painter, float groupAlpha) override;
};

}  // namespace platform
