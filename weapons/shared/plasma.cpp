/*
 * Attaches a charge to the first suitable body it meets and undoes the attachment when switched
 * off, so the same object can be fired again. Connect allows one attachment per use. The blast
 * belongs to onDisabled, so it follows whatever switched the object off, even if nothing was hit.
 */
#include "weapons/shared/plasma.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void plasma::onCreated() {
  if (explosion) explosion->transform().setParent(nullptr, true);
}

void plasma::onStart() {
  if (source) return;
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
}

void plasma::onContactBegin(const platform::Contact& contact) {
  // A part without a body cannot hold the joint, so the charge stays free to stick to a later
  // contact.
  if (Connect || !core::layers::isBodyLayer(contact.otherObject().layer()) || !contact.otherBody) return;
  if (rb) rb->setLinearDrag(kStuckDrag);
  Connect = true;
  if (Joint) {
    // The target is set before the joint is enabled, so the joint never starts without it;
    // onDisabled undoes this in the reverse order.
    Joint->setConnectedBody(contact.otherBody);
    Joint->setEnabled(true);
  }
  if (dit) dit->setEnabled(true);
}

void plasma::onDisabled() {
  if (source && SoundEnd) source->playOneShot(SoundEnd, kEndVolume);
  Connect = false;
  if (Joint) {
    Joint->setEnabled(false);
    Joint->setConnectedBody(nullptr);
  }
  if (dit) dit->setEnabled(false);
  if (platform::SceneObject* blast = explosion.get()) {
    blast->transform().setPosition(transform().position());
    blast->setActive(true);
  }
  if (rb) rb->setLinearDrag(0.0f);
}

}  // namespace weapons
