#pragma once
// The render service. Each frame it
//   frame(): advances particle systems and trails on the scaled frame time;
//   draw():  computes sprite visibility against every camera rectangle (and sends the events),
//            then for each camera by depth clears its viewport and draws every drawable
//            (sprites, lines, texts, particles, trails) of active objects in sort order, then
//            runs the overlay callbacks (the UI) in the order they were added, then presents.
// Without a back end (headless logic tests) it draws nothing but still computes visibility, for a
// screen of the size given.
//
//   auto* r = world.addSystem(std::make_unique<Renderer>(world, OffscreenBackend::create(1280, 720)));
//   r->addOverlay([](ScreenPainter& p) { p.fillRect({0, 0, 100, 40}, Color{0, 0, 0, 0.5f}); });
//   world.runFrame(1.0f / 60.0f);
//   r->savePng("frame.png");
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_backend.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/system.hpp"

namespace platform {

class World;
class ComponentList;
class Camera;
class Component;
class Renderable;
class Sprite;
class SceneObject;
class FontCache;
class TextureCache;

class Renderer : public System {
 public:
  using OverlayId = uint64_t;
  using Overlay = std::function<void(ScreenPainter&)>;

  // `backend` may be null: no pixels, visibility only, on a screen of the default size.
  Renderer(World& world, std::unique_ptr<RenderBackend> backend);
  ~Renderer() override;

  // ---- Screen
  int screenWidth() const;   // pixels
  int screenHeight() const;  // pixels
  void setHeadlessScreenSize(int width, int height);  // the screen size without a back end
  RenderBackend* backend() const { return backend_.get(); }
  // The painter for the current frame's overlays (null without a back end).
  ScreenPainter* painter() const { return painter_.get(); }

  // ---- Overlays: drawn in screen pixels after the world, in the order added, every frame.
  OverlayId addOverlay(Overlay draw);
  void removeOverlay(OverlayId id);  // safe inside an overlay callback

  // ---- Frames
  bool closeRequested() const { return backend_ && backend_->closeRequested(); }
  Pixel readPixel(int x, int y) const;         // of the last drawn frame; zero without a back end
  bool savePng(const std::string& path) const; // false (logged) on failure or without a back end
  int64_t framesDrawn() const { return framesDrawn_; }
  int64_t trianglesDrawn() const { return painter_ ? painter_->trianglesDrawn() : 0; }  // all frames
  // Whether a sprite that is on overlaps a camera rectangle of the last visibility pass.
  bool seenAtLastFrame(const Sprite& sprite) const;

  // ---- System hooks
  void frame(float seconds, float unscaledSeconds) override;
  void draw() override;

 private:
  struct DrawItem {
    Renderable* renderable;
    int layer;
    int order;
    float z;
    size_t sequence;
  };
  void connectLists();
  void gatherCameras();
  // Sends the visibility events; true when any hook ran (and so may have changed the scene).
  bool updateVisibility();
  void drawCamera(Camera& camera);

  World& world_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<ScreenPainter> painter_;
  struct OverlayEntry {
    OverlayId id;
    Overlay draw;
  };
  std::vector<OverlayEntry> overlays_;
  OverlayId nextOverlayId_ = 1;
  int headlessWidth_ = render::settings::kDefaultScreenWidth;
  int headlessHeight_ = render::settings::kDefaultScreenHeight;
  int64_t framesDrawn_ = 0;

  // The world keeps the lists of renderables, sprites and cameras as components come and go; the
  // renderer only reads them. Without a back end nothing is drawn, so only sprites (visibility)
  // and the simulated renderables (particles, trails) are looked at.
  const ComponentList* renderables_ = nullptr;
  const ComponentList* watchers_ = nullptr;   // components with visibility hooks
  const ComponentList* cameraList_ = nullptr;
  const ComponentList* simulated_ = nullptr;
  std::vector<Renderable*> simulateNow_;    // scratch: those switched on this frame
  std::vector<Sprite*> spritesNow_;         // scratch: the sprites followed as the pass began
  std::vector<SceneObject*> watchedObjects_;  // scratch: the objects holding a watcher
  std::vector<Ref<Sprite>> followed_;       // the sprites followed at the last pass
  uint64_t visibilityPass_ = 0;
  std::vector<Camera*> cameras_;            // scratch: the cameras that are on, by depth
  std::vector<DrawItem> items_;
  std::vector<Rect> views_;            // the cameras' world rectangles at the last pass
  std::vector<Component*> targets_;    // scratch: components told of a visibility change
};

}  // namespace platform
