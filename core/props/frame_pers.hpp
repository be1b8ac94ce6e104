#pragma once
// framePers: the frame-rate label. Each frame it notes the frame rate (1 / the unscaled frame
// time, truncated) in the next of three slots; after the third it shows their mean. A frame of
// zero length (time stood still, or the first frame) has no rate and is left out.
#include <array>
#include <string>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Text;
}

namespace core {

class framePers : public platform::Component {
 public:
  float FrameRate = 0.0f;                 // frames per second of the last frame, whole
  platform::Ref<platform::Text> TextFps;  // the label, its own object's text
  std::string DevideIde;                  // not used
  int numAffichage = 0;                   // not used
  std::array<float, 3> avgFpsMemo{};      // the last three rates
  float avgFps = 0.0f;                    // their mean, as shown
  int fpsIndex = 0;                       // the next slot of avgFpsMemo

  void onStart() override;
  void onFrame() override;
};

}  // namespace core
