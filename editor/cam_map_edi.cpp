/*
 * Each frame moves the camera by a share of its offset to the player and reduces its size, which
 * is first taken from the camera once.
 */
#include "editor/cam_map_edi.hpp"

#include "platform/render/camera.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace editor {

namespace {
constexpr float kClosestSize = 20.0f;
}

void camMapEdi::onEnabled() {
  if (sized_ || !cam) return;
  tailleCamera = cam->orthographicSize;
  sized_ = true;
}

void camMapEdi::onFrame() {
  if (!player || !cam) return;
  const float dt = world().deltaTime();
  xpos = player->position().x - transform().position().x;
  ypos = player->position().y - transform().position().y;
  transform().translate({xpos * speed * dt, ypos * speed * dt, 0.0f}, platform::Space::World);
  // The cut is per frame: 20.1 loses 0.407 and becomes 19.693, where it stays.
  if (tailleCamera > kClosestSize) tailleCamera -= tailleCamera / 50.0f + 0.005f;
  cam->orthographicSize = tailleCamera;
}

}  // namespace editor
