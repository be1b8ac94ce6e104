#include "platform/render/screen_painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
  std::vector<SDL_FRect> rects;  // rows waiting (software back end), all of rectColor
  SDL_Color rectColor{0, 0, 0, 0};
};

ScreenPainter::ScreenPainter(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures)
    : renderer_(renderer), fonts_(fonts), textures_(textures), batch_(std::make_unique<Batch>()) {
  SDL_RendererInfo info;
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
  flushRects();  // rows queued before these triangles draw first (both are never queued at once)
  if (texture != batch_->texture) {
    flush();
    batch_->texture = texture;
  }
}

void ScreenPainter::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  SDL_Color sc = toSdl(color);
  if (sc.a == 0) return;
  flushRects();
  setBatchTexture(nullptr);
  batch_->vertices.push_back({{a.x, a.y}, sc, {0, 0}});
  batch_->vertices.push_back({{b.x, b.y}, sc, {0, 0}});
  batch_->vertices.push_back({{c.x, c.y}, sc, {0, 0}});
}

void ScreenPainter::flushRects() {
  if (batch_->rects.empty()) return;
  const SDL_Color c = batch_->rectColor;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // Opaque: a plain fill gives the blended result exactly, without blending each pixel.
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectsF(renderer_, batch_->rects.data(), static_cast<int>(batch_->rects.size()));
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  batch_->rects.clear();
}

// Pixel rows of a convex shape, with the coverage rule of the triangle filler: a pixel is in when
// its centre is, centres on a left or top edge count and on a right or bottom edge do not.
// Rows with the same extent merge into one rectangle, so an upright rectangle is one fill.
bool ScreenPainter::fillSpans(std::span<const Vec2> corners, Color color) {
  if (!software_ || corners.size() < 3) return false;
  const SDL_Color sc = toSdl(color);
  if (sc.a == 0) return true;
  float top = corners[0].y, bottom = corners[0].y;
  for (const Vec2& p : corners) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Rect clip = clipRect();
  const int row0 = static_cast<int>(std::max(std::ceil(top - 0.5f), std::floor(clip.top())));
  const int row1 = static_cast<int>(std::min(std::ceil(bottom - 0.5f), std::ceil(clip.bottom())));
  if (row1 <= row0) return true;  // covers no pixel centre
  flush();  // the triangles queued so far go first
  if (!batch_->rects.empty() && std::memcmp(&batch_->rectColor, &sc, sizeof sc) != 0) flushRects();
  batch_->rectColor = sc;
  const size_t n = corners.size();
  int lastX0 = 0, lastX1 = 0;
  bool open = false;
  for (int row = row0; row < row1; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float left = INFINITY, right = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = corners[i], b = corners[(i + 1) % n];
      if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not cross this row's centre line
      if (b.y < a.y) std::swap(a, b);  // the same sums whichever shape the edge belongs to
      const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (!(left <= right)) {
      open = false;
      continue;
    }
    // Kept to the clip in floats first: a shape far off screen must not overflow the integers.
    const int x0 = static_cast<int>(std::max(std::ceil(left - 0.5f), std::floor(clip.left())));
    const int x1 = static_cast<int>(std::min(std::ceil(right - 0.5f), std::ceil(clip.right())));
    if (x1 <= x0) {
      open = false;
      continue;
    }
    if (open && x0 == lastX0 && x1 == lastX1) {
      batch_->rects.back().h += 1.0f;
    } else {
      batch_->rects.push_back({static_cast<float>(x0), static_cast<float>(row), static_cast<float>(x1 - x0), 1.0f});
      lastX0 = x0;
      lastX1 = x1;
      open = true;
    }
  }
  return true;
}

void ScreenPainter::flush() {
  flushRects();
  if (batch_->vertices.empty()) return;
  trianglesDrawn_ += static_cast<int64_t>(batch_->vertices.size() / 3);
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
  const Vec2 quad[4] = {a, b, c, d};
  if (fillSpans(quad, color)) return;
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
  if (software_) {
    scratch_.clear();
    for (int i = 0; i < n; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
      scratch_.push_back({center.x + std::cos(a) * radius, center.y - std::sin(a) * radius});
    }
    if (fillSpans(scratch_, color)) return;
  }
  Vec2 prev{center.x + radius, center.y};
  for (int i = 1; i <= n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    Vec2 next{center.x + std::cos(a) * radius, center.y - std::sin(a) * radius};
    addTriangle(center, prev, next, color);
    prev = next;
  }
}

void ScreenPainter::fillConvexPolygon(std::span<const Vec2> corners, Color color) {
  if (fillSpans(corners, color)) return;
  for (size_t i = 1; i + 1 < corners.size(); ++i) addTriangle(corners[0], corners[i], corners[i + 1], color);
}

// Rows from a to b (same x), each of the colour the triangles would give its centre, rows of equal
// colour drawn as one rectangle.
void ScreenPainter::fillUprightGradient(Vec2 a, Vec2 b, float halfWidth, Color ca, Color cb) {
  const Rect clip = clipRect();
  const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  const int row0 = static_cast<int>(std::max(std::ceil(top - 0.5f), std::floor(clip.top())));
  const int row1 = static_cast<int>(std::min(std::ceil(bottom - 0.5f), std::ceil(clip.bottom())));
  const float x0 = a.x - halfWidth, x1 = a.x + halfWidth;
  auto colourAt = [&](int row) {
    const float t = clampf((static_cast<float>(row) + 0.5f - a.y) / (b.y - a.y), 0.0f, 1.0f);
    return Color{lerpf(ca.r, cb.r, t), lerpf(ca.g, cb.g, t), lerpf(ca.b, cb.b, t), lerpf(ca.a, cb.a, t)};
  };
  int start = row0;
  while (start < row1) {
    const Color c = colourAt(start);
    const SDL_Color sc = toSdl(c);
    int end = start + 1;
    while (end < row1) {
      const SDL_Color next = toSdl(colourAt(end));
      if (std::memcmp(&next, &sc, sizeof sc) != 0) break;
      ++end;
    }
    const float y0 = static_cast<float>(start), y1 = static_cast<float>(end);
    const Vec2 band[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    fillSpans(band, c);
    start = end;
  }
}

// One piece of a cut polygon: as rows where the back end fills rows faster. Neighbouring pieces
// meet without a gap or an overlap, as rows compute a shared edge the same way from both sides.
void ScreenPainter::addPolygonTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  const Vec2 corners[3] = {a, b, c};
  if (!fillSpans(corners, color)) addTriangle(a, b, c, color);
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
      addPolygonTriangle(a, b, c, color);
      scratchIndices_.erase(scratchIndices_.begin() + k);
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: draw what is left as a fan
  }
  for (size_t k = 1; k + 1 < scratchIndices_.size(); ++k)
    addPolygonTriangle(at(0), at(static_cast<int>(k)), at(static_cast<int>(k + 1)), color);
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
      const Vec2 quad[4] = {a + na, b + nb, b - nb, a - na};
      if (software_ && std::memcmp(&ca, &cb, sizeof ca) == 0 && fillSpans(quad, colors[i])) {
        prevNormal = nextNormal;
        continue;
      }
      // A lone upright segment blending along its length (a gradient band): rows of one colour.
      if (software_ && n == 2 && a.x == b.x && widths[0] == widths[1]) {
        fillUprightGradient(a, b, std::fabs(na.x), colors[0], colors[1]);
        return;
      }
      setBatchTexture(nullptr);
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
