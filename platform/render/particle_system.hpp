#pragma once
// Bursts of small shapes. Each particle is born at the object's position (within `emitRadius`),
// leaves at its start speed in a direction within `spreadAngle` of the object's up axis, falls with
// kParticleGravity x `gravityModifier`, and dies at the end of its lifetime. Start colour, size,
// lifetime and speed are each fixed or random between two values. The renderer advances every
// particle system in its frame() call on the scaled frame time (time scale 0 freezes them).
//
// Playing: play() restarts the emission cycle of `duration` seconds (a rate per second plus bursts
// at set times); a looping system repeats it. stop() ends emission (living particles finish);
// clear() removes the living particles. Switching the component or its object off stops and
// clears it; switching it back on plays again from the start when `playOnAwake` is set.
#include <array>
#include <vector>

#include "platform/render/gradient.hpp"
#include "platform/render/min_max_value.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/renderable.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the emission cycle
  int count = 10;     // particles emitted at once
};

// Trails: a fading ribbon behind each particle.
struct ParticleTrails {
  bool enabled = false;              // the trail module's switch
  float lifetime = 0.2f;             // trail length as a fraction of the particle's lifetime
  float widthMultiplier = 1.0f;      // ribbon width at the particle, times the particle's size
  float minVertexDistance = 0.05f;   // world units the particle moves before a new point is kept
  Gradient colorOverLifetime;        // trail colour by the particle's age (0 born .. 1 dying)
  Gradient colorOverTrail;           // trail colour along the ribbon (0 at the particle .. 1 tail)
  bool inheritParticleColor = true;  // multiplies by the particle's own colour
};

class ParticleSystem : public SimulatedRenderable {
 public:
  // Main values.
  float duration = 1.0f;                 // seconds of one emission cycle
  bool looping = true;                   // repeat the cycle
  bool playOnAwake = true;               // play when switched on
  MinMaxFloat startLifetime{1.0f};       // seconds
  MinMaxFloat startSpeed{3.0f};          // world units per second
  MinMaxFloat startSize{0.2f};           // world units, the particle's width
  MinMaxColor startColor{Color{1.0f, 1.0f, 1.0f, 1.0f}};
  float gravityModifier = 0.0f;          // times kParticleGravity
  int maxParticles = 200;                // living particles at most; further emission is dropped
  bool worldSpace = true;                // particles stay in the world; else they follow the object
  SpriteShape particleShape = SpriteShape::Circle;  // Circle or Rectangle

  // Emission.
  float rateOverTime = 10.0f;            // particles per second while emitting
  std::vector<ParticleBurst> bursts;     // each fires once per cycle

  // Where they start and where they go.
  float emitRadius = 0.0f;               // world units around the object's position
  float spreadAngle = 360.0f;            // degrees around the object's up axis (360: every way)

  // Colour over lifetime: the start colour times the gradient at age / lifetime.
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;

  ParticleTrails trails;

  // Control.
  void play();                      // starts (or restarts) the emission cycle
  void stop(bool clearParticles = false);  // ends emission; optionally removes the particles
  void clear();                     // removes the living particles
  void emit(int count);             // emits at once, playing or not
  bool isPlaying() const { return playing_; }      // emitting, or particles still alive
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }         // seconds into the current cycle

  // A living particle, for tests and tools.
  struct Particle {
    Vec2 position;   // world units (local to the object when not worldSpace)
    Vec2 velocity;   // units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color startColor;
    std::array<Vec2, render::settings::kMaxParticleTrailPoints> trail{};  // oldest first
    std::array<float, render::settings::kMaxParticleTrailPoints> trailAge{};
    int trailCount = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  Color particleColor(const Particle& p) const;  // its colour now

  void simulate(float seconds) override;
  bool simulates() const override { return true; }
  bool worldBounds(Rect& bounds) const override;
  void draw(const Camera& camera, ScreenPainter& painter) override;

  void onBuilt() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void emitOne();
  Vec2 toWorld(Vec2 p) const;
  void drawTrail(const Particle& p, const Camera& camera, ScreenPainter& painter);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emitCarry_ = 0.0f;  // fraction of a particle owed by the rate
  bool firstUpdate_ = false;  // bursts at the very start of a cycle still to fire
  std::vector<Vec2> scratchPoints_;
  std::vector<float> scratchWidths_;
  std::vector<Color> scratchColors_;
  std::vector<Vec2> outline_;
};

}  // namespace platform
