/*
 * Builds the objects that surround a fight's map and returns pointers to them in one FightScenery.
 * buildFightScenery creates the sky, clouds, moons, barriers and limits straight in the world,
 * while the two template functions register builders that hang their objects under a root they are
 * handed. Limits and the user map's floor follow one recipe: a static body, a box collider and a
 * core::endgame component given a push and the shared contact sounds. Values come from the fight
 * settings, except the limits' places, which come from the maps code.
 */
#include "scenes/fight/fight_scenery.hpp"

#include <string>

#include "core/fight/endgame.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/maps/map_info.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace scenes::fight {

namespace {
// Object names this builder gives once.
constexpr std::string_view kCloudsObject = "NuageSystem";
constexpr std::string_view kCloudObject = "Cloud";
constexpr std::string_view kFullMoonObject = "FullMoon";
constexpr std::string_view kHalfMoonObject = "HalfMoon";
constexpr std::string_view kLeftBarrierObject = "BarreGauche";
constexpr std::string_view kRightBarrierObject = "BarreDroite";
constexpr std::string_view kLimitObject = "LimiteDeLaMap";
constexpr std::string_view kPlainGroundObject = "Ground";
constexpr std::string_view kUserMapFloorObject = "UserMapFloor";
}  // namespace

namespace s = settings;
using platform::SceneObject;
using platform::Sprite;
using platform::SpriteShape;
using platform::Vec2;

namespace {

std::string str(std::string_view v) { return std::string(v); }

platform::LineRenderer* buildSky(platform::World& world) {
  SceneObject* o = world.createObject(str(core::settings::kSkyLineObject));
  o->transform().setPosition(s::kSkyPosition);
  o->transform().setLocalScale(s::kSkyScale);
  auto* line = o->addComponent<platform::LineRenderer>();
  // The two points are in the object's own axes, so position and scale apply to them: the line
  // runs from y = 1 + 24 = 25 down to 1 - 24 = -23.
  line->useWorldSpace = false;
  line->setPositions({{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
  line->setWidth(s::kSkyWidth);
  line->sortingOrder = s::kSkyOrder;
  return line;
}

SceneObject* buildClouds(platform::World& world) {
  SceneObject* layer = world.createObject(str(kCloudsObject));
  for (const s::CloudShape& shape : s::kClouds) {
    // Each cloud is a child of the layer and placed relative to it, so moving or switching the
    // layer takes all of them along.
    SceneObject* cloud = world.createObject(str(kCloudObject), layer);
    cloud->transform().setLocalPosition({shape.centre.x, shape.centre.y, 0.0f});
    auto* sprite = cloud->addComponent<Sprite>(SpriteShape::RoundedRectangle, shape.size, s::kCloudColor);
    // Half the height as radius rounds the short sides fully: a 6.0 x 1.6 cloud gets 0.8 m ends.
    sprite->cornerRadius = shape.size.y * 0.5f;
    sprite->sortingOrder = s::kCloudOrder;
  }
  return layer;
}

// Both moons stand at the same place and leave here switched off, so whoever shows one should keep
// the other off.
SceneObject* buildMoon(platform::World& world, std::string_view name, bool half) {
  SceneObject* moon = world.createObject(str(name));
  moon->transform().setPosition(s::kMoonPosition);
  auto* disc = moon->addComponent<Sprite>(SpriteShape::Circle, Vec2{s::kMoonDiameter, s::kMoonDiameter}, s::kMoonColor);
  disc->sortingOrder = s::kMoonOrder;
  if (half) {
    // A dark disc over one side leaves a crescent.
    auto* shadow = moon->addComponent<Sprite>(SpriteShape::Circle, Vec2{s::kMoonDiameter, s::kMoonDiameter},
                                              platform::Color{0.1f, 0.1f, 0.2f, 1.0f});
    // The shadow is as large as the moon and sits 1.05 m right and 0.3 m up, so the lit part is at
    // the lower left.
    shadow->offset = {s::kMoonDiameter * 0.35f, s::kMoonDiameter * 0.1f};
    shadow->sortingOrder = s::kMoonOrder + 1;
  }
  moon->setActive(false);
  return moon;
}

// A limit: a static unit box on the default layer (it meets every fighter part), sized by its
// scale, with the kill-zone component.
SceneObject* buildLimit(platform::World& world, const scenes::maps::LimitPlacement& placement, Vec2 push) {
  SceneObject* o = world.createObject(str(kLimitObject));
  o->setLayer(core::layers::kDefault);
  o->transform().setPosition(placement.position);
  o->transform().setLocalScale(placement.scale);
  o->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  o->addComponent<platform::BoxCollider>()->setSize({1.0f, 1.0f});
  auto* zone = o->addComponent<core::endgame>();
  // The push is a fraction of 200 m/s: 0.1 gives 20 m/s.
  zone->dirKnockBack = push;
  zone->Arme_Data = &weapons::weaponContactSounds();  // a fighter thrown out is heard
  // The placement decides whether the limit starts on; this is applied last, once the zone has its
  // push and sounds.
  o->setActive(placement.active);
  return o;
}

void buildPlainMap(SceneObject& root) {
  SceneObject* ground = root.world().createObject(str(kPlainGroundObject), &root);
  ground->setLayer(core::layers::kGround);
  ground->tag = str(core::settings::kTagGround);
  ground->transform().setLocalPosition({s::kPlainGroundCentre.x, s::kPlainGroundCentre.y, 0.0f});
  ground->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  // Collider and sprite share one size, so the ground seen is the ground stood on. Its top lies at
  // -9.5 + 2.5 = -7, below the default spawns at -4.
  ground->addComponent<platform::BoxCollider>()->setSize(s::kPlainGroundSize);
  ground->addComponent<Sprite>(SpriteShape::Rectangle, s::kPlainGroundSize, s::kPlainGroundColor);
}

// The base of every user map: the kill zone under it, pushing up as the bottom map limit does.
void buildUserMapBase(SceneObject& root) {
  SceneObject* floor = root.world().createObject(str(kUserMapFloorObject), &root);
  floor->setLayer(core::layers::kDefault);
  floor->transform().setLocalPosition({s::kUserMapFloorCentre.x, s::kUserMapFloorCentre.y, 0.0f});
  floor->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  // Here the box itself has the full size and the scale is left alone, unlike the limits. With the
  // root at the origin it covers y from -72 to -68 and x from -2000 to 2000.
  floor->addComponent<platform::BoxCollider>()->setSize(s::kUserMapFloorSize);
  auto* zone = floor->addComponent<core::endgame>();
  zone->dirKnockBack = s::kLimitPush[3];
  zone->Arme_Data = &weapons::weaponContactSounds();
}

}  // namespace

FightScenery buildFightScenery(platform::World& world) {
  FightScenery out;
  out.sky = buildSky(world);
  out.clouds = buildClouds(world);
  out.fullMoon = buildMoon(world, kFullMoonObject, false);
  out.halfMoon = buildMoon(world, kHalfMoonObject, true);
  out.leftBarrier = world.createObject(str(kLeftBarrierObject));
  out.rightBarrier = world.createObject(str(kRightBarrierObject));
  out.leftBarrier->setActive(false);
  out.rightBarrier->setActive(false);
  const scenes::maps::MapLimits& defaults = scenes::maps::defaultMapLimits();
  // Placement, push and result are matched by index alone, in the order right, left, top, bottom.
  // Index 0, the right limit, gets (-0.1, 0) and so throws to the left; reordering one array means
  // reordering all three.
  for (std::size_t i = 0; i < out.limits.size(); ++i) out.limits[i] = buildLimit(world, defaults[i], s::kLimitPush[i]);
  return out;
}

const platform::Template& plainMapTemplate() {
  // The static is set on the first call only, so the name is registered once and later calls
  // return the same template.
  static const platform::Template* t = platform::TemplateRegistry::global().add(str(s::kPlainMapTemplate), buildPlainMap);
  return *t;
}

const platform::Template& userMapBaseTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(str(s::kUserMapBaseTemplate), buildUserMapBase);
  return *t;
}

}  // namespace scenes::fight
