#include "platform/render/renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/render/camera.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/renderable.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend)
    : world_(world), backend_(std::move(backend)) {
  if (backend_) {
    fonts_ = std::make_unique<FontCache>();
    textures_ = std::make_unique<TextureCache>();
    painter_ = std::make_unique<ScreenPainter>(backend_->renderer(), *fonts_, *textures_);
  }
}

// The painter and caches hold SDL textures of the back end's renderer: they go first.
Renderer::~Renderer() {
  painter_.reset();
  textures_.reset();
  fonts_.reset();
  backend_.reset();
}

int Renderer::screenWidth() const { return backend_ ? backend_->width() : headlessWidth_; }
int Renderer::screenHeight() const { return backend_ ? backend_->height() : headlessHeight_; }

void Renderer::setHeadlessScreenSize(int width, int height) {
  headlessWidth_ = std::max(1, width);
  headlessHeight_ = std::max(1, height);
}

Renderer::OverlayId Renderer::addOverlay(Overlay draw) {
  OverlayId id = nextOverlayId_++;
  overlays_.push_back({id, std::move(draw)});
  return id;
}

void Renderer::removeOverlay(OverlayId id) {
  // Marked now, erased after the overlay pass, so a callback may remove itself or another.
  for (auto& o : overlays_)
    if (o.id == id) o.draw = nullptr;
}

Pixel Renderer::readPixel(int x, int y) const { return backend_ ? backend_->readPixel(x, y) : Pixel{}; }

bool Renderer::savePng(const std::string& path) const { return backend_ && backend_->savePng(path); }

// Everything drawable on live objects, and every camera that is on. Sprites of inactive objects
// are kept too, so that switching one off ends its visibility.
void Renderer::gatherRenderables() {
  renderables_.clear();
  sprites_.clear();
  cameras_.clear();
  for (const auto& object : world_.objects()) {
    if (object->destroyed()) continue;
    const bool active = object->activeInHierarchy();
    for (const auto& component : object->components()) {
      Component* c = component.get();
      if (c->destroyed()) continue;
      if (auto* r = dynamic_cast<Renderable*>(c)) {
        if (auto* s = dynamic_cast<Sprite*>(r)) sprites_.push_back(s);
        if (active && c->enabled()) renderables_.push_back(r);
      } else if (auto* cam = dynamic_cast<Camera*>(c)) {
        if (active && c->enabled()) cameras_.push_back(cam);
      }
    }
  }
  std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void Renderer::frame(float seconds, float /*unscaledSeconds*/) {
  gatherRenderables();
  for (Renderable* r : renderables_)
    if (r->simulates() && !r->destroyed()) r->simulate(seconds);
}

bool Renderer::updateVisibility(const std::vector<Camera*>& cameras) {
  views_.clear();
  for (Camera* c : cameras) views_.push_back(c->worldRect());
  bool hooksRan = false;
  for (Sprite* s : sprites_) {
    if (s->destroyed() || s->object().destroyed()) continue;
    bool visible = false;
    Rect bounds;
    if (s->isActiveAndEnabled() && s->worldBounds(bounds))
      visible = std::any_of(views_.begin(), views_.end(), [&](const Rect& v) { return v.overlaps(bounds); });
    if (visible == s->visible_) continue;
    s->visible_ = visible;
    hooksRan = true;
    // A hook may add components or destroy things: call on a copy of the list.
    targets_.clear();
    for (const auto& c : s->object().components()) targets_.push_back(c.get());
    for (Component* c : targets_) {
      if (c->destroyed()) continue;
      if (visible)
        c->onBecameVisible();
      else
        c->onBecameInvisible();
    }
  }
  return hooksRan;
}

void Renderer::drawCamera(Camera& camera) {
  painter_->setClipRect(camera.painterRect());
  if (camera.clearsBackground) painter_->clear(camera.backgroundColor);
  Rect seen = camera.worldRect();
  items_.clear();
  size_t sequence = 0;
  for (Renderable* r : renderables_) {
    Rect bounds;
    if (r->destroyed() || !r->worldBounds(bounds) || !seen.overlaps(bounds)) continue;
    items_.push_back({r, r->sortingLayer, r->sortingOrder, r->transform().position().z, sequence++});
  }
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.sequence < b.sequence;
  });
  for (const DrawItem& item : items_) item.renderable->draw(camera, *painter_);
  painter_->flush();
}

void Renderer::draw() {
  gatherRenderables();
  const bool hooksRan = updateVisibility(cameras_);
  if (!backend_) return;
  // Visibility hooks may have switched things off: gather again before drawing.
  if (hooksRan) gatherRenderables();
  painter_->clearClipRect();
  if (cameras_.empty()) painter_->clear(Color{0.0f, 0.0f, 0.0f, 1.0f});
  for (Camera* camera : cameras_) drawCamera(*camera);
  painter_->clearClipRect();
  for (size_t i = 0; i < overlays_.size(); ++i) {
    if (!overlays_[i].draw) continue;
    Overlay call = overlays_[i].draw;  // a callback may add overlays and move the list
    call(*painter_);
  }
  overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [](const OverlayEntry& o) { return !o.draw; }),
                  overlays_.end());
  painter_->clearClipRect();
  painter_->flush();
  backend_->present();
  fonts_->endFrame();
  textures_->endFrame();
  ++framesDrawn_;
}

}  // namespace platform
