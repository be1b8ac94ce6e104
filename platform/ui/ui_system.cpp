/*
 * Runs a world's interface: it routes touches to graphics at the start of a frame, draws the
 * canvases as a renderer overlay and finds the object under a screen point. The tree of graphics
 * is rebuilt before each of these uses, so they see the current scene.
 */
#include "platform/ui/ui_system.hpp"

#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_painter.hpp"

namespace platform {

UiSystem::UiSystem(World& world) : world_(world) { connect(); }

// Services go together with their world, so the input's test pointing here never outlives it.
UiSystem::~UiSystem() = default;

// Runs again each frame, as the input or renderer may not be there yet at construction. input_ and
// overlayAdded_ make sure that each is hooked up once.
void UiSystem::connect() {
  if (!input_) {
    input_ = world_.system<Input>();
    if (input_) input_->setTouchTakenBefore([this](Vec2 p) { return isOverInterface(p); });
  }
  if (!overlayAdded_) {
    if (auto* renderer = world_.system<Renderer>()) {
      renderer->addOverlay([this](ScreenPainter& p) {
        ScreenUiPainter painter(p);
        drawCanvases(painter);
      });
      overlayAdded_ = true;
    }
  }
}

// A fixed size counts only when both sides are positive; then come the renderer, the input and the
// defaults.
Vec2 UiSystem::screenSize() const {
  if (fixedScreen_.x > 0.0f && fixedScreen_.y > 0.0f) return fixedScreen_;
  if (auto* renderer = world_.system<Renderer>())
    return {static_cast<float>(renderer->screenWidth()), static_cast<float>(renderer->screenHeight())};
  if (input_) return input_->screenSize();
  return {static_cast<float>(render::settings::kDefaultScreenWidth), static_cast<float>(render::settings::kDefaultScreenHeight)};
}

SceneObject* UiSystem::hitTest(Vec2 screen) {
  tree_.rebuild(world_);
  const UiEntry* e = tree_.hit(screen);
  return e ? &e->graphic->object() : nullptr;
}

void UiSystem::beginFrame(float) {
  connect();
  tree_.rebuild(world_);
  if (input_) router_.process(world_, tree_, input_->touches());
}

void UiSystem::drawCanvases(UiPainter& painter) {
  tree_.rebuild(world_);  // frame hooks may have moved things since the frame began
  for (const UiEntry& e : tree_.entries()) {
    // An object may be marked destroyed while its graphic is still listed in the tree.
    if (e.graphic->object().destroyed()) continue;
    // Each entry pushes and pops its own clip, so none carries over to the next.
    if (e.clipped) painter.pushClip(e.clip);
    e.graphic->draw(painter, e.alpha);
    if (e.clipped) painter.popClip();
  }
}

}  // namespace platform
