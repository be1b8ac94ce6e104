#pragma once
// What graphics draw with: screen pixels with the bottom-left origin, like the rest of the
// interface. The UI system hands its graphics a painter over the renderer's screen painter; tests
// can hand them a recording one.
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/math.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

class ScreenPainter;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void fillPolygon(std::span<const Vec2> corners, Color color) = 0;
  // `anchor` is the text box's point named by `alignment`; rotation in degrees counter-clockwise.
  virtual void drawText(std::string_view text, Vec2 anchor, float sizePixels, Color color, TextAnchor alignment,
                        float rotation) = 0;
  // Limits drawing to an axis-aligned screen box (intersected with the current one).
  virtual void pushClip(const UiRect& screenBox) = 0;
  virtual void popClip() = 0;
};

// The painter over the renderer's screen painter (flips y for it).
class ScreenUiPainter : public UiPainter {
 public:
  explicit ScreenUiPainter(ScreenPainter& painter) : painter_(painter) {}
  void fillPolygon(std::span<const Vec2> corners, Color color) override;
  void drawText(std::string_view text, Vec2 anchor, float sizePixels, Color color, TextAnchor alignment,
                float rotation) override;
  void pushClip(const UiRect& screenBox) override;
  void popClip() override;

 private:
  ScreenPainter& painter_;
  std::vector<Vec2> flipped_;
};

}  // namespace platform
