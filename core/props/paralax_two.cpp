/*
 * Samples the camera once a frame and shifts the layer by the x difference; both samples start
 * equal, so a camera's starting place causes no jump.
 */
#include "core/props/paralax_two.hpp"

#include "core/props/parallax_camera.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void ParalaxTwo::onStart() {
  Camera = props::findCameraObject(world());
  ActualCamPos = PastCamPos = props::cameraPosition(Camera);
}

void ParalaxTwo::onFrame() {
  PastCamPos = ActualCamPos;
  ActualCamPos = props::cameraPosition(Camera);
  float dx = (ActualCamPos.x - PastCamPos.x) * Speed * world().deltaTime();
  transform().translate({dx, 0.0f, 0.0f}, platform::Space::World);
}

}  // namespace core
