/*
 * Starts a repeating call that repaints the whole texture; without a texture the call does
 * nothing.
 */
#include "core/props/texture_change.hpp"

#include "core/props/props_settings.hpp"
#include "platform/render/writable_texture.hpp"
#include "platform/runtime/random.hpp"

namespace core {

void textureChange::onStart() {
  invokeRepeating(props::settings::kInvokeNoise, kFirstDelay, kPeriod, &textureChange::saveall);
}

void textureChange::saveall() {
  if (!texture) return;
  platform::Random& rng = platform::random();
  float r = rng.range(0.0f, 0.3f), g = rng.range(0.3f, 1.0f), b = rng.range(0.6f, 1.0f), alpha = 1.0f;
  // The colour is declared outside both loops, so the drift carries over from the end of one
  // column to the start of the next.
  for (int x = 0; x < texture->width(); ++x)
    for (int y = 0; y < texture->height(); ++y) {
      texture->setPixel(x, y, {r, g, b, alpha});
      r += rng.range(-kDrift, kDrift);
      g += rng.range(-kDrift, kDrift);
      b += rng.range(-kDrift, kDrift);
      alpha += 1.0f;
    }
  texture->apply();
}

}  // namespace core
