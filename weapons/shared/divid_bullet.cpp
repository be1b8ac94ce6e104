/*
 * Runs the effect in three stages: the trigger records the collider and enables the component, the
 * next onStep fades the fighter and disables it again, and a timed removeInvis undoes the change.
 * The sprite list sp carries the fighter from the second stage to the third.
 */
#include "weapons/shared/divid_bullet.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

namespace {

constexpr int kSpriteCapacity = 64;

bool isWeaponPart(const platform::SceneObject& o) { return o.tag == core::settings::kTagWeaponPart; }

}  // namespace

void dividBullet::onCreated() {
  if (!eff) eff = object().getComponent<core::Effect>();
  sp.reserve(kSpriteCapacity);
}

// Without an Effect the team counts as 0.
int dividBullet::team() const { return eff ? eff->teamEffect : 0; }

void dividBullet::onEnabled() {
  if (cc) cc->setEnabled(true);
}

void dividBullet::onTriggerBegin(platform::Collider& other) {
  const int t = team();
  // The team is validated first because it indexes kBody.
  if (!core::layers::validTeam(t) || other.object().layer() != core::layers::kBody[static_cast<size_t>(t)]) return;
  if (contact || fcont) return;
  if (cc) cc->setEnabled(false);
  fcont = true;
  collid = other.ref<platform::Collider>();
  setEnabled(true);
}

// Walks depth first and skips inactive children with everything below them, so hidden parts keep
// their look and layer.
void dividBullet::collectSprites(platform::SceneObject& o) {
  for (platform::Sprite* s : o.getComponents<platform::Sprite>()) sp.push_back(s->ref<platform::Sprite>());
  for (platform::Transform* child : o.transform().children())
    if (child->object().activeInHierarchy()) collectSprites(child->object());
}

void dividBullet::onStep() {
  platform::Collider* part = collid.get();
  platform::Transform* parent = part ? part->transform().parent() : nullptr;
  player = parent ? parent->object().ref() : platform::Ref<platform::SceneObject>();
  if (!contact && player) {
    contact = true;
    invoke(settings::kInvokeRemoveInvis, kDuration, &dividBullet::removeInvis);
    sp.clear();
    collectSprites(*player);
    for (auto& s : sp) {
      if (!s) continue;
      s->color.a = kSeeThrough;
      // Weapon parts fade too but keep their layer, so the layer change leaves them alone.
      if (!isWeaponPart(s->object())) s->object().setLayer(core::layers::kPassThrough);
    }
  }
  setEnabled(false);
}

void dividBullet::removeInvis() {
  const int t = team();
  const int bodyLayer = core::layers::validTeam(t) ? core::layers::kBody[static_cast<size_t>(t)] : core::layers::kBody[0];
  for (auto& s : sp) {
    // A sprite may have been destroyed during the effect; its reference then tests false and is
    // skipped.
    if (!s) continue;
    s->color.a = 1.0f;
    if (!isWeaponPart(s->object())) s->object().setLayer(bodyLayer);
  }
  contact = false;
  fcont = false;
  if (cc) cc->setEnabled(true);
}

}  // namespace weapons
