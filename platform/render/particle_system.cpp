/*
 * Emits particles, ages and moves them, and draws them with optional trailing ribbons. Each
 * simulate() call first fires the bursts and rate emission due in that step, then moves all living
 * particles, the new ones included, and last removes the expired ones. Two flags carry the state:
 * emitting_ means the cycle still produces particles, while playing_ stays set until the last
 * particle is gone. Positions are stored in world or object space according to worldSpace, and the
 * bounds and drawing code convert them as they read.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"

namespace platform {

using render::settings::kMaxParticleTrailPoints;

void ParticleSystem::play() {
  playing_ = true;
  emitting_ = true;
  // Living particles stay: a restart resets only the cycle clock, the owed fraction and the
  // pending start bursts.
  cycleTime_ = 0.0f;
  emitCarry_ = 0.0f;
  firstUpdate_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
  emitting_ = false;
  if (clearParticles) clear();
  // With particles still alive playing_ stays set, and simulate() clears it once the last one
  // expires.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
  // Leaves emitting_ alone, so a manual emit on a stopped system starts no cycle and playing ends
  // when these particles die.
  if (!particles_.empty()) playing_ = true;
}

// Room for every particle it may hold at once, made with the template copy, not mid-fight.
void ParticleSystem::onBuilt() { particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0))); }

void ParticleSystem::onEnabled() {
  if (playOnAwake) play();
}

void ParticleSystem::onDisabled() { stop(true); }

void ParticleSystem::emitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& rng = random();
  Particle p;
  // The spread is centred on the up axis: a spreadAngle of 90 gives -45 to 45 degrees.
  float angle = rng.range(-0.5f, 0.5f) * spreadAngle;
  // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the radius,
  // and that inner disc holds a quarter of the area.
  float radius = emitRadius > 0.0f ? emitRadius * std::sqrt(rng.value()) : 0.0f;
  float around = rng.range(0.0f, 360.0f);
  Vec2 offset = Vec2{radius, 0.0f}.rotated(around);
  float speed = startSpeed.sample(rng);
  // World-space particles take the object's position and direction once, at birth, so moving the
  // object later does not drag them along.
  if (worldSpace) {
    const Transform& t = transform();
    p.position = t.position().xy() + offset;
    p.velocity = t.up().rotated(angle) * speed;
  } else {
    p.position = offset;
    p.velocity = Vec2{0.0f, 1.0f}.rotated(angle) * speed;
  }
  // The floor keeps age / lifetime finite when the sampled lifetime is zero or negative.
  p.lifetime = std::max(startLifetime.sample(rng), 1e-4f);
  p.size = startSize.sample(rng);
  p.startColor = startColor.sample(rng);
  particles_.push_back(p);
}

Vec2 ParticleSystem::toWorld(Vec2 p) const { return worldSpace ? p : transform().transformPoint(p); }

Color ParticleSystem::particleColor(const Particle& p) const {
  Color c = p.startColor;
  if (colorOverLifetimeEnabled) {
    Color g = colorOverLifetime.evaluate(p.age / p.lifetime);
    c = c * g;
  }
  return c;
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0.0f) return;
  if (playing_ && emitting_) {
    float from = cycleTime_;
    cycleTime_ += seconds;
    // Bursts whose time falls in this frame's part of the cycle; a cycle may end inside it.
    while (true) {
      // With duration 1, cycleTime_ at 0.9 and a step of 0.3, the first pass covers bursts after
      // 0.9 up to 1.0; the clock then wraps to 0.2 and the second pass covers 0 to 0.2. The lower
      // limit is exclusive except at a cycle's start, so a burst on a step boundary fires once.
      float until = std::min(cycleTime_, duration);
      for (const ParticleBurst& b : bursts)
        if ((firstUpdate_ ? b.time >= from : b.time > from) && b.time <= until) emit(b.count);
      firstUpdate_ = false;
      // A duration of zero or less must leave here, since subtracting it would never bring the
      // clock below the end.
      if (cycleTime_ < duration || duration <= 0.0f) break;
      if (!looping) {
        emitting_ = false;
        break;
      }
      cycleTime_ -= duration;
      from = 0.0f;
      firstUpdate_ = true;  // the new cycle's bursts at 0 fire too
      // The step ended exactly on the cycle's end: firstUpdate_ stays set, so the bursts at 0 wait
      // for the next call.
      if (cycleTime_ <= 0.0f) break;
    }
    // Carries the fraction between steps: at 10 per second and steps of 0.04 s it reads 0.4, 0.8,
    // then 1.2, which emits one and keeps 0.2.
    emitCarry_ += rateOverTime * seconds;
    int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    if (emitting_) emit(count);
  }

  const Vec2 gravity{0.0f, render::settings::kParticleGravity * gravityModifier};
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position, so the move already uses this step's gravity.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    if (!trails.enabled) continue;
    float trailLife = trails.lifetime * p.lifetime;
    int keep = 0;
    // Compacts the unexpired points in place, oldest first; keep never passes i, so no unread
    // point is overwritten.
    for (int i = 0; i < p.trailCount; ++i) {
      p.trailAge[static_cast<size_t>(i)] += seconds;
      if (p.trailAge[static_cast<size_t>(i)] < trailLife) {
        p.trail[static_cast<size_t>(keep)] = p.trail[static_cast<size_t>(i)];
        p.trailAge[static_cast<size_t>(keep)] = p.trailAge[static_cast<size_t>(i)];
        ++keep;
      }
    }
    p.trailCount = keep;
    bool moved = p.trailCount == 0 ||
                 Vec2::distance(p.trail[static_cast<size_t>(p.trailCount - 1)], p.position) >= trails.minVertexDistance;
    if (!moved) continue;
    if (p.trailCount == kMaxParticleTrailPoints) {  // full: the oldest point goes
      std::move(p.trail.begin() + 1, p.trail.end(), p.trail.begin());
      std::move(p.trailAge.begin() + 1, p.trailAge.end(), p.trailAge.begin());
      --p.trailCount;
    }
    p.trail[static_cast<size_t>(p.trailCount)] = p.position;
    p.trailAge[static_cast<size_t>(p.trailCount)] = 0.0f;
    ++p.trailCount;
  }
  // Runs after the ageing above, so the particles left for drawing have age / lifetime below 1.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_ && particles_.empty()) playing_ = false;
}

bool ParticleSystem::worldBounds(Rect& bounds) const {
  if (particles_.empty()) return false;
  float pad = 0.0f;
  Vec2 first = toWorld(particles_[0].position);
  bounds = {first.x, first.y, 0.0f, 0.0f};
  for (const Particle& p : particles_) {
    bounds.include(toWorld(p.position));
    for (int i = 0; i < p.trailCount; ++i) bounds.include(toWorld(p.trail[static_cast<size_t>(i)]));
    // The box so far holds only centres and trail points, so it grows by the largest particle size
    // or ribbon width.
    pad = std::max(pad, p.size * std::max(1.0f, trails.widthMultiplier));
  }
  bounds = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
  return true;
}

void ParticleSystem::drawTrail(const Particle& p, const Camera& camera, ScreenPainter& painter) {
  if (p.trailCount < 1) return;
  Affine2 toScreen = Affine2::ofCamera(camera);
  // The object's transform applies first, then the camera's, taking a local point to the screen in
  // one step.
  if (!worldSpace) toScreen = toScreen.after(Affine2::ofTransform(transform()));
  const float ppu = camera.pixelsPerUnit();
  const float trailLife = std::max(trails.lifetime * p.lifetime, 1e-6f);
  Color life = trails.colorOverLifetime.evaluate(p.age / p.lifetime);
  Color own = trails.inheritParticleColor ? particleColor(p) : Color{1, 1, 1, 1};
  scratchPoints_.clear();
  scratchWidths_.clear();
  scratchColors_.clear();
  auto add = [&](Vec2 local, float age) {
    // The ribbon narrows with age: with trailLife 0.2, a point aged 0.05 gives t = 0.25 and three
    // quarters of the full width.
    float t = clampf(age / trailLife, 0.0f, 1.0f);
    Color along = trails.colorOverTrail.evaluate(t);
    scratchPoints_.push_back(toScreen.apply(local));
    scratchWidths_.push_back(p.size * trails.widthMultiplier * ppu * (1.0f - t));
    scratchColors_.push_back(own * life * along);
  };
  // Starts at the particle itself, then walks the stored points backwards, because the newest is
  // last.
  add(p.position, 0.0f);
  for (int i = p.trailCount - 1; i >= 0; --i) add(p.trail[static_cast<size_t>(i)], p.trailAge[static_cast<size_t>(i)]);
  painter.drawPolyline(scratchPoints_, scratchWidths_, scratchColors_);
}

void ParticleSystem::draw(const Camera& camera, ScreenPainter& painter) {
  if (particles_.empty()) return;
  // Ribbons get their own pass first, so no trail covers another particle's shape.
  if (trails.enabled)
    for (const Particle& p : particles_) drawTrail(p, camera, painter);
  Affine2 toScreen = Affine2::ofCamera(camera);
  if (!worldSpace) toScreen = toScreen.after(Affine2::ofTransform(transform()));
  const float ppu = camera.pixelsPerUnit();
  for (const Particle& p : particles_) {
    Vec2 c = toScreen.apply(p.position);
    float half = p.size * 0.5f * ppu;
    Color color = particleColor(p);
    if (particleShape == SpriteShape::Rectangle)
      painter.fillRect({c.x - half, c.y - half, 2 * half, 2 * half}, color);
    else
      painter.fillCircle(c, half, color);
  }
}

}  // namespace platform
