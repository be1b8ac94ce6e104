/*
 * Contacts and steps share timeDisapear: a body contact zeroes it, onStep raises it to the limit,
 * and rearm clears it on creation and on enabling.
 */
#include "weapons/bazooka/banana.hpp"

#include <string>

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void banana::onCreated() {
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
  rearm();
}

void banana::rearm() {
  timeDisapear = 0;
  Etat = false;
}

void banana::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (core::layers::isBodyLayer(other.layer())) {
    core::CharHP* hp = other.getComponentInParent<core::CharHP>(true);
    // A body-layer object without a CharHP empties unit, yet the count below still starts.
    unit = hp ? hp->ref<core::CharHP>() : platform::Ref<core::CharHP>();
    if (hp) hp->StunTurnante(timeStun);
    setEnabled(true);
    // Zeroed here too, so the restart does not rely on onEnabled running for a banana already on.
    timeDisapear = 0;
  }
  if (other.tag == core::settings::kTagWeaponPart && rb) {
    const platform::Vec2 u = contact.point - other.transform().position().xy();
    const float length = u.length();
    // Dividing by length makes the force 300 at any distance, and the guard avoids dividing by
    // zero; u = (0, 2) gives (0, -300).
    if (length > kShortest) rb->addForce(u * (-kStrikeForce / length));
  }
}

void banana::onStep() {
  timeDisapear += 1;
  if (timeDisapear != kVanishSteps) return;
  setEnabled(false);
  object().setActive(false);
}

}  // namespace weapons
