/*
 * An entry paralyses the fighter, sets Eletric and schedules ElectricChange to clear it. The sound
 * source is looked up at start and at each enabling until one is found, and a missing source only
 * mutes the charge.
 */
#include "weapons/shared/disemblr.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

void disemblr::findSource() {
  if (source) return;
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
}

void disemblr::onTriggerBegin(platform::Collider& other) {
  platform::SceneObject& part = other.object();
  if (!core::layers::isBodyLayer(part.layer()) || Eletric) return;
  // A part without a parent leaves the previous ParentStick in place.
  if (platform::Transform* parent = part.transform().parent()) ParentStick = parent->object().ref();
  if (effetLier && EffetLier) EffetLier->setActive(true);
  if (core::CharHP* hp = part.getComponentInParent<core::CharHP>(true)) hp->ParalyseReverseTimer(TimeParalyse, 1);
  // The lock is taken even when no CharHP was found above the part.
  Eletric = true;
  invoke(settings::kInvokeElectricChange, kLock, &disemblr::ElectricChange);
  if (source && PowerAbility) source->playOneShot(PowerAbility);
}

}  // namespace weapons
