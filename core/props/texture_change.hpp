#pragma once
// textureChange: repaints a writable texture with coloured noise every 2 s from 1 s after it
// starts: a random bluish-green start colour, then each pixel (column by column from the left,
// each column from the bottom) drifts from the one before by up to 0.3 per channel.
#include <memory>

#include "platform/runtime/component.hpp"

namespace platform {
class WritableTexture;
}

namespace core {

class textureChange : public platform::Component {
 public:
  std::shared_ptr<platform::WritableTexture> texture;  // the picture repainted

  static constexpr float kFirstDelay = 1.0f;  // seconds
  static constexpr float kPeriod = 2.0f;      // seconds
  static constexpr float kDrift = 0.3f;       // largest change of a channel from pixel to pixel

  void onStart() override;
  // Paints the noise and applies the texture.
  void saveall();
};

}  // namespace core
