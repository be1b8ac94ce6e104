/*
 * Launches a reusable set of bodies in a ring through delayed calls scheduled by onEnabled. On the
 * first use BuildRing fills the list well before Burst reads it, 0.02 s against 0.8 s; later uses
 * schedule Burst alone and launch the same bodies again. Burst ends by switching the object off,
 * which leads to onDisabled and the sound.
 */
#include "weapons/shared/proj_autour.hpp"

#include <string>

#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/effect_class.hpp"
#include "core/fight/fight_lookup.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

void projAutour::onCreated() {
  if (!eff) eff = object().getComponent<core::Effect>();
}

void projAutour::onEnabled() {
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
      source = shared->ref<platform::AudioSource>();
  invoke(settings::kInvokeRingBurst, kBurstDelay, &projAutour::Burst);
  if (!FirstTime) {
    // Marked when the build is scheduled, not when it is done, so switching on again never
    // schedules a second one.
    FirstTime = true;
    invoke(settings::kInvokeRingBuild, kRingBuildDelay, &projAutour::BuildRing);
  }
}

void projAutour::onDisabled() {
  if (source && explose) source->playOneShot(explose);
}

void projAutour::BuildRing() {
  if (proj.empty() || !proj[0]) {
    platform::log::warning("projAutour: no projectile to build the ring from");
    return;
  }
  platform::SceneObject& first = proj[0]->object();
  // Taken out from under this object, since Burst turns it between items and then switches it off,
  // which would carry a child along.
  first.transform().setParent(nullptr, true);
  for (size_t k = 1; k < proj.size(); ++k) {
    platform::SceneObject* copy = world().clone(first);
    platform::RigidBody* body = copy ? copy->getComponent<platform::RigidBody>() : nullptr;
    // A failed copy leaves an empty handle, which the loop below and Burst both skip.
    proj[k] = body ? body->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  }
  platform::RigidBody* link = eff ? eff->rbLink.get() : nullptr;
  core::PlayerDirection* owner = eff ? eff->playDir.get() : nullptr;
  const int team = eff ? eff->teamEffect : 0;
  // Starts at item 0, so the original projectile is linked as well as its copies.
  for (auto& item : proj) {
    if (!item) continue;
    auto* itemEffect = item->object().getComponent<core::EFFECT_CLASS>();
    if (!itemEffect) continue;
    itemEffect->Init(link, owner, team);
    platform::log::info(std::string("projAutour: ring projectile linked to ") +
                        (link ? std::string(link->object().name) : "nothing"));
  }
}

void projAutour::Burst() {
  const int n = static_cast<int>(proj.size());
  for (auto& item : proj) {
    if (item) {
      platform::SceneObject& o = item->object();
      o.transform().setPose(transform().position(), transform().rotation());
      o.setActive(true);
      // The bodies are reused, and speed left from an earlier burst would otherwise add to the new
      // impulse.
      item->setVelocity({});
      item->addImpulse(o.transform().up() * kLaunchImpulse);
    }
    // The turn happens for an empty slot too, leaving a gap while the others keep their angles: 8
    // items are 45 degrees apart whether or not one is missing. An empty list never gets here, so
    // n is not zero.
    transform().rotate(static_cast<float>(360 / n));  // whole degrees: the ring falls short of a turn
  }
  object().setActive(false);
}

}  // namespace weapons
