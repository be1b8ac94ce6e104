// The small makers of the menu's look: panels, labels with shadows, buttons, world shapes.
#include <string>

#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu/menu_scene_parts.hpp"
#include "scenes/menu/menu_scene_settings.hpp"

namespace scenes::menu {

using namespace platform;
namespace s = settings;

namespace {
constexpr Vec2 kShadowOffset{3.0f, -4.0f};
}  // namespace

// The view has to be copied explicitly, since std::string has no implicit conversion from
// std::string_view and the makers below pass names and texts on as strings.
std::string str(std::string_view v) { return std::string(v); }

// One corner serves as both anchors and as the pivot, so the offset runs from that corner of the
// parent to the same corner of the element. With corner {1, 1} and offset {-20, -10}, the
// element's top right corner lies 20 units left of the parent's and 10 below it.
Layout pinned(Vec2 corner, Vec2 offset, Vec2 size) { return {corner, corner, corner, size, offset}; }

// A pure scale with no shift of origin: right for sizes and distances, while a canvas position
// must first be taken relative to the point that counts as zero.
Vec2 metres(Vec2 canvasUnits) { return canvasUnits / s::kPixelsPerMetre; }

Image* panel(SceneObject& parent, std::string_view name, const Layout& layout, Color color, float radius) {
  Image* image = ui::makeImage(parent, str(name), layout, color);
  image->cornerRadius = radius;
  return image;
}

Text* label(SceneObject& parent, std::string_view name, const Layout& layout, std::string_view text, float size,
            Color color) {
  return ui::makeText(parent, str(name), layout, str(text), size, color);
}

// Two stretched texts in one holder that carries the name; the shadow goes in first, so the front
// text lies over it. Nothing links them after this call, so a caller who will change the wording
// needs `shadow` to change both.
Text* shadowedLabel(SceneObject& parent, std::string_view name, const Layout& layout, std::string_view text,
                    float size, Color color, Text** shadow) {
  SceneObject& holder = ui::makeElement(parent, str(name), layout)->object();
  Layout shifted = Layout::stretch();
  shifted.anchoredPosition = kShadowOffset;
  Text* back = label(holder, str(name) + "Shadow", shifted, text, size, s::kShadow);
  Text* front = label(holder, str(name) + "Text", Layout::stretch(), text, size, color);
  if (shadow) *shadow = back;
  return front;
}

Button* button(SceneObject& parent, std::string_view name, const Layout& layout, Color color, std::string_view text,
               float size) {
  // The named holder carries a drop shadow and the face above it, so showing or hiding the
  // button by its name takes both.
  SceneObject& holder = ui::makeElement(parent, str(name), layout)->object();
  Layout under = Layout::stretch();
  under.anchoredPosition = kShadowOffset * 1.5f;
  // Not a touch target, so the face answers touches and the shadow's overhang does not.
  panel(holder, "Drop", under, s::kShadow, 16.0f)->raycastTarget = false;
  Button* b = ui::makeButton(holder, str(name) + "Face", Layout::stretch(), color);
  if (auto* image = b->object().getComponent<Image>()) image->cornerRadius = 16.0f;
  if (!text.empty()) shadowedLabel(b->object(), ui::settings::kLabelName, Layout::stretch(), text, size, s::kText);
  return b;
}

// The track carries the slider and takes the touches. Corner radii and knob come from sizeDelta.y,
// so the layout needs a real height there, not a stretched one: a height of 20 gives radius 10, a
// knob of 28 and a knob radius of 14.
Slider* bar(SceneObject& parent, std::string_view name, const Layout& layout, Color fillColor, Image** fillImage) {
  Image* track = panel(parent, name, layout, s::kBarTrack, layout.sizeDelta.y * 0.5f);
  Image* fill = panel(track->object(), "Fill", Layout::stretch(), fillColor, layout.sizeDelta.y * 0.5f);
  fill->raycastTarget = false;
  fill->fillMethod = ImageFillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  const float knob = layout.sizeDelta.y * 1.4f;
  Image* handle = panel(track->object(), "Handle", {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {knob, knob}, {}}, s::kText,
                        knob * 0.5f);
  handle->raycastTarget = false;
  auto* slider = track->object().addComponent<Slider>();
  slider->targetGraphic = handle->ref<Graphic>();
  slider->handleRect = handle->object().getComponent<RectTransform>()->ref<RectTransform>();
  slider->trackRect = track->object().getComponent<RectTransform>()->ref<RectTransform>();
  slider->setValueWithoutNotify(0.0f);
  // The slider gets no link to the fill, which stays at 0 until the caller sets fillAmount through
  // this pointer.
  if (fillImage) *fillImage = fill;
  return slider;
}

Image* backdrop(SceneObject& parent, std::string_view name) {
  return ui::makeImage(parent, str(name), Layout::stretch(), s::kBackdrop);
}

// Meant for what button() returns: b is the face and its parent the named holder. Switching off b
// alone would leave the drop shadow showing.
SceneObject& holderOf(Button& b) { return b.object().transform().parent()->object(); }

Sprite* shape(World& world, SceneObject& parent, std::string_view name, Vec2 at, SpriteShape kind, Vec2 size,
              Color color, int order, float degrees) {
  SceneObject* o = world.createObject(str(name), &parent);
  o->transform().setLocalPose({at.x, at.y, 0.0f}, degrees);
  auto* sprite = o->addComponent<Sprite>(kind, size, color);
  sprite->sortingOrder = order;
  return sprite;
}

TextMesh* worldText(World& world, SceneObject& parent, std::string_view name, Vec2 at, std::string_view text,
                    float sizeMetres, Color color, int order) {
  SceneObject* o = world.createObject(str(name), &parent);
  o->transform().setLocalPose({at.x, at.y, 0.0f}, 0.0f);
  auto* mesh = o->addComponent<TextMesh>(str(text));
  mesh->fontSize = 10;
  mesh->characterSize = sizeMetres;
  mesh->color = color;
  mesh->sortingOrder = order;
  return mesh;
}

}  // namespace scenes::menu
