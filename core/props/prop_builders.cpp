/*
 * Assembles the arena props from a definition or from fixed numbers. Shared helpers make child
 * objects, static ground, sprites and sounds; the fill functions combine them on an object that
 * already exists and hand the prop's component its numbers and references. The add functions
 * create a named child first and pass it to the matching fill function, while the registered
 * templates call the same fill functions on their own root, so both routes give the same prop.
 * Inside a fill function, parts are created before the component fields that refer to them are
 * set.
 */
#include "core/props/prop_builders.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/weapon_base/colision_aera.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/props/block_des.hpp"
#include "core/props/chutebloc.hpp"
#include "core/props/explosion.hpp"
#include "core/props/gare_manager.hpp"
#include "core/props/movible_object.hpp"
#include "core/props/piston_init.hpp"
#include "core/props/piston_move.hpp"
#include "core/props/plate.hpp"
#include "core/props/props_settings.hpp"
#include "core/props/time_bomb.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"

namespace core::props {

using platform::BodyType;
using platform::SpriteShape;

namespace {

// Authored numbers of the props.
constexpr float kStripHeight = 0.3f;        // metres, the coloured top of a block
constexpr int kOrderProp = 1;               // drawn over the map's ground
constexpr float kBombRadius = 0.6f;         // metres
constexpr float kBombMass = 2.0f;           // kilograms
constexpr float kBlastStartSize = 1.0f;     // the blast's first scale
constexpr float kBlastRadius = 0.5f;        // metres at scale 1
constexpr float kBlastDamage = 0.3f;        // of full health, per hit
constexpr float kTrainSpeed = 15.0f;        // metres per second
// Tied to kTrainSpeed and kTrainStart: from -150 to 150 is 300 m, which takes 20 s at 15 m/s, or
// 1000 steps at 50 steps per second. Changing one of the three alone makes the trains stop short
// or overshoot.
constexpr int kTrainCrossSteps = 1000;      // steps per crossing: 300 m
constexpr int kTrainPauseSteps = 500;
constexpr float kTrainStart = -150.0f;      // metres, where the trains wait
constexpr float kTrainTopY = 6.0f, kTrainBottomY = -4.0f;
constexpr Vec2 kTrainSize{24.0f, 3.0f};
constexpr int kClipRate = 22050;            // frames per second for the props' generated sounds

// The centre and angle are local to the parent, so a child follows its parent's position, rotation
// and scale.
SceneObject* makeChild(SceneObject& parent, std::string_view name, Vec2 centre, float degrees = 0.0f) {
  SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPose({centre.x, centre.y, 0.0f}, degrees);
  return o;
}

void makeStaticGround(SceneObject& o) {
  o.setLayer(layers::kGround);
  o.tag = std::string(core::settings::kTagGround);
  o.addComponent<platform::RigidBody>()->setBodyType(BodyType::Static);
}

platform::Sprite* addShape(SceneObject& o, SpriteShape shape, Vec2 size, Color color, int order = kOrderProp) {
  auto* s = o.addComponent<platform::Sprite>(shape, size, color);
  s->sortingOrder = order;
  return s;
}

// Lays a coloured band inside the top edge of a box, without a collider of its own. It takes at
// most half the height: a box 3 m high gets a 0.3 m strip centred at 1.5 - 0.15 = 1.35, while one
// 0.5 m high gets 0.25 m centred at 0.125. An alpha of 0 or less creates no child. The order is
// one above the box so that the band is not hidden by it.
void addTopStrip(SceneObject& o, Vec2 size, Color color) {
  if (color.a <= 0.0f) return;
  float h = std::min(kStripHeight, size.y * 0.5f);
  SceneObject* strip = makeChild(o, "Surface", {0.0f, size.y * 0.5f - h * 0.5f});
  addShape(*strip, SpriteShape::Rectangle, {size.x, h}, color, kOrderProp + 1);
}

// Collider and sprite share one size, so what is drawn is what is solid. It adds the body, so
// callers must not add a second one to the same object.
void fillSolidBox(SceneObject& o, Vec2 size, Color fill, Color top) {
  makeStaticGround(o);
  o.addComponent<platform::BoxCollider>()->setSize(size);
  addShape(o, SpriteShape::Rectangle, size, fill);
  addTopStrip(o, size, top);
}

// Builds a short sound whose first curve falls from 0.7 to 0 over its length, while the second
// rises from wave to 1.6 times wave.
platform::AudioClipRef knock(std::string name, float wave, float length) {
  return platform::generateClip(std::move(name), platform::Curve::linear(0.0f, 0.7f, length, 0.0f),
                                platform::Curve::linear(0.0f, wave, length, wave * 1.6f), {}, kClipRate);
}

}  // namespace

// Copies only the maxima; the running counters are filled from them by the shuttle machine's
// reset. With the default numbers the two phases have opposite speeds and equal step counts, so
// the platform comes back to where it began after each cycle.
void fillMovingPlatform(SceneObject& o, const MovingPlatformDef& def) {
  fillSolidBox(o, def.size, def.fill, def.top);
  auto* m = o.addComponent<MovibleObject>();
  m->Moove1 = def.Moove1;
  m->time1Max = def.time1Max;
  m->Moove2 = def.Moove2;
  m->time2Max = def.time2Max;
  m->timePauseMax = def.timePauseMax;
}

void fillPiston(SceneObject& o, const PistonDef& def) {
  // The housing stands still; the rod rides on a kinematic body of its own.
  Vec2 housing{def.rodSize.y * 1.2f, def.rodSize.y * 1.6f};
  fillSolidBox(o, housing, def.housing, {});
  // The rod is a child of the housing, so turning the housing also turns the direction in which
  // the rod slides.
  SceneObject* rod = makeChild(o, settings::kPistonRodObject, PistonInit::kRestPosition.xy());
  rod->setLayer(layers::kGround);
  rod->tag = std::string(core::settings::kTagGround);
  auto* body = rod->addComponent<platform::RigidBody>();
  body->setBodyType(BodyType::Kinematic);
  auto* box = rod->addComponent<platform::BoxCollider>();
  box->setSize(def.rodSize);
  // Puts the rod's rear end at -housing.x / 2 in its own axes, whatever its length. With the
  // default rod of 3 by 0.8 the housing is 0.96 wide, so the offset is 1.5 - 0.48 = 1.02 and the
  // box runs from -0.48 to 2.52.
  box->setOffset({def.rodSize.x * 0.5f - housing.x * 0.5f, 0.0f});
  // The sprite takes the collider's offset so that both stay aligned, and its lower order draws
  // the rod behind the housing.
  addShape(*rod, SpriteShape::Rectangle, def.rodSize, def.rod, kOrderProp - 1)->offset = box->offset();
  auto* move = rod->addComponent<PistonMove>();
  move->rb = body->ref<platform::RigidBody>();
  move->Moove1 = def.Moove1;
  move->time1Max = def.time1Max;
  move->Moove2 = def.Moove2;
  move->time2Max = def.time2Max;
  move->timePauseMax = def.timePauseMax;
  o.addComponent<PistonInit>()->PistonMovible = rod->ref();
}

void fillCrumbleBlock(SceneObject& o, const BlockDef& def) {
  // Dividing by the starting scale cancels the scale set on the object below, so the block appears
  // at def.size.
  Vec2 size = def.size / chutebloc::kStartScale;
  // The alpha of 0 stops the shared helper from adding its strip: that one would be 0.3 m before
  // scaling and so be drawn at the wrong height. The strip is built here instead.
  fillSolidBox(o, size, def.fill, {def.top.r, def.top.g, def.top.b, 0.0f});
  if (def.top.a > 0.0f) {
    // The strip scaled down with the block, so it keeps its drawn height.
    float h = std::min(kStripHeight, def.size.y * 0.5f) / chutebloc::kStartScale;
    SceneObject* strip = makeChild(o, "Surface", {0.0f, size.y * 0.5f - h * 0.5f});
    addShape(*strip, SpriteShape::Rectangle, {size.x, h}, def.top, kOrderProp + 1);
  }
  o.transform().setLocalScale({chutebloc::kStartScale, chutebloc::kStartScale, chutebloc::kStartScale});
  o.addComponent<chutebloc>();
}

void fillBreakableBlock(SceneObject& o, const BlockDef& def) {
  fillSolidBox(o, def.size, def.fill, def.top);
  // Weapons pass through the ground layer, so the block wears a skin on the default layer that
  // they strike; its contacts reach the block's component through the block's body.
  SceneObject* skin = makeChild(o, "BlockSkin", {});
  skin->setLayer(layers::kDefault);
  skin->tag = std::string(core::settings::kTagGround);
  skin->addComponent<platform::BoxCollider>()->setSize(def.size);
  auto* block = o.addComponent<BlockDes>();
  // This is the sprite that fillSolidBox added, so that call has to come before this line.
  block->AppBlock = o.getComponent<platform::Sprite>()->ref<platform::Sprite>();
  block->Block = true;
  std::string clip(settings::kClipBlockHit);
  // The three clips differ in name, wave and length; the name prefix ends in a space, which gives
  // "block hit 1" to "block hit 3".
  block->CoupArme1 = knock(clip + "1", 1.0f / 180.0f, 0.09f);
  block->CoupArme2 = knock(clip + "2", 1.0f / 210.0f, 0.08f);
  block->CoupArme3 = knock(clip + "3", 1.0f / 150.0f, 0.1f);
}

// Builds the bomb with two children, a label and a blast. Drawing orders rise from the body (1)
// through the label (3) to the blast (4), so the blast covers both when it appears.
void fillTimeBomb(SceneObject& o) {
  o.setLayer(layers::kGround);
  auto* body = o.addComponent<platform::RigidBody>();
  body->setMass(kBombMass);
  o.addComponent<platform::CircleCollider>()->setRadius(kBombRadius);
  addShape(o, SpriteShape::Circle, {kBombRadius * 2.0f, kBombRadius * 2.0f}, {0.12f, 0.12f, 0.14f, 1.0f});

  SceneObject* label = makeChild(o, settings::kBombLabelObject, {0.0f, 0.0f});
  // The text starts empty and is first written by the countdown's first tick.
  auto* text = label->addComponent<platform::TextMesh>(std::string());
  text->fontSize = 6;
  text->color = {1.0f, 0.3f, 0.2f, 1.0f};
  text->sortingOrder = kOrderProp + 2;

  SceneObject* blast = makeChild(o, settings::kBlastObject, {});
  blast->setLayer(layers::kPassThrough);
  addShape(*blast, SpriteShape::Circle, {kBlastRadius * 2.0f, kBlastRadius * 2.0f}, {1.0f, 0.55f, 0.1f, 0.45f},
           kOrderProp + 3);
  auto* area = blast->addComponent<platform::CircleCollider>();
  area->setRadius(kBlastRadius);
  // As a trigger the blast area reports overlaps without pushing bodies away.
  area->setTrigger(true);
  blast->addComponent<ColisionAera>()->DAMAGE = kBlastDamage;
  blast->addComponent<explosion>()->taille = kBlastStartSize;
  // The blast stays inactive until TimeBomb switches it on through the Explosion reference set
  // below.
  blast->setActive(false);

  auto* bomb = o.addComponent<TimeBomb>();
  bomb->Explosion = blast->ref();
  bomb->TimeBombe = label->ref();
  bomb->PowerAbility = platform::generateClip(std::string(settings::kClipBlast),
                                              platform::Curve::linear(0.0f, 1.0f, 0.6f, 0.0f),
                                              platform::Curve::linear(0.0f, 1.0f / 90.0f, 0.6f, 1.0f / 40.0f),
                                              {0.03f, 0.6f, 0.0f}, kClipRate);
}

void fillPlate(SceneObject& o, const BlockDef& def) {
  fillSolidBox(o, def.size, def.fill, def.top);
  o.addComponent<plate>();
}

void fillStation(SceneObject& o) {
  auto* gare = o.addComponent<GareManager>();
  // The sign of speed picks the starting end, so a train always sets off towards the middle: 15
  // starts at -150 and -15 starts at 150. Phase 2 reverses the speed for the same number of steps
  // and brings it back. Both the object and its mover are returned because GareManager refers to
  // each.
  auto train = [&](std::string_view name, float y, float speed) {
    SceneObject* t = makeChild(o, name, {kTrainStart * (speed > 0.0f ? 1.0f : -1.0f), y});
    fillSolidBox(*t, kTrainSize, {0.7f, 0.15f, 0.12f, 1.0f}, {0.9f, 0.85f, 0.8f, 1.0f});
    auto* m = t->addComponent<MovibleObject>();
    m->Moove1 = {speed, 0.0f};
    m->time1Max = kTrainCrossSteps;
    m->Moove2 = {-speed, 0.0f};
    m->time2Max = kTrainCrossSteps;
    m->timePauseMax = kTrainPauseSteps;
    return std::pair{t, m};
  };
  auto alarm = [&](std::string_view name, float y) {
    SceneObject* a = makeChild(o, name, {0.0f, y});
    addShape(*a, SpriteShape::Circle, {0.8f, 0.8f}, GareManager::kAlarmOff, kOrderProp + 2);
    return a;
  };
  // The zone is as high as a train and centred on x = 0 of its track, drawn one order below the
  // trains, and starts switched off.
  auto zone = [&](std::string_view name, float y) {
    SceneObject* z = makeChild(o, name, {0.0f, y});
    auto* s = addShape(*z, SpriteShape::Tiled, {44.0f, kTrainSize.y}, {1.0f, 0.8f, 0.1f, 0.25f}, kOrderProp - 1);
    s->tilePattern = platform::TilePattern::Checker;
    s->tileColor = {0.1f, 0.1f, 0.1f, 0.25f};
    s->tileSize = {1.0f, 1.0f};
    z->setActive(false);
    return z;
  };
  auto [top, topMove] = train(settings::kTrainTopObject, kTrainTopY, kTrainSpeed);
  auto [bottom, bottomMove] = train(settings::kTrainBottomObject, kTrainBottomY, -kTrainSpeed);
  gare->Train1 = top->ref();
  gare->Train2 = bottom->ref();
  gare->TainHaut = topMove->ref<MovibleObject>();
  gare->TainBas = bottomMove->ref<MovibleObject>();
  // Each light sits one train height above its track's centre: 6 + 3 = 9 for the top and -4 + 3 =
  // -1 for the bottom.
  gare->AlarmeHaut = alarm(settings::kAlarmTopObject, kTrainTopY + kTrainSize.y)->ref();
  gare->AlarmeBas = alarm(settings::kAlarmBottomObject, kTrainBottomY + kTrainSize.y)->ref();
  gare->ZoneDangeHaut = zone(settings::kDangerTopObject, kTrainTopY)->ref();
  gare->ZoneDangeBas = zone(settings::kDangerBottomObject, kTrainBottomY)->ref();
}

SceneObject* addMovingPlatform(SceneObject& parent, Vec2 centre, const MovingPlatformDef& def) {
  SceneObject* o = makeChild(parent, settings::kTemplateMovingPlatform, centre);
  fillMovingPlatform(*o, def);
  return o;
}

SceneObject* addPiston(SceneObject& parent, Vec2 centre, float degrees, const PistonDef& def) {
  SceneObject* o = makeChild(parent, settings::kTemplatePiston, centre, degrees);
  fillPiston(*o, def);
  return o;
}

SceneObject* addCrumbleBlock(SceneObject& parent, Vec2 centre, const BlockDef& def) {
  SceneObject* o = makeChild(parent, settings::kTemplateCrumbleBlock, centre);
  fillCrumbleBlock(*o, def);
  return o;
}

SceneObject* addBreakableBlock(SceneObject& parent, Vec2 centre, const BlockDef& def) {
  SceneObject* o = makeChild(parent, settings::kTemplateBreakableBlock, centre);
  fillBreakableBlock(*o, def);
  return o;
}

void registerPropTemplates() {
  // The initialiser of a function-local static runs once, so later calls add nothing to the
  // registry.
  static const bool registered = [] {
    auto& r = platform::TemplateRegistry::global();
    r.add(std::string(settings::kTemplateMovingPlatform), [](SceneObject& o) { fillMovingPlatform(o, {}); });
    r.add(std::string(settings::kTemplatePiston), [](SceneObject& o) { fillPiston(o, {}); });
    r.add(std::string(settings::kTemplateTimeBomb), [](SceneObject& o) { fillTimeBomb(o); });
    r.add(std::string(settings::kTemplateCrumbleBlock), [](SceneObject& o) { fillCrumbleBlock(o, {}); });
    r.add(std::string(settings::kTemplateBreakableBlock), [](SceneObject& o) { fillBreakableBlock(o, {}); });
    // Only the size is given, a slab of 6 by 0.5 m; the colours keep the BlockDef defaults.
    r.add(std::string(settings::kTemplatePlate), [](SceneObject& o) { fillPlate(o, {{6.0f, 0.5f}}); });
    r.add(std::string(settings::kTemplateStation), [](SceneObject& o) { fillStation(o); });
    return true;
  }();
  (void)registered;
}

}  // namespace core::props
