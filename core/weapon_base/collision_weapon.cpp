/*
 * Turns a weapon's contacts into damage, knock-back, a burst and a clip. onContactBegin derives a
 * strength from the speed of Membre, deals damage through the CharHP above the struck part, then
 * picks the push by the part's tag. Two countdowns, reset on enabling and lowered at each step,
 * space out damage and knock-back separately. ChangeExplosMask prepares the burst according to
 * teamEffect, so the team has to be set before it; without a burst, hits still hurt, push and
 * sound.
 */
#include "core/weapon_base/collision_weapon.hpp"

#include <algorithm>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {

constexpr float kHitVolume = 0.7f;  // body-part hits; clashes play at full volume
constexpr int kDamageLock = 5;  // steps
constexpr float kKnockBackLock = 10.0f;

}  // namespace

// Also tints the burst, so ls must already point at the new one when ChangeExplosMask calls this.
uint32_t CollisionWeapon::MaskEffect(uint32_t mask, int layer0, int layer1, int layer2, int layer3) {
  mask = remapTeamMask(mask, {layer0, layer1, layer2, layer3}, teamEffect);
  if (auto color = burstColorOfTeam(teamEffect); color && ls) ls->startColor = platform::MinMaxColor(*color);
  return mask;
}

void CollisionWeapon::ChangeExplosMask(PlayerDirection* owner) {
  if (hineriteExplPlayer) {
    // This is the owner's own object, not a copy: the layer, mask and colour set below change it
    // for its other users too.
    collision =
        owner && owner->ImpactDedic ? owner->ImpactDedic->ref() : platform::Ref<platform::SceneObject>();
  } else if (ColPartPrefab) {
    collision = world().instantiate(*ColPartPrefab)->ref();
  } else {
    collision.reset();
  }
  if (!collision) return;
  // Hidden until the first hit; if it stayed active, burstShowing would hold back the bursts of
  // most branches.
  collision->setActive(false);
  auto* particles = collision->getComponent<platform::ParticleSystem>();
  ls = particles ? particles->ref<platform::ParticleSystem>() : platform::Ref<platform::ParticleSystem>();
  platform::Transform& burst = collision->transform();
  auto* effector =
      burst.childCount() > 0 ? burst.child(0)->object().getComponent<platform::PointEffector>() : nullptr;
  impact = effector ? effector->ref<platform::PointEffector>() : platform::Ref<platform::PointEffector>();
  // Without an effector on the first child the tint is left out too, since MaskEffect applies it.
  if (!impact) return;

  uint32_t mask = impact->colliderMask();
  // Each call works on the mask the previous one returned, so the three groups of layers add up.
  mask = MaskEffect(mask, layers::kBody[0], layers::kBody[1], layers::kBody[2], layers::kBody[3]);
  mask = MaskEffect(mask, layers::kWeapon[0], layers::kWeapon[1], layers::kWeapon[2], layers::kWeapon[3]);
  mask = MaskEffect(mask, layers::kPowered[0], layers::kPowered[1], layers::kPowered[2], layers::kPowered[3]);
  impact->setColliderMask(mask);
  if (layers::validTeam(teamEffect))
    impact->object().setLayer(layers::kWeapon[static_cast<size_t>(teamEffect)]);
}

void CollisionWeapon::sizeImpactEffect(float strength) {
  if (!ls) return;
  platform::Random& rng = platform::random();
  // Size and speed are drawn once per burst. Strength 60 gives a size of 0.5 to 1, a lifetime of
  // 1.2 and a speed of 24 to 60.
  ls->startSize = platform::MinMaxFloat(rng.range(strength / 120.0f, strength / 60.0f));
  ls->startLifetime = platform::MinMaxFloat(strength / 50.0f);
  ls->startSpeed = platform::MinMaxFloat(rng.range(strength / 2.5f, strength));
}

bool CollisionWeapon::burstShowing() const { return collision && collision->activeInHierarchy(); }

void CollisionWeapon::showBurst(float strength, platform::Vec2 point) {
  sizeImpactEffect(strength);
  if (!collision) return;
  // Switched off first so that switching on is a real change even while the burst still shows.
  collision->setActive(false);
  collision->setActive(true);
  collision->transform().setPosition({point.x, point.y, 0.0f});
}

void CollisionWeapon::playClip(const std::vector<platform::AudioClipRef>& clips, float volume) {
  const int index = pickClipIndex(static_cast<int>(clips.size()), platform::random());
  if (index < 0 || !source) return;
  source->playOneShot(clips[static_cast<size_t>(index)], volume);
}

void CollisionWeapon::onCreated() {
  if (platform::AudioSource* s = findCameraSoundSource(world())) source = s->ref<platform::AudioSource>();
  // Colliders on a child without a body of their own belong to the nearest parent body.
  if (auto* body = object().getComponentInParent<platform::RigidBody>(true))
    Membre = body->ref<platform::RigidBody>();
  // Without a store onContactBegin deals no damage, as it lacks damageMult, but it still pushes.
  if (GameManager* gm = findGameManager(world())) settingsStore = gm->ref<GameManager>();
}

void CollisionWeapon::onEnabled() {
  // Below zero means ready, so the first contact after enabling counts at once.
  TimeReCollision = -1.0f;
  TimeCollision = -1;
}

void CollisionWeapon::onStep() {
  TimeReCollision -= 1.0f;
  TimeCollision -= 1;
}

void CollisionWeapon::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (AttackOnlyEnnemy) {
    const int team = layers::teamOfBodyLayer(other.layer());
    const bool flagged = (team == 0 && BlueContact) || (team == 1 && RedContact) ||
                         (team == 2 && GreenContact) || (team == 3 && PurpleContact);
    // An object whose layer gives no flagged team is dropped before any damage, push or lock.
    if (!flagged) return;
  }

  const platform::Vec2 p = contact.point;
  // This is the squared speed: twice the speed passes four times the value to knockBackStrength.
  // Without a body it is 0.
  const float c = Membre ? Membre->velocity().sqrLength() : 0.0f;
  const float e = knockBackStrength(c);

  // Damage does not depend on the speed. It comes before the knock-back check so that its shorter
  // lock can let a hit through while the other still holds.
  if (TimeCollision < 0) {
    const float factor = partDamageFactor(other);
    if (factor > 0.0f && settingsStore)
      if (auto* hp = other.getComponentInParent<CharHP>(true))
        hp->ApplyDamage(DAMAGE * factor * settingsStore->damageMult);
  }

  if (TimeReCollision >= 0.0f) return;

  const platform::Vec3 here = transform().position();
  const platform::Vec2 lever = p - here.xy();  // not normalised: the push grows with the distance
  platform::RigidBody* struck = contact.otherBody;

  if (other.tag == settings::kTagWeaponPart) {
    if (PlayerBout2) PlayerBout2->stunBras = e * 0.5f;
    // e = 20 gives 50, while e = 70 would give 100 and is held at 80.
    const float k = std::min(e + 30.0f, 80.0f);
    if (k > 15.0f && !burstShowing()) showBurst(k, p);
    const platform::Vec3 away{p.x - here.x, p.y - here.y, -here.z};
    const float length = away.length();
    // The depth offset counts in the length but not in the push: 3 across and 4 in depth give
    // length 5 and a push of 0.6 k. A contact at the very centre gives no push instead of a
    // division by zero.
    const platform::Vec2 u =
        length < 0.00001f ? platform::Vec2{} : platform::Vec2{away.x / length, away.y / length};
    if (struck) struck->addForce(u * (k * chocpowerWeapon));
    if (Arme_Data) playClip(Arme_Data->soundClash, 1.0f);
  }
  if (other.tag == settings::kTagSmallMember) {
    if (Arme_Data) playClip(Arme_Data->soundHit, kHitVolume);
    // At e = 25 this gives 50, where a member gets about 18.3 and a head about 58.3. Of these
    // three only the member's strength is capped, at 40, reached from e = 90.
    const float k = (e + 125.0f) / 3.0f;
    if (k > 5.0f) showBurst(k, p);  // shown again even while it shows
    if (struck) struck->addForce(lever * (k * chocpowerSmallMember));
  }
  if (other.tag == settings::kTagMember) {
    if (Arme_Data) playClip(Arme_Data->soundHit, kHitVolume);
    const float k = std::min((e + 30.0f) / 3.0f, 40.0f);
    if (k > 5.0f && !burstShowing()) showBurst(k, p);
    if (struck) struck->addForce(lever * (k * chocpowerMember));
    // Looks at the direct parent only, unlike the damage lookup above. corps gets 1.5 times the
    // limb's push along the same lever, in addition to it.
    platform::Transform* fighter = other.transform().parent();
    if (auto* hp = fighter ? fighter->object().getComponent<CharHP>() : nullptr)
      if (hp->corps) hp->corps->addForce(lever * (k * chocpowerMember * 1.5f));
  }
  if (other.tag == settings::kTagHead) {
    if (Arme_Data) playClip(Arme_Data->soundHit, kHitVolume);
    const float k = (e + 150.0f) / 3.0f;
    if (k > 5.0f && !burstShowing()) showBurst(k, p);
    if (struck) struck->addForce(lever * (k * chocpowerTete));
  }

  // Each contact that gets this far sets both locks, even one with none of the four tags. As they
  // open below zero, damage is possible again after 6 steps and knock-back after 11; a contact in
  // between returns early and renews neither.
  TimeReCollision = kKnockBackLock;
  TimeCollision = kDamageLock;
}

}  // namespace core
