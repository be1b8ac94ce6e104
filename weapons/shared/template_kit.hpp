#pragma once
// Small builders that every weapon template uses: a sprite on an object and a generated sound that
// sweeps its pitch while it fades out (there are no art or sound files).
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons::kit {

// A sprite of `shape` and `size` (local units) drawn at sorting `order`, moved by `offset`.
platform::Sprite* addSprite(platform::SceneObject& o, platform::SpriteShape shape, platform::Vec2 size,
                            platform::Color color, int order, platform::Vec2 offset = {});

// A clip of `seconds` that starts at `loudness` and fades to silence while its wave length (in
// seconds) goes from `waveStart` to `waveEnd`; `vibrato` is the generator's (depth, rate, phase).
platform::AudioClipRef sweepClip(std::string_view name, float seconds, float loudness, float waveStart,
                                 float waveEnd, platform::Vec3 vibrato = {});

}  // namespace weapons::kit
