/*
 * The start captures the camera, its zoom and the sky's two colours. After that each frame
 * repaints the known pieces, and the late update moves and scales the layer and, with AdaptColor,
 * gathers the pieces anew. The sky line is read only at the start, so its later changes are not
 * followed.
 */
#include "core/props/parralax_tree.hpp"

#include "core/props/parallax_camera.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void ParralaxTree::gatherPieces() {
  // Emptied first, since this runs every late frame with AdaptColor and would otherwise list each
  // piece again.
  childObject.clear();
  for (platform::Sprite* s : object().getComponentsInChildren<platform::Sprite>())
    childObject.push_back(s->ref<platform::Sprite>());
}

void ParralaxTree::colourPieces() {
  platform::Color c{(colorBas.r + colorHaut.r) / ratioColor, (colorBas.g + colorHaut.g) / ratioColor,
                    (colorBas.b + colorHaut.b) / ratioColor, (colorBas.a + colorHaut.a) / ratioColor};
  for (auto& piece : childObject)
    if (piece) piece->color = c;
}

void ParralaxTree::onStart() {
  Camera = props::findCameraObject(world());
  if (Camera)
    if (auto* c = Camera->getComponent<platform::Camera>()) cam = c->ref<platform::Camera>();
  // Later zoom is measured against this size, so it must be taken before the first late update.
  if (cam) referenceSize = cam->orthographicSize;
  ActualCamPos = PastCamPos = props::cameraPosition(Camera);
  if (AdaptColor) {
    gatherPieces();
    colourPieces();  // the template's colours until the sky is read
  }
  if (platform::LineRenderer* sky = props::findSkyLine(world())) {
    colorBas = sky->endColor;
    colorHaut = sky->startColor;
  }
  // Paints whatever childObject holds, so pieces listed from outside are coloured even with
  // AdaptColor off.
  colourPieces();
}

void ParralaxTree::onFrame() { colourPieces(); }

void ParralaxTree::onLateFrame() {
  PastCamPos = ActualCamPos;
  ActualCamPos = props::cameraPosition(Camera);
  transform().translate(platform::Vec3((ActualCamPos - PastCamPos) * Speed), platform::Space::World);
  if (cam && referenceSize != 0.0f) {
    // Going from size 5 to 2.5 with sizeParallax 0.2 gives 1 + 0.2 x (0.5 - 1) = 0.9.
    float s = 1.0f + sizeParallax * (cam->orthographicSize / referenceSize - 1.0f);
    transform().setLocalScale({s, s, 0.0f});
    newSized = {s, s};
  }
  if (AdaptColor) {
    gatherPieces();
    colourPieces();
  }
}

}  // namespace core
