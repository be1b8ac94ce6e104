/*
 * Turns frame times into a label that changes once every three counted frames.
 */
#include "core/props/frame_pers.hpp"

#include <cmath>
#include <cstdio>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/text.hpp"

namespace core {

void framePers::onStart() {
  if (auto* t = object().getComponent<platform::Text>()) TextFps = t->ref<platform::Text>();
}

void framePers::onFrame() {
  float dt = world().unscaledDeltaTime();
  if (!(dt > 0.0f)) return;  // no rate for a frame without time
  // A frame of 0.016 s gives about 62.5, kept as 62.
  FrameRate = std::trunc(1.0f / dt);
  avgFpsMemo[static_cast<size_t>(fpsIndex)] = FrameRate;
  fpsIndex += 1;
  // The index wraps after the third slot, so each mean covers three new rates and is not a sliding
  // window.
  if (fpsIndex < static_cast<int>(avgFpsMemo.size())) return;
  fpsIndex = 0;
  avgFps = (avgFpsMemo[0] + avgFpsMemo[1] + avgFpsMemo[2]) / 3.0f;
  if (TextFps) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(avgFps));
    TextFps->text = text;
  }
}

}  // namespace core
