/*
 * Assembles a ball-shaped shot and, separately, the power that fires such shots. buildRoundShot
 * puts everything on the one object it is given and hands back the body and sprite for the caller
 * to adjust. addRoundShotPower wires a launcher on the weapon that refers to its shots only
 * through the list passed in, so the two functions share no state.
 */
#include "weapons/shared/round_shot.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"

namespace weapons::kit {

RoundShotParts buildRoundShot(platform::SceneObject& root, const RoundShotTuning& t, int sortingOrder) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(t.mass);
  body->setGravityScale(t.gravity);
  root.addComponent<platform::CircleCollider>()->setRadius(t.radius);
  // A radius of 0.1 gives a sprite 0.22 across over a collider 0.2 across.
  platform::Sprite* sprite =
      addSprite(root, platform::SpriteShape::Circle, {t.radius * 2.2f, t.radius * 2.2f}, t.colour, sortingOrder);
  // A choc of 10 pushes weapon parts with 6 and the head and both kinds of member with 10.
  core::CollisionWeapon* hit = addHit(root, t.damage, {t.choc * 0.6f, t.choc, t.choc, t.choc});
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = t.life;
  return {body, sprite};
}

InstanteProjectil* addRoundShotPower(platform::SceneObject& root, platform::RigidBody* body,
                                     const core::ParticleConteneur& list, int pool, float impulse,
                                     const platform::AudioClipRef& clip) {
  auto* shot = root.addComponent<InstanteProjectil>();
  shot->arme = &root;
  shot->rb = body;
  shot->SpawnPoint = &root.transform();
  shot->shot = clip;
  // The list's address is kept, not a copy, so the list must outlive this power.
  shot->ListPrefabEffect = &list;
  shot->bullets.setSize(pool);
  shot->SpeedBullet = impulse;
  shot->parentWeap = false;
  shot->setEnabled(false);
  return shot;
}

}  // namespace weapons::kit
