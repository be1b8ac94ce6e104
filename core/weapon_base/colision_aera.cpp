/*
 * Turns a touch into damage followed by a cooldown. A contact or trigger entry is filtered by
 * layer, plays its sound and goes to damagePart; only if that finds a CharHP is time set and the
 * component switched on, after which onStep counts down and enabscript ends the wait. getData
 * records that the store has been looked for.
 */
#include "core/weapon_base/colision_aera.hpp"

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/weapon_base/hit_rules.hpp"
#include "core/fight/layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {

constexpr float kHitVolume = 0.3f;

}  // namespace

void ColisionAera::onCreated() {
  if (auto* own = object().getComponent<platform::Collider>()) collidObj = own->ref<platform::Collider>();
}

void ColisionAera::takeSettings() {
  GameManager* store = findGameManager(world());
  GameManag = store ? store->ref<GameManager>() : platform::Ref<GameManager>();
  getData = true;
  // Survival with two players: the second player is on team 1, so areas that hurt team 0 (the
  // enemies' traps) hurt team 1 instead.
  if (GameManag && GameManag->Survival && GameManag->TwoPlayerSurvival && ContactBlue) {
    // With ContactBlue cleared, a second run of takeSettings, from onStart after onEnabled, finds
    // nothing left to swap.
    ContactBlue = false;
    ContactRed = true;
  }
  if (Sound && !source)
    if (platform::AudioSource* s = findSharedSoundSource(world())) source = s->ref<platform::AudioSource>();
}

void ColisionAera::onEnabled() {
  // A hit switches the component on again, so getData spares the lookup each time.
  if (!getData) takeSettings();
}

void ColisionAera::onStart() { takeSettings(); }

void ColisionAera::onStep() {
  // From 30, thirty steps count down to 0 and the next one ends the cooldown. An area that begins
  // switched on with time 0 switches itself off at its first step.
  if (time <= 0)
    enabscript();
  else
    --time;
}

void ColisionAera::enabscript() {
  setEnabled(false);
  if (collidObj) collidObj->setEnabled(true);
}

bool ColisionAera::hurtsBodyLayer(int layer) const {
  switch (layers::teamOfBodyLayer(layer)) {
    case 0: return ContactBlue;
    case 1: return ContactRed;
    case 2: return ContactGreen;
    case 3: return ContactPurple;
    default: return false;
  }
}

void ColisionAera::playHitSound() {
  if (!Sound) return;
  const int pick = platform::random().range(0, 3);
  const platform::AudioClipRef& clip = pick == 0 ? ColSound1 : pick == 1 ? ColSound2 : ColSound3;
  if (source && clip) source->playOneShot(clip, kHitVolume);
}

bool ColisionAera::damagePart(platform::SceneObject& part) {
  // Contacts can arrive before the component was ever switched on, so the store may still have to
  // be found here.
  if (!getData) {
    if (GameManager* store = findGameManager(world())) GameManag = store->ref<GameManager>();
    getData = true;
  }
  platform::Transform* parent = part.transform().parent();
  CharHP* hp = parent ? parent->object().getComponent<CharHP>() : nullptr;
  if (!hp) return false;
  const float factor = partDamageFactor(part);
  // DAMAGE 0.2, factor 0.5 and damageMult 2 take 0.2. A factor of 0 or a missing store takes
  // nothing, yet the touch still counts as a hit and starts the cooldown.
  if (factor > 0.0f && GameManag) hp->ApplyDamage(DAMAGE * factor * GameManag->damageMult);
  return true;
}

void ColisionAera::onContactBegin(const platform::Contact& contact) {
  if (time > 0) return;
  platform::SceneObject& other = contact.otherObject();
  // Without flags a solid contact still needs a body layer, while a trigger entry accepts any
  // layer and leaves the choice to damagePart.
  const bool passes = anyFlag() ? hurtsBodyLayer(other.layer()) : layers::isBodyLayer(other.layer());
  if (!passes) return;
  playHitSound();
  if (!damagePart(other)) return;
  time = DefaultTime;
  setEnabled(true);
}

void ColisionAera::onTriggerBegin(platform::Collider& other) {
  if (time > 0) return;
  platform::SceneObject& part = other.object();
  const bool passes = !anyFlag() || hurtsBodyLayer(part.layer()) ||
                      (perceInvicible && part.layer() == layers::kPassThrough);
  if (!passes) return;
  playHitSound();
  if (!damagePart(part)) return;
  time = DefaultTime;
  setEnabled(true);
  // The collider stays off until enabscript; a solid contact leaves it on.
  if (!RemoveCollider && collidObj) collidObj->setEnabled(false);
}

}  // namespace core
