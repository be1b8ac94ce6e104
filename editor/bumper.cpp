/*
 * Turns a touch into a push in two stages: the contact callback records the fighter, starts the
 * cooldown and grows the picture, and the next step sets the velocity and plays the sound. Later
 * steps shrink the picture to its rest scale, while a delayed call to knockReturn ends the
 * cooldown.
 */
#include "editor/bumper.hpp"

#include <cmath>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "editor/editor_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace editor {

namespace s = editor_settings;

void bumper::findSource() {
  if (source) return;
  if (platform::SceneObject* shared = world().find(core::settings::kSoundObject))
    source = shared->getComponent<platform::AudioSource>();
}

void bumper::onStart() {
  findSource();
  imageScaleVar = imageScale;
}

void bumper::setImageScale(float scale) {
  if (image) image->setLocalScale({scale, scale, s::kBumperImageDepthScale});
}

void bumper::onContactBegin(const platform::Contact& contact) {
  // The flags end at different times: knockback at the next step, cooldown when knockReturn runs.
  if (knockback || cooldown) return;
  platform::SceneObject& other = contact.otherObject();
  if (!core::layers::isBodyLayer(other.layer())) return;
  core::CharHP* hp = other.getComponentInParent<core::CharHP>(true);
  if (!hp || !hp->corps) return;
  cooldown = true;
  perso = hp->ref<core::CharHP>();
  // This is a plain pointer, so onStep follows it only after perso has yielded a fighter that
  // still has a main body.
  colBody = &hp->corps->object().transform();
  knockback = true;
  imageScaleVar = imageScale * s::kBumperGrowth;
  setImageScale(imageScaleVar);
  invoke(s::kInvokeKnockReturn, s::kBumperCooldownSeconds, &bumper::knockReturn);
  if (br) br->setEnabled(true);
}

void bumper::onStep() {
  if (knockback) {
    knockback = false;
    core::CharHP* hp = perso.get();
    if (hp && hp->corps && colBody) {
      const platform::Vec3 from = transform().position();
      const platform::Vec3 to = colBody->position();
      platform::Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
      const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // If the two centres coincide, the direction is zero: this avoids dividing by a tiny length,
      // and the body's velocity becomes zero.
      const platform::Vec2 direction = length > 1e-5f ? platform::Vec2{d.x / length, d.y / length} : platform::Vec2{};
      hp->corps->setVelocity(direction * s::kBumperSpeed);
    }
    findSource();
    if (source && bump) source->playOneShot(bump, s::kBumperVolume);
    // The step that pushes leaves the picture at full growth; shrinking starts with the following
    // step.
    return;
  }
  imageScaleVar /= s::kBumperShrink;
  setImageScale(imageScaleVar);
  if (imageScaleVar < imageScale) {
    if (br) br->setEnabled(false);
    setImageScale(imageScale);
  }
}

void bumper::knockReturn() {
  cooldown = false;
  setImageScale(imageScale);
}

}  // namespace editor
