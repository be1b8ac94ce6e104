/*
 * Shifts the layer on both axes from two camera samples taken one step apart, and tints its sprite
 * once from the sky line.
 */
#include "core/props/parralax.hpp"

#include "core/props/parallax_camera.hpp"
#include "core/props/props_settings.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Parralax::onStart() {
  Camera = props::findCameraObject(world());
  // A Background that is already set wins over the search by name.
  if (!Background)
    if (auto* sky = props::findSkyLine(world())) Background = sky->ref<platform::LineRenderer>();
  // Start from where the camera is, so the first update moves by its motion only.
  ActualCamPos = PastCamPos = props::cameraPosition(Camera);
  // The sky's colour is read when the delayed call runs, so a change made to it before then is
  // picked up.
  invoke(props::settings::kInvokeParallaxColor, kColorDelay, &Parralax::AdaptSkyColor);
}

void Parralax::onStep() {
  PastCamPos = ActualCamPos;
  ActualCamPos = props::cameraPosition(Camera);
  // Past minus present reverses the direction: with a positive Speed, a camera going right sends
  // the layer left.
  transform().translate(platform::Vec3((PastCamPos - ActualCamPos) * Speed * world().deltaTime()),
                        platform::Space::World);
}

void Parralax::AdaptSkyColor() {
  if (!AdaptColor || !Background) return;
  if (auto* sprite = object().getComponent<platform::Sprite>()) sprite->color = Background->startColor;
}

}  // namespace core
