/*
 * Builds a canvas and the controls of a menu as scene objects and wires up the references between
 * their parts. makeElement is the base: it creates a child object with its rect, and makeImage and
 * makeText add a graphic to it. Each control builder puts its component on the background image's
 * object and hangs the other parts below. Control components are added before their references are
 * set, so toggles and sliders finish with a silent set that brings the parts in line.
 */
#include "platform/ui/ui_builders.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_settings.hpp"

namespace platform::ui {

namespace s = settings;

SceneObject* makeCanvas(World& world, std::string name, CanvasDefinition definition) {
  SceneObject* o = world.createObject(std::move(name));
  o->addComponent<RectTransform>();
  o->addComponent<Canvas>(definition);
  return o;
}

RectTransform* makeElement(SceneObject& parent, std::string name, const RectLayout& layout) {
  SceneObject* o = parent.world().createObject(std::move(name), &parent);
  auto* rt = o->addComponent<RectTransform>();
  rt->setAnchors(layout.anchorMin, layout.anchorMax);
  rt->setPivot(layout.pivot);
  rt->setSizeDelta(layout.sizeDelta);
  rt->setAnchoredPosition(layout.anchoredPosition);
  return rt;
}

Image* makeImage(SceneObject& parent, std::string name, const RectLayout& layout, Color color) {
  auto* img = makeElement(parent, std::move(name), layout)->object().addComponent<Image>();
  img->color = color;
  return img;
}

Text* makeText(SceneObject& parent, std::string name, const RectLayout& layout, std::string text, float fontSize,
               Color color) {
  auto* t = makeElement(parent, std::move(name), layout)->object().addComponent<Text>(std::move(text), fontSize);
  t->color = color;
  return t;
}

Button* makeButton(SceneObject& parent, std::string name, const RectLayout& layout, Color background,
                   std::string label, float fontSize) {
  Image* img = makeImage(parent, std::move(name), layout, background);
  auto* b = img->object().addComponent<Button>();
  b->targetGraphic = img->ref<Graphic>();
  // The label is a Text, which has raycastTarget off, so a press on it reaches the button's image.
  if (!label.empty()) makeText(img->object(), std::string(s::kLabelName), RectLayout::stretch(), std::move(label), fontSize);
  return b;
}

Toggle* makeToggle(SceneObject& parent, std::string name, const RectLayout& layout, Color box, Color check) {
  Image* bg = makeImage(parent, std::move(name), layout, box);
  // Anchors at 0.2 and 0.8 with no size delta cover the middle 60% of the box: a 100 unit box gets
  // a 60 unit mark that scales with it.
  Image* mark = makeImage(bg->object(), std::string(s::kCheckmarkName), {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {}, {}}, check);
  mark->raycastTarget = false;
  auto* t = bg->object().addComponent<Toggle>();
  t->targetGraphic = bg->ref<Graphic>();
  t->checkGraphic = mark->ref<Graphic>();
  // The state does not change, but set still disables the check graphic, which was not wired up
  // when the component was added.
  t->setIsOnWithoutNotify(false);
  return t;
}

Slider* makeSlider(SceneObject& parent, std::string name, const RectLayout& layout, Color track, Color fill,
                   Color handle) {
  Image* bg = makeImage(parent, std::move(name), layout, track);
  // Both x anchors start at 0 with no size delta, so the fill has no width until the slider moves
  // an anchor to the value.
  Image* f = makeImage(bg->object(), std::string(s::kFillName), {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, fill);
  f->raycastTarget = false;
  // The knob's width: a 200 by 20 layout gives a square knob 20 wide. It equals the track's height
  // only when the layout's vertical anchors coincide; with RectLayout::stretch() it is 0.
  const float h = layout.sizeDelta.y;
  Image* knob = makeImage(bg->object(), std::string(s::kHandleName), {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {h, 0.0f}, {}}, handle);
  auto* sl = bg->object().addComponent<Slider>();
  // The knob takes the tint, not the track image that Selectable would pick on the slider's own
  // object.
  sl->targetGraphic = knob->ref<Graphic>();
  sl->fillRect = f->object().getComponent<RectTransform>()->ref<RectTransform>();
  sl->handleRect = knob->object().getComponent<RectTransform>()->ref<RectTransform>();
  sl->trackRect = bg->object().getComponent<RectTransform>()->ref<RectTransform>();
  // Needed even though the value is already 0: set redraws without a change, which places the fill
  // and the knob now that their rects are known.
  sl->setValueWithoutNotify(0.0f);
  return sl;
}

ScrollView* makeScrollView(SceneObject& parent, std::string name, const RectLayout& layout, Vec2 contentSize,
                           Color background) {
  Image* bg = makeImage(parent, std::move(name), layout, background);
  RectTransform* viewport = makeElement(bg->object(), std::string(s::kViewportName), RectLayout::stretch());
  // The mask sits on the viewport, a separate child, so it is the content below it that gets
  // clipped and not the background image.
  viewport->object().addComponent<RectMask>();
  // Anchors and pivot are all at the top-left (0, 1), so a zero position lines up the two corners
  // and a larger content size extends right and down.
  RectTransform* content =
      makeElement(viewport->object(), std::string(s::kContentName), {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, contentSize, {}});
  auto* sv = bg->object().addComponent<ScrollView>();
  sv->viewport = viewport->ref<RectTransform>();
  sv->content = content->ref<RectTransform>();
  return sv;
}

Dropdown* makeDropdown(SceneObject& parent, std::string name, const RectLayout& layout,
                       const std::vector<std::string>& options, Color background, float fontSize) {
  Image* bg = makeImage(parent, std::move(name), layout, background);
  // The caption covers the whole box but, being a Text, leaves pointers to the background image.
  Text* caption = makeText(bg->object(), std::string(s::kLabelName), RectLayout::stretch(), {}, fontSize);
  auto* d = bg->object().addComponent<Dropdown>();
  d->targetGraphic = bg->ref<Graphic>();
  d->captionText = caption->ref<Text>();
  d->setOptions(options);
  return d;
}

}  // namespace platform::ui
