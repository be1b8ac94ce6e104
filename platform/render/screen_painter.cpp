#include "platform/render/screen_painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/font_cache.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/render/writable_texture.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

namespace {

SDL_Color toSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(clampf(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(hasNeg && hasPos);
}

}  // namespace

struct ScreenPainter::Batch {
  std::vector<SDL_Vertex> vertices;
  SDL_Texture* texture = nullptr;
};

ScreenPainter::ScreenPainter(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures)
    : renderer_(renderer), fonts_(fonts), textures_(textures), batch_(std::make_unique<Batch>()) {
  batch_->vertices.reserve(4096);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

ScreenPainter::~ScreenPainter() = default;

int ScreenPainter::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int ScreenPainter::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

int ScreenPainter::segmentsForRadius(float radiusPixels) {
  float circumference = 2.0f * kPi * std::fabs(radiusPixels);
  int n = static_cast<int>(std::ceil(circumference / render::settings::kCurveSegmentPixels));
  return std::clamp(n, render::settings::kMinCircleSegments, render::settings::kMaxCircleSegments);
}

// ---- Batching: triangles of one texture (or none) go to SDL in one call.

void ScreenPainter::setBatchTexture(SDL_Texture* texture) {
  if (texture != batch_->texture) {
    flush();
    batch_->texture = texture;
  }
}

void ScreenPainter::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  SDL_Color sc = toSdl(color);
  if (sc.a == 0) return;
  setBatchTexture(nullptr);
  batch_->vertices.push_back({{a.x, a.y}, sc, {0, 0}});
  batch_->vertices.push_back({{b.x, b.y}, sc, {0, 0}});
  batch_->vertices.push_back({{c.x, c.y}, sc, {0, 0}});
}

void ScreenPainter::flush() {
  if (batch_->vertices.empty()) return;
  if (SDL_RenderGeometry(renderer_, batch_->texture, batch_->vertices.data(),
                         static_cast<int>(batch_->vertices.size()), nullptr, 0) != 0) {
    log::error(std::string(render::settings::kLogGeometryFailed) + SDL_GetError());
  }
  batch_->vertices.clear();
}

// ---- Shapes

void ScreenPainter::fillRect(Rect r, Color color) {
  if (r.empty()) return;
  Vec2 a{r.left(), r.top()}, b{r.right(), r.top()}, c{r.right(), r.bottom()}, d{r.left(), r.bottom()};
  addTriangle(a, b, c, color);
  addTriangle(a, c, d, color);
}

void ScreenPainter::fillRoundedRect(Rect r, float cornerRadius, Color color) {
  if (r.empty()) return;
  float radius = std::clamp(cornerRadius, 0.0f, std::min(r.width, r.height) * 0.5f);
  if (radius < 0.5f) {
    fillRect(r, color);
    return;
  }
  int perCorner = std::max(2, segmentsForRadius(radius) / 4);
  scratch_.clear();
  const Vec2 centres[4] = {{r.right() - radius, r.top() + radius},
                           {r.left() + radius, r.top() + radius},
                           {r.left() + radius, r.bottom() - radius},
                           {r.right() - radius, r.bottom() - radius}};
  // Screen y is down, so a corner at angle a sits at (cos a, -sin a) from its centre.
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= perCorner; ++i) {
      float a = (corner * 90.0f + 90.0f * static_cast<float>(i) / perCorner) * kDegToRad;
      scratch_.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y - std::sin(a) * radius});
    }
  }
  Vec2 centre = r.center();
  for (size_t i = 0; i < scratch_.size(); ++i)
    addTriangle(centre, scratch_[i], scratch_[(i + 1) % scratch_.size()], color);
}

void ScreenPainter::fillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0.0f) return;
  int n = segmentsForRadius(radius);
  Vec2 prev{center.x + radius, center.y};
  for (int i = 1; i <= n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    Vec2 next{center.x + std::cos(a) * radius, center.y - std::sin(a) * radius};
    addTriangle(center, prev, next, color);
    prev = next;
  }
}

void ScreenPainter::fillConvexPolygon(std::span<const Vec2> corners, Color color) {
  for (size_t i = 1; i + 1 < corners.size(); ++i) addTriangle(corners[0], corners[i], corners[i + 1], color);
}

// Ear clipping: fine for the handful of corners the game's polygons have.
void ScreenPainter::fillPolygon(std::span<const Vec2> corners, Color color) {
  const int n = static_cast<int>(corners.size());
  if (n < 3) return;
  float area = 0.0f;
  for (int i = 0; i < n; ++i) {
    const Vec2& p = corners[static_cast<size_t>(i)];
    const Vec2& q = corners[static_cast<size_t>((i + 1) % n)];
    area += p.x * q.y - q.x * p.y;
  }
  if (area == 0.0f) return;
  const float sign = area > 0.0f ? 1.0f : -1.0f;
  scratchIndices_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) scratchIndices_[static_cast<size_t>(i)] = i;
  auto at = [&](int k) { return corners[static_cast<size_t>(scratchIndices_[static_cast<size_t>(k)])]; };
  int guard = 0;
  while (scratchIndices_.size() > 3 && guard < n * n) {
    ++guard;
    const int m = static_cast<int>(scratchIndices_.size());
    bool clipped = false;
    for (int k = 0; k < m; ++k) {
      Vec2 a = at((k + m - 1) % m), b = at(k), c = at((k + 1) % m);
      if (cross(a, b, c) * sign <= 0.0f) continue;  // reflex corner
      bool blocked = false;
      for (int j = 0; j < m && !blocked; ++j) {
        if (j == k || j == (k + 1) % m || j == (k + m - 1) % m) continue;
        blocked = insideTriangle(at(j), a, b, c);
      }
      if (blocked) continue;
      addTriangle(a, b, c, color);
      scratchIndices_.erase(scratchIndices_.begin() + k);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: draw what is left as a fan
  }
  for (size_t k = 1; k + 1 < scratchIndices_.size(); ++k)
    addTriangle(at(0), at(static_cast<int>(k)), at(static_cast<int>(k + 1)), color);
}

void ScreenPainter::drawLine(Vec2 from, Vec2 to, float width, Color color) {
  Vec2 dir = (to - from).normalized();
  if (dir.sqrLength() == 0.0f || width <= 0.0f) return;
  Vec2 n = Vec2{-dir.y, dir.x} * (width * 0.5f);
  addTriangle(from + n, to + n, to - n, color);
  addTriangle(from + n, to - n, from - n, color);
}

void ScreenPainter::drawPolyline(std::span<const Vec2> points, std::span<const float> widths,
                                 std::span<const Color> colors) {
  const size_t n = std::min({points.size(), widths.size(), colors.size()});
  if (n < 2) return;
  setBatchTexture(nullptr);
  // Each point gets a left and a right corner along the mitred normal of its two segments.
  auto normalAt = [&](size_t i) {
    Vec2 in = i > 0 ? (points[i] - points[i - 1]).normalized() : Vec2{};
    Vec2 out = i + 1 < n ? (points[i + 1] - points[i]).normalized() : Vec2{};
    if (in.sqrLength() == 0.0f) in = out;
    if (out.sqrLength() == 0.0f) out = in;
    Vec2 tangent = (in + out).normalized();
    if (tangent.sqrLength() == 0.0f) tangent = out;
    Vec2 normal{-tangent.y, tangent.x};
    float cosHalf = Vec2::dot(normal, Vec2{-out.y, out.x});
    float miter = 1.0f / std::max(cosHalf, 0.5f);  // limits spikes at sharp turns to twice the width
    return normal * miter;
  };
  Vec2 prevNormal = normalAt(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vec2 nextNormal = normalAt(i + 1);
    Vec2 a = points[i], b = points[i + 1];
    if ((b - a).sqrLength() > 0.0f) {
      Vec2 na = prevNormal * (widths[i] * 0.5f), nb = nextNormal * (widths[i + 1] * 0.5f);
      SDL_Color ca = toSdl(colors[i]), cb = toSdl(colors[i + 1]);
      if (ca.a != 0 || cb.a != 0) {
        SDL_Vertex v0{{a.x + na.x, a.y + na.y}, ca, {0, 0}}, v1{{b.x + nb.x, b.y + nb.y}, cb, {0, 0}};
        SDL_Vertex v2{{b.x - nb.x, b.y - nb.y}, cb, {0, 0}}, v3{{a.x - na.x, a.y - na.y}, ca, {0, 0}};
        batch_->vertices.insert(batch_->vertices.end(), {v0, v1, v2, v0, v2, v3});
      }
    }
    prevNormal = nextNormal;
  }
}

void ScreenPainter::fillTriangles(std::span<const Vec2> corners, std::span<const Color> colors) {
  const size_t n = std::min(corners.size(), colors.size()) / 3 * 3;
  setBatchTexture(nullptr);
  for (size_t i = 0; i < n; ++i)
    batch_->vertices.push_back({{corners[i].x, corners[i].y}, toSdl(colors[i]), {0, 0}});
}

// ---- Text

namespace {
int textPixels(float sizePixels) {
  return std::clamp(static_cast<int>(std::lround(sizePixels)), render::settings::kMinTextPixels,
                    render::settings::kMaxTextPixels);
}
}  // namespace

Vec2 ScreenPainter::measureText(std::string_view text, float sizePixels) {
  int px = textPixels(sizePixels), w = 0, h = 0;
  if (!fonts_.measure(text, px, w, h)) return {};
  float scale = sizePixels / static_cast<float>(px);
  return {static_cast<float>(w) * scale, static_cast<float>(h) * scale};
}

void ScreenPainter::drawText(std::string_view text, Vec2 anchor, float sizePixels, Color color, TextAlign align,
                             TextVerticalAlign verticalAlign, float rotation) {
  if (text.empty() || sizePixels <= 0.0f || toSdl(color).a == 0) return;
  int px = textPixels(sizePixels);
  FontCache::TextImage image = fonts_.image(renderer_, text, px, static_cast<int>(align));
  if (!image.texture) return;
  float scale = sizePixels / static_cast<float>(px);
  float w = static_cast<float>(image.width) * scale, h = static_cast<float>(image.height) * scale;
  float fx = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
  float fy = verticalAlign == TextVerticalAlign::Top ? 0.0f : verticalAlign == TextVerticalAlign::Middle ? 0.5f : 1.0f;
  float ox = -w * fx, oy = -h * fy;
  Vec2 box[4] = {{ox, oy}, {ox + w, oy}, {ox + w, oy + h}, {ox, oy + h}};
  // Counter-clockwise as seen on a y-down screen.
  float c = std::cos(rotation * kDegToRad), s = std::sin(rotation * kDegToRad);
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = {anchor.x + box[i].x * c + box[i].y * s, anchor.y - box[i].x * s + box[i].y * c};
  addTexturedQuad(image.texture, corners, color);
}

// SDL's software renderer draws two triangles that form an upright rectangle as a plain copy,
// which loses mirroring; a mirrored picture is cut into four triangles around its centre instead.
void ScreenPainter::addTexturedQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color) {
  SDL_Color sc = toSdl(color);
  if (sc.a == 0) return;
  setBatchTexture(texture);
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto vertex = [&](int i) { return SDL_Vertex{{corners[i].x, corners[i].y}, sc, uv[i]}; };
  const bool mirrored = cross(corners[0], corners[1], corners[3]) < 0.0f;
  if (!mirrored) {
    for (int i : {0, 1, 2, 0, 2, 3}) batch_->vertices.push_back(vertex(i));
    return;
  }
  Vec2 mid = (corners[0] + corners[2]) * 0.5f;
  SDL_Vertex centre{{mid.x, mid.y}, sc, {0.5f, 0.5f}};
  for (int i = 0; i < 4; ++i) batch_->vertices.insert(batch_->vertices.end(), {vertex(i), vertex((i + 1) % 4), centre});
}

// ---- Pictures

void ScreenPainter::drawTexture(WritableTexture& texture, const Vec2 (&corners)[4], Color tint) {
  SDL_Texture* t = textures_.texture(renderer_, texture);
  if (!t) return;
  addTexturedQuad(t, corners, tint);
}

// ---- Clipping

void ScreenPainter::applyClip() {
  flush();
  if (clipStack_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clipStack_.back();
  int x0 = static_cast<int>(std::floor(r.left())), y0 = static_cast<int>(std::floor(r.top()));
  int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
  // SDL reads an empty clip rect as "no clipping": keep a one-pixel rect off-screen instead.
  SDL_Rect clip = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void ScreenPainter::pushClipRect(Rect r) {
  clipStack_.push_back(clipStack_.empty() ? r : clipStack_.back().intersection(r));
  applyClip();
}

void ScreenPainter::popClipRect() {
  if (!clipStack_.empty()) clipStack_.pop_back();
  applyClip();
}

void ScreenPainter::setClipRect(Rect r) {
  clipStack_.clear();
  clipStack_.push_back(r);
  applyClip();
}

void ScreenPainter::clearClipRect() {
  clipStack_.clear();
  applyClip();
}

Rect ScreenPainter::clipRect() const {
  if (!clipStack_.empty()) return clipStack_.back();
  return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

void ScreenPainter::clear(Color color) {
  flush();
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (clipStack_.empty()) {
    SDL_RenderClear(renderer_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Rect r = clipStack_.back();
    SDL_FRect fr{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(renderer_, &fr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
}

}  // namespace platform
