// Piece geometry: every stair piece is one step of the row wide (17.66 m) and centred on the x
// the generator gives it, at the row's height 1.5. Rising pieces climb from the start ground's
// height to the top level, falling pieces come back down, so a row of pieces joins up and each gap
// drops into the lava below. Launchers are placed a quarter turn round: their push along their
// own x axis is upwards in the world.
#include "scenes/survival/survival_pieces.hpp"

#include <string>

#include "core/weapon_base/colision_aera.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/modes/rotation_cycle.hpp"
#include "core/modes/survival_settings.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/maps/map_kit.hpp"
#include "scenes/survival/danger_alert.hpp"
#include "scenes/survival/pool_return.hpp"
#include "scenes/survival/survival_map_settings.hpp"

namespace scenes::survival {

namespace s = settings;
namespace kit = scenes::maps::kit;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr float kRow = 1.5f;  // the stair row's height: piece-local heights are world ones minus this
// Pieces are built from -kHalf to kHalf around their own origin, so neighbours placed one
// kPieceStep apart meet edge to edge; a different span would leave a seam or an overlap.
constexpr float kHalf = core::survival_settings::kPieceStep * 0.5f;

struct Look {
  kit::Look ground;
  Color slope;
  bool blades = false;  // level pieces carry a swinging blade
};

// Slopes take the ground's fill colour, so a ramp runs into the level slab beside it without a
// change of shade. The map flag doubles as the blade switch.
Look lookOf(bool second) {
  const kit::Look ground = courseGround(second);
  return {ground, ground.fill, second};
}

// The blade hangs from a pivot 5.5 above the walking surface and is 4 long. Its centre sits 2
// below the pivot, so one end is at the pivot and the tip, at its lowest, stays 1.5 above the
// ground. Change the length, offset and pivot height together.
void addBlade(SceneObject& root) {
  platform::World& w = root.world();
  SceneObject* pivot = w.createObject("BladePivot", &root);
  pivot->transform().setLocalPosition({0.0f, s::kHighTop - kRow + 5.5f, 0.0f});
  pivot->addComponent<core::rotationCycle>()->turnSpeed = s::kBladeTurn;
  auto* hub = pivot->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{0.5f, 0.5f}, s::kBladeColor);
  hub->sortingOrder = 5;
  SceneObject* blade = w.createObject("Blade", pivot);
  blade->transform().setLocalPosition({0.0f, -2.0f, 0.0f});
  // Kinematic, because the pivot moves the blade and gravity must not; the trigger box below makes
  // it overlap a fighter instead of shoving him.
  blade->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* box = blade->addComponent<platform::BoxCollider>();
  box->setSize({0.35f, 4.0f});
  box->setTrigger(true);
  blade->addComponent<core::ColisionAera>()->DAMAGE = s::kBladeDamage;
  blade->addComponent<platform::Sprite>(platform::SpriteShape::Capsule, Vec2{0.35f, 4.0f}, s::kBladeColor)
      ->sortingOrder = 4;
}

void buildLauncher(SceneObject& root) {
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  auto* field = root.addComponent<platform::BoxCollider>();
  field->setSize(s::kLauncherField);
  // The box is centred on its offset, so moving it by half its length makes the field start at the
  // pad and reach forwards along local x, instead of extending equally behind it.
  field->setOffset({s::kLauncherField.x * 0.5f, 0.0f});
  field->setTrigger(true);
  auto* push = root.addComponent<platform::AreaEffector>();
  push->setForceAngle(0.0f);
  push->setForceMagnitude(s::kLauncherForce);
  // One bit per body layer: objects on other layers pass through the field without being pushed.
  uint32_t bodies = 0;
  for (int layer : core::layers::kBody) bodies |= core::layers::bit(layer);
  push->setColliderMask(bodies);
  // The pad, and three chevrons up its field (drawn in the launcher's own, turned frame).
  root.addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle, Vec2{0.5f, 2.6f}, s::kLauncherColor)
      ->offset = {0.5f, 0.0f};
  // Centres lie at 1.4, 2.4 and 3.4 along the push, with alpha 0.7, 0.5 and 0.3, so they fade out
  // away from the pad. A fourth would get 0.1 and a fifth would go negative.
  for (int i = 0; i < 3; ++i) {
    SceneObject* chevron = root.world().createObject("Chevron", &root);
    chevron->transform().setLocalPosition({1.4f + 1.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto* c = chevron->addComponent<platform::Sprite>();
    c->shape = platform::SpriteShape::Polygon;
    c->points = {{0.0f, -0.8f}, {0.45f, 0.0f}, {0.0f, 0.8f}, {0.15f, 0.0f}};
    Color faded = s::kLauncherColor;
    faded.a = 0.7f - 0.2f * static_cast<float>(i);
    c->color = faded;
    c->sortingOrder = 3;
  }
}

void buildBlock(SceneObject& root, const Look& look) {
  root.tag = std::string(core::survival_settings::kTagRunClear);
  root.setLayer(core::layers::kGround);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(s::kBlockMass);
  auto* pool = root.addComponent<PoolReturn>();
  pool->lifeSeconds = s::kBlockLife;
  pool->floorY = s::kPoolFloor;
  kit::box(root, "BlockTop", {0.0f, 0.0f}, s::kBlockSize, look.ground);  // the part feet stand on
}

void buildMeteor(SceneObject& root) {
  root.tag = std::string(core::survival_settings::kTagRunClear);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(4.0f);
  root.addComponent<platform::CircleCollider>()->setRadius(s::kMeteorRadius);
  root.addComponent<core::ColisionAera>()->DAMAGE = s::kMeteorDamage;
  auto* pool = root.addComponent<PoolReturn>();
  pool->lifeSeconds = s::kMeteorLife;
  pool->floorY = s::kPoolFloor;
  // The sprite takes a diameter, the collider a radius; deriving one from the other keeps the
  // picture and the hit area the same size.
  const float d = s::kMeteorRadius * 2.0f;
  root.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{d, d}, s::kMeteorColor)->sortingOrder = 6;
  root.addComponent<DangerAlert>()->halfWidth = s::kMeteorWarningHalfWidth;  // enemies below step aside
  SceneObject* glow = root.world().createObject("Glow", &root);
  glow->transform().setLocalPosition({0.0f, 0.35f, 0.0f});
  glow->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{d * 0.9f, d * 1.6f},
                                       Color{1.0f, 0.5f, 0.1f, 0.45f})
      ->sortingOrder = 5;
}

CourseTemplates registerCourse(bool second) {
  // The suffix keeps the two maps' names apart in the one global registry. The builders capture
  // `second` by value because they outlive this call.
  const std::string suffix = second ? "2" : "";
  auto& registry = platform::TemplateRegistry::global();
  CourseTemplates t;
  t.rise = registry.add("SurvivalRise" + suffix, [second](SceneObject& root) {
    const Look look = lookOf(second);
    kit::ramp(root, -kHalf, s::kLowTop - kRow, kHalf, s::kHighTop - kRow, look.slope, s::kPieceBottom - kRow);
  });
  t.level = registry.add("SurvivalLevel" + suffix, [second](SceneObject& root) {
    const Look look = lookOf(second);
    // The top is a height and so loses kRow; the figure after it is a thickness, a difference of
    // two world heights, in which kRow cancels out.
    kit::slab(root, "Level", -kHalf, kHalf, s::kHighTop - kRow, s::kHighTop - s::kPieceBottom, look.ground);
    if (look.blades) addBlade(root);
  });
  t.fall = registry.add("SurvivalFall" + suffix, [second](SceneObject& root) {
    const Look look = lookOf(second);
    kit::ramp(root, -kHalf, s::kHighTop - kRow, kHalf, s::kLowTop - kRow, look.slope, s::kPieceBottom - kRow);
  });
  t.platform = registry.add("SurvivalPlatform" + suffix, [second](SceneObject& root) {
    const float w = s::kPlatformWidth * 0.5f;
    // The top lies half a thickness above the origin, so the slab is centred on the height it is
    // placed at, unlike the stair pieces, which are built relative to the row.
    kit::slab(root, "Platform", -w, w, s::kPlatformThickness * 0.5f, s::kPlatformThickness, lookOf(second).ground);
  });
  t.launcher = registry.add("SurvivalLauncher" + suffix, buildLauncher);
  t.block = registry.add("SurvivalBlock" + suffix, [second](SceneObject& root) { buildBlock(root, lookOf(second)); });
  t.meteor = registry.add("SurvivalMeteor" + suffix, buildMeteor);
  return t;
}

}  // namespace

kit::Look courseGround(bool second) {
  if (!second) return {Color::rgb(92, 84, 78), Color::rgb(150, 200, 90)};
  return {Color::rgb(40, 70, 55), Color::rgb(120, 230, 150)};
}

const CourseTemplates& courseTemplates(bool second) {
  // The first call registers both sets, whichever map it asks for; later calls just pick one. As
  // function statics they last until exit, so the returned reference stays valid.
  static const CourseTemplates first = registerCourse(false);
  static const CourseTemplates other = registerCourse(true);
  return second ? other : first;
}

}  // namespace scenes::survival
