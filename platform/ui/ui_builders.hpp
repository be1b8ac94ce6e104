#pragma once
// Builders for menus made in code: each makes a scene object with its rect and the components of
// one control, with the usual children (label, fill, handle, viewport and content, list rows).
//
//   SceneObject* canvas = ui::makeCanvas(world, "Menu", {.referenceResolution = {1920, 1080}});
//   Button* play = ui::makeButton(*canvas, "Play", ui::RectLayout::at({0, -200}, {300, 90}),
//                                 {0.2f, 0.6f, 1, 1}, "Play", 40);
//   play->onClick.add([&] { startFight(); });
#include <string>
#include <vector>

#include "platform/runtime/math.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

class World;
class SceneObject;
class RectTransform;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class ScrollView;
class Dropdown;

namespace ui {

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};  // canvas units (the size itself for unstretched anchors)
  Vec2 anchoredPosition{};         // canvas units from the anchors

  // Centred on the parent's centre plus `position`, of a fixed size.
  static RectLayout at(Vec2 position, Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position}; }
  // Covering the parent.
  static RectLayout stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {}}; }
};

SceneObject* makeCanvas(World& world, std::string name, CanvasDefinition definition = {});
RectTransform* makeElement(SceneObject& parent, std::string name, const RectLayout& layout);
Image* makeImage(SceneObject& parent, std::string name, const RectLayout& layout, Color color);
Text* makeText(SceneObject& parent, std::string name, const RectLayout& layout, std::string text, float fontSize,
               Color color = {0.0f, 0.0f, 0.0f, 1.0f});
// A button with an image background and, when `label` is not empty, a centred label child.
Button* makeButton(SceneObject& parent, std::string name, const RectLayout& layout, Color background,
                   std::string label = {}, float fontSize = 24.0f);
// A toggle: a background box and a checkmark child shown while on.
Toggle* makeToggle(SceneObject& parent, std::string name, const RectLayout& layout, Color box, Color check);
// A horizontal slider 0..1: a track image, a fill child and a handle child.
Slider* makeSlider(SceneObject& parent, std::string name, const RectLayout& layout, Color track, Color fill,
                   Color handle);
// A scroll view with a clipping viewport and a content child of `contentSize`, whose top-left
// corner starts at the viewport's top-left corner.
ScrollView* makeScrollView(SceneObject& parent, std::string name, const RectLayout& layout, Vec2 contentSize,
                           Color background);
Dropdown* makeDropdown(SceneObject& parent, std::string name, const RectLayout& layout,
                       const std::vector<std::string>& options, Color background, float fontSize = 24.0f);

}  // namespace ui
}  // namespace platform
