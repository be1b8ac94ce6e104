#include "platform/render/renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/render/camera.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderable.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/runtime/component_list.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend)
    : world_(world), backend_(std::move(backend)) {
  simulateNow_.reserve(render::settings::kReservedSimulated);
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

void Renderer::connectLists() {
  if (renderables_) return;
  renderables_ = &world_.componentsOfType<Renderable>();
  cameraList_ = &world_.componentsOfType<Camera>();
  simulated_ = &world_.componentsOfType<SimulatedRenderable>();
  watchers_ = &world_.visibilityWatchers();
}

namespace {
// Switched on, on an object that is active in the scene, and not destroyed.
bool live(const Component* c) { return c->isActiveAndEnabled() && !c->destroyed() && !c->object().destroyed(); }
}  // namespace

void Renderer::gatherCameras() {
  cameras_.clear();
  for (Component* c : cameraList_->items())
    if (live(c)) cameras_.push_back(type_match::as<Camera>(c));
  // By depth, keeping creation order among equals; an insertion sort needs no buffer (few cameras).
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);
}

void Renderer::frame(float seconds, float /*unscaledSeconds*/) {
  connectLists();
  // The ones on as the pass begins simulate, even when an earlier one switches them off.
  simulateNow_.clear();
  for (Component* c : simulated_->items()) {
    auto* r = type_match::as<SimulatedRenderable>(c);
    if (live(r) && r->simulates()) simulateNow_.push_back(r);
  }
  for (Renderable* r : simulateNow_)
    if (!r->destroyed()) r->simulate(seconds);
}

bool Renderer::updateVisibility() {
  gatherCameras();
  views_.clear();
  for (Camera* c : cameras_) views_.push_back(c->worldRect());
  bool hooksRan = false;
  // The sprites followed: those on objects with a watcher, in creation order, as the pass began
  // (a hook may add sprites).
  watchedObjects_.clear();
  for (Component* w : watchers_->items())
    if (!w->destroyed() && !w->object().destroyed()) watchedObjects_.push_back(&w->object());
  std::sort(watchedObjects_.begin(), watchedObjects_.end(),
            [](const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); });
  watchedObjects_.erase(std::unique(watchedObjects_.begin(), watchedObjects_.end()), watchedObjects_.end());
  spritesNow_.clear();
  for (SceneObject* o : watchedObjects_) o->appendComponents<Sprite>(spritesNow_);
  // Sprites no longer watched are no longer followed, and start unseen if they are again.
  ++visibilityPass_;
  for (Sprite* s : spritesNow_) s->watchedPass_ = visibilityPass_;
  for (const Ref<Sprite>& ref : followed_)
    if (Sprite* s = ref.get(); s && s->watchedPass_ != visibilityPass_) {
      s->watched_ = false;
      s->visible_ = false;
    }
  followed_.clear();
  for (Sprite* s : spritesNow_) followed_.push_back(s->ref<Sprite>());
  for (Sprite* s : spritesNow_) {
    if (s->destroyed() || s->object().destroyed()) continue;
    s->watched_ = true;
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

bool Renderer::seenAtLastFrame(const Sprite& s) const {
  Rect bounds;
  if (s.destroyed() || !s.isActiveAndEnabled() || !s.worldBounds(bounds)) return false;
  return std::any_of(views_.begin(), views_.end(), [&](const Rect& v) { return v.overlaps(bounds); });
}

void Renderer::drawCamera(Camera& camera) {
  painter_->setClipRect(camera.painterRect());
  if (camera.clearsBackground) painter_->clear(camera.backgroundColor);
  Rect seen = camera.worldRect();
  items_.clear();
  size_t sequence = 0;
  for (Component* c : renderables_->items()) {
    if (!live(c)) continue;
    auto* r = type_match::as<Renderable>(c);
    Rect bounds;
    if (!r->worldBounds(bounds) || !seen.overlaps(bounds)) continue;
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
  connectLists();
  const bool hooksRan = updateVisibility();
  if (!backend_) return;
  // Visibility hooks may have switched cameras on or off.
  if (hooksRan) gatherCameras();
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
