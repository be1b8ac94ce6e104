#pragma once
// The user-interface service. At the start of each frame (after the Input system, so add Input
// first) it lays out every canvas and routes this frame's touches to the controls; after the
// world is drawn it draws the canvases through the renderer's overlay. Without a renderer it does
// everything but draw, on a screen of the input's (or a set) size, with the same hit tests.
//
// It also tells the Input system which touches land on the interface, so a press on a button
// does not take an on-screen stick.
#include "platform/runtime/system.hpp"
#include "platform/ui/event_router.hpp"
#include "platform/ui/ui_tree.hpp"

namespace platform {

class World;
class Input;
class UiPainter;

class UiSystem : public System {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  // Screen pixels: a size set here, else the renderer's, else the input's.
  Vec2 screenSize() const;
  void setScreenSize(Vec2 pixels) { fixedScreen_ = pixels; }

  // The topmost object whose graphic takes pointers at a screen point, or null.
  SceneObject* hitTest(Vec2 screen);
  bool isOverInterface(Vec2 screen) { return hitTest(screen) != nullptr; }
  // Draws every canvas (the overlay does this each frame).
  void drawCanvases(UiPainter& painter);

  UiTree& tree() { return tree_; }
  EventRouter& router() { return router_; }

  void beginFrame(float unscaledSeconds) override;
  void sceneUnloading() override { router_.cancelAll(); }

 private:
  void connect();

  World& world_;
  UiTree tree_;
  EventRouter router_;
  Input* input_ = nullptr;
  Vec2 fixedScreen_;
  bool overlayAdded_ = false;
};

}  // namespace platform
