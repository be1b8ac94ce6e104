#pragma once
// The round shots of the staff-like casters (pickaxe, scepter): a small ball on the weapon layer
// that hits once, lives a set number of steps, and is fired from a pool by an InstanteProjectil
// power on the weapon's head. Each family keeps its own tuning and what steers or ends the shot.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {
struct ParticleConteneur;
}  // namespace core

namespace weapons {

class InstanteProjectil;

namespace kit {

struct RoundShotTuning {
  float radius, mass, gravity, damage, choc;  // metres, kilograms, gravity scale, damage, push
  platform::Color colour;
  int life;  // DestroyInTime, steps
};

struct RoundShotParts {
  platform::RigidBody* body;
  platform::Sprite* sprite;
};

// Builds the shot on `root`: body, circle collider, a sprite a little larger than the collider at
// `sortingOrder`, its hit (weapon parts pushed at 0.6 of the rest), the effect link that switches
// it on and off, the team-layer adaptation and its life.
RoundShotParts buildRoundShot(platform::SceneObject& root, const RoundShotTuning& t, int sortingOrder);

// A power on the weapon `root` firing shots of `list` from a pool of `pool` with `impulse`, from
// the weapon's own position; the shots fly free of the weapon, which moves fast. Starts off.
InstanteProjectil* addRoundShotPower(platform::SceneObject& root, platform::RigidBody* body,
                                     const core::ParticleConteneur& list, int pool, float impulse,
                                     const platform::AudioClipRef& clip);

}  // namespace kit
}  // namespace weapons
