#pragma once
// Small builders that every weapon template uses: a sprite on an object, a generated sound that
// sweeps its pitch while it fades out (there are no art or sound files), a hit component, and the
// teams' colours.
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {
class CollisionWeapon;
struct ColorSheme;
}  // namespace core

namespace weapons::kit {

// How hard a hit pushes each kind of thing struck (the hit component's four push strengths).
struct HitPush {
  float weapon;       // a weapon part
  float head;         // the head
  float member;       // a member of a fighter
  float smallMember;  // a small member of a fighter
};

// A sprite of `shape` and `size` (local units) drawn at sorting `order`, moved by `offset`.
platform::Sprite* addSprite(platform::SceneObject& o, platform::SpriteShape shape, platform::Vec2 size,
                            platform::Color color, int order, platform::Vec2 offset = {});

// A clip of `seconds` that starts at `loudness` and fades to silence while its wave length (in
// seconds) goes from `waveStart` to `waveEnd`; `vibrato` is the generator's (depth, rate, phase).
platform::AudioClipRef sweepClip(std::string_view name, float seconds, float loudness, float waveStart,
                                 float waveEnd, platform::Vec3 vibrato = {});

// A hit component doing `damage` with the given pushes and the shared clash and hit sounds.
core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, HitPush push);
// The same, pushing everything it strikes alike.
core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float push);

// The burst a projectile's hit leaves (its hit component's burst template, one per pooled shot):
// a puff of `colour` particles and a blast of `push` within `radius` metres that throws the
// enemies from the hit; the hit set-up turns the blast's mask to the team.
void buildHitBurst(platform::SceneObject& root, platform::Color colour, float push, float radius);

// The four teams' colours (blue, red, green, purple) that weapon parts and shots take by team.
const core::ColorSheme& teamColours();

}  // namespace weapons::kit
