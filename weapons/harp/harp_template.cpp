// The harp's build. Design notes on the tuning:
// - The harp lies along +x from the grip (its pillar), with the strings between the pillar and the
//   curved neck above it. Its body's centre lies ahead of the grip, so the handling force (40 N per
//   unit of stick on 0.6 kg) turns it along the stick like a vane; facing left it is turned half
//   round, so the controller flips the picture up-down to keep the neck on top.
// - Three powers, one drawn at random after each cooldown (1.3 s), shown by the harp's colour:
//   0 (blue) a note thrown against the stick, the slingshot of every thrown power, fast (20 m/s)
//     and light;
//   1 (green) a trill note shot along the harp itself, where the stick points, with a small recoil;
//   2 (violet) a chord: a big slow ball (9 m/s at full pull) that hits hard and knocks far.
// - Notes return to their pools after 1.2 s or just after a contact.
#include "weapons/harp/harp_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/harp/harp_abilities.hpp"
#include "weapons/harp/harp_cont.hpp"
#include "weapons/harp/harp_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 65;            // WeaponData.Cooldown[0..2]: 1.3 s
constexpr int kShotDuration = 5;         // WeaponData.ActiveDuration[0..2]
constexpr float kManiement = 2000.0f;    // maniement: 40 N per unit of stick
constexpr float kMass = 0.6f;
constexpr float kAngularDrag = 5.0f;
constexpr float kDamage = 0.04f;         // the harp's own hit
constexpr float kChoc = 1.5f;

struct NoteTuning {
  float radius, mass, gravity, damage, choc;
  Color colour;
};
constexpr NoteTuning kNote{0.16f, 0.05f, 0.15f, 0.08f, 6.0f, {0.35f, 0.7f, 1.0f, 1.0f}};
constexpr NoteTuning kTrill{0.12f, 0.04f, 0.0f, 0.045f, 4.0f, {0.4f, 1.0f, 0.55f, 1.0f}};
constexpr NoteTuning kChord{0.42f, 0.3f, 0.05f, 0.13f, 14.0f, {0.8f, 0.45f, 1.0f, 1.0f}};
constexpr float kNoteImpulse = 1.0f;     // 20 m/s at full pull for 0.05 kg
constexpr float kTrillImpulse = 0.72f;   // 18 m/s along the harp
constexpr float kTrillRecoil = 15.0f;
constexpr float kChordImpulse = 2.7f;    // 9 m/s at full pull for 0.3 kg
constexpr int kNotePool = 3, kTrillPool = 3, kChordPool = 2;
constexpr int kNoteLife = 60;            // DestroyInTime: 1.2 s
constexpr float kNoteAfterHit = 0.04f;   // DestroyOnHit.TimeDestroy, seconds

// ---- Shape, in the harp's frame: the grip at the origin, the pillar along +x.
constexpr float kPillarLength = 1.4f, kPillarWidth = 0.12f;
constexpr Vec2 kSpawn{1.5f, 0.1f};

const Color kWood{0.78f, 0.55f, 0.2f, 1.0f};
const Color kString{0.95f, 0.92f, 0.8f, 1.0f};

constexpr std::string_view kSpawnObject = "Spawn";
constexpr std::string_view kClipPluck = "harpPluck";

constexpr int kOrderStrings = 6, kOrderHarp = 7, kOrderNote = 9;

const core::WeaponData& harpData() {
  static const core::WeaponData data{{kShotDuration, kShotDuration, kShotDuration},
                                     {kCooldown, kCooldown, kCooldown},
                                     {kNote.colour, kTrill.colour, kChord.colour}};
  return data;
}

const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{kNote.colour, kTrill.colour, kChord.colour}};
  return colours;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{Color{0.35f, 0.75f, 1.0f, 1.0f}, Color{1.0f, 0.4f, 0.35f, 1.0f},
                                         Color{0.45f, 1.0f, 0.45f, 1.0f}, Color{0.85f, 0.5f, 1.0f, 1.0f}}};
  return colours;
}

const platform::AudioClipRef& pluck() {
  static const platform::AudioClipRef c =
      kit::sweepClip(kClipPluck, 0.3f, 0.45f, 1.0f / 660.0f, 1.0f / 640.0f);
  return c;
}

void buildNote(platform::SceneObject& root, const NoteTuning& t) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(t.mass);
  body->setGravityScale(t.gravity);
  root.addComponent<platform::CircleCollider>()->setRadius(t.radius);
  auto* glow = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                   Vec2{t.radius * 2.6f, t.radius * 2.6f}, teamColours().Colors[0]);
  glow->sortingOrder = kOrderNote;
  auto* core = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                   Vec2{t.radius * 1.6f, t.radius * 1.6f}, t.colour);
  core->sortingOrder = kOrderNote + 1;

  auto* hit = kit::addHit(root, t.damage, {t.choc * 0.5f, t.choc, t.choc, t.choc});

  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kNoteLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kNoteAfterHit;
}

const core::ParticleConteneur& notes() {
  static const core::ParticleConteneur list{{&harpNoteTemplate()}};
  return list;
}
const core::ParticleConteneur& trills() {
  static const core::ParticleConteneur list{{&harpTrillTemplate()}};
  return list;
}
const core::ParticleConteneur& chords() {
  static const core::ParticleConteneur list{{&harpChordTemplate()}};
  return list;
}

InstanteProjectil* addShot(platform::SceneObject& root, platform::RigidBody* body, platform::Transform* spawn,
                           const core::ParticleConteneur& list, int pool, float impulse) {
  auto* shot = root.addComponent<InstanteProjectil>();
  shot->arme = &root;
  shot->rb = body;
  shot->SpawnPoint = spawn;
  shot->shot = pluck();
  shot->ListPrefabEffect = &list;
  shot->bullets.setSize(pool);
  shot->SpeedBullet = impulse;
  shot->setEnabled(false);
  return shot;
}

void buildHarp(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  root.addComponent<HarpAbilities>();

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({kPillarLength, 0.7f});
  collider->setOffset({kPillarLength * 0.5f + 0.05f, 0.3f});

  // The frame: the pillar along x, the neck curving above it, the strings between.
  for (int i = 0; i < 5; ++i) {
    const float x = 0.3f + 0.22f * static_cast<float>(i);
    auto* s = root.addComponent<platform::Sprite>(platform::SpriteShape::Rectangle, Vec2{0.025f, 0.5f - 0.06f * static_cast<float>(i)},
                                                  kString);
    s->offset = {x, 0.06f + (0.5f - 0.06f * static_cast<float>(i)) * 0.5f};
    s->sortingOrder = kOrderStrings;
  }
  auto* frame = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kWood);
  const float w = kPillarWidth * 0.5f;
  frame->points = {{0.0f, -w}, {kPillarLength, -w}, {kPillarLength + 0.12f, 0.12f}, {0.6f, 0.5f},
                   {0.25f, 0.78f}, {0.12f, 0.7f}, {0.5f, 0.42f}, {kPillarLength - 0.05f, w}, {0.0f, w}};
  frame->sortingOrder = kOrderHarp;

  platform::SceneObject* spawn = world.createObject(std::string(kSpawnObject), &root);
  spawn->transform().setLocalPosition({kSpawn.x, kSpawn.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, kChoc);

  InstanteProjectil* note = addShot(root, body, &spawn->transform(), notes(), kNotePool, kNoteImpulse);
  InstanteProjectil* trill = addShot(root, body, &spawn->transform(), trills(), kTrillPool, kTrillImpulse);
  trill->DirArme = true;  // along the harp
  trill->defaultRot = 0.0f;
  trill->xRatioRel = 1.0f;
  trill->Recoil = true;
  trill->recoilForce = kTrillRecoil;
  InstanteProjectil* chord = addShot(root, body, &spawn->transform(), chords(), kChordPool, kChordImpulse);

  auto* controller = root.addComponent<HarpCont>();
  controller->hj = hinge;
  controller->weapData = &harpData();
  controller->colSch = &powerColours();
  controller->Abilities = {note, trill, chord};
  controller->sp = frame;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

const platform::Template& noteTemplate(std::string_view name, const NoteTuning& t) {
  return *platform::TemplateRegistry::global().add(std::string(name),
                                                   [&t](platform::SceneObject& root) { buildNote(root, t); });
}

}  // namespace

const platform::Template& harpTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(harp_settings::kHarpTemplate), buildHarp);
  return *t;
}

const platform::Template& harpNoteTemplate() {
  static const platform::Template& t = noteTemplate(harp_settings::kHarpNoteTemplate, kNote);
  return t;
}

const platform::Template& harpTrillTemplate() {
  static const platform::Template& t = noteTemplate(harp_settings::kHarpTrillTemplate, kTrill);
  return t;
}

const platform::Template& harpChordTemplate() {
  static const platform::Template& t = noteTemplate(harp_settings::kHarpChordTemplate, kChord);
  return t;
}

}  // namespace weapons
