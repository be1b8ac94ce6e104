/*
 * Throws back and hurts a fighter that touches the zone. onContactBegin only records the fighter,
 * the part and the direction and plays the hit sound; the next onStep applies push and damage. The
 * knockback flag joins the two, so one contact is handled per physics step.
 */
#include "core/fight/endgame.hpp"

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/hit_rules.hpp"
#include "core/fight/layers.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogKillZoneHurt = "kill zone: fighter hurt by ";
}  // namespace

void endgame::onStart() {
  if (!source) source = findSharedSoundSource(world());
  gManag = findGameManager(world());
}

void endgame::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  // A fighter touches with several body parts; while a hit is pending, the others are ignored, so
  // one touch does not hurt several times.
  if (!layers::isBodyLayer(other.layer()) || Stop || knockback) return;
  CharHP* hp = other.getComponentInParent<CharHP>(true);
  perso = hp ? hp->ref<CharHP>() : platform::Ref<CharHP>();
  colBody = other.ref();
  knockback = true;
  if (MapEditor) dirKnockBack = -contact.normal;
  if (source && Arme_Data) {
    const int index = pickClipIndex(static_cast<int>(Arme_Data->soundHit.size()), platform::random());
    // A negative index means there is no clip to play.
    if (index >= 0) source->playOneShot(Arme_Data->soundHit[static_cast<size_t>(index)], kHitVolume);
  }
}

void endgame::onStep() {
  if (!knockback) return;
  // Cleared before anything can return, or a body without a fighter would block later contacts.
  knockback = false;
  platform::Vec2 push;
  // A set direction wins over the push away from the zone's centre. If neither applies, push stays
  // zero and the torso is stopped.
  if (dirKnockBack != platform::Vec2{}) {
    push = dirKnockBack * kDirectedPush;
  } else if (!MapEditor && colBody) {
    platform::Vec2 away = colBody->transform().position().xy() - transform().position().xy();
    push = away.normalized() * kRadialPush;  // zero when closer than 0.00001
  }
  CharHP* hp = perso.get();
  if (!hp) return;  // a body part of something that is not a fighter
  if (hp->corps) hp->corps->setVelocity(push);
  // Both settings must be on for a measured hurt; without the store, or with either one off, the
  // kill damage applies.
  bool hurtOnly = gManag && gManag->Damage && gManag->HealthBar;
  if (!hurtOnly) {
    hp->ApplyDamage(kKillDamage);
  } else {
    float damage = gManag->damageMult * kHurtDamage;
    hp->ApplyDamage(damage);
    platform::log::info(kLogKillZoneHurt, damage);
  }
}

}  // namespace core
