/*
 * One trigger handler serves both cases, fighter parts first and weapon parts second, with active
 * as their shared lock. Whichever case runs sets active and schedules Rearm, so the second test
 * fails after a body hit. The spark, the sound and the store are optional.
 */
#include "weapons/shared/elec_blade.hpp"

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

namespace {

// Share of DAMAGE by the part's tag. Other tags give 0, which skips the damage but not the
// paralysis.
float partFactor(const platform::SceneObject& part) {
  if (part.tag == core::settings::kTagSmallMember) return 0.66f;
  if (part.tag == core::settings::kTagMember) return 0.5f;
  if (part.tag == core::settings::kTagHead) return 0.83f;
  return 0.0f;
}

}  // namespace

// A source set in the template is kept; the shared one is sought only when Sound is on.
void elecBlade::findSource() {
  if (!Sound || source) return;
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
}

void elecBlade::onStart() {
  if (core::GameManager* store = world().findObjectOfType<core::GameManager>()) GameManag = store->ref<core::GameManager>();
  findSource();
  if (elec) elec->transform().setParent(nullptr, true);
}

void elecBlade::onEnabled() {
  if (!getData) {
    if (core::GameManager* store = core::findGameManager(world())) GameManag = store->ref<core::GameManager>();
    getData = true;
  }
  findSource();
}

void elecBlade::onTriggerBegin(platform::Collider& other) {
  platform::SceneObject& part = other.object();
  core::CharHP* anyHp = part.getComponentInParent<core::CharHP>(true);
  if (core::layers::isBodyLayer(part.layer()) && !active && anyHp) {
    if (!getData) {
      if (core::GameManager* store = core::findGameManager(world())) GameManag = store->ref<core::GameManager>();
      getData = true;
    }
    platform::Transform* parent = part.transform().parent();
    // Damage and paralysis need a CharHP on the part's direct parent; one found higher up still
    // brings the lock, spark and sound.
    core::CharHP* hp = parent ? parent->object().getComponent<core::CharHP>() : nullptr;
    if (hp) {
      const float factor = partFactor(part);
      const float mult = GameManag ? GameManag->damageMult : 1.0f;
      // With DAMAGE 0.1, a head hit at damageMult 1 costs 0.1 x 0.83 = 0.083 of full health.
      if (factor > 0.0f) hp->ApplyDamage(DAMAGE * factor * mult);
      hp->ParalyseReverseTimer(kParalyse, 0);
    }
    active = true;
    invoke(settings::kInvokeElecBladeRearm, kBodyLock, &elecBlade::Rearm);
    // A spark still active from an earlier hit is not moved.
    if (platform::SceneObject* spark = elec.get(); spark && !spark->activeSelf()) {
      spark->transform().setPosition(part.transform().position());
      // Height sets both axes, so a scale of (3, 2) becomes (2, 2).
      const float y = spark->transform().localScale().y;
      spark->transform().setLocalScale({y, y, 1.0f});
      spark->setActive(true);
    }
    if (source && ColSound1) source->playOneShot(ColSound1, kSoundVolume);
  }
  if (part.tag == core::settings::kTagWeaponPart && !active) {
    // Speed is kept and only the direction turns: (3, -1) becomes (-3, 1).
    if (platform::RigidBody* body = other.attachedBody()) body->setVelocity(body->velocity() * -1.0f);
    active = true;
    invoke(settings::kInvokeElecBladeRearm, kWeaponLock, &elecBlade::Rearm);
  }
}

}  // namespace weapons
