#include "tests/scenes/maps/map_probe.hpp"

#include "core/fight/layers.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/maps/register_maps.hpp"

namespace maps_test {

using namespace platform;

BuiltMap buildMap(const scenes::maps::MapInfo& info, bool offscreen, bool withStandIns) {
  // A static's initialiser runs on the first call only, so building many maps in one process
  // registers the templates once.
  static const bool registered = [] {
    scenes::registerMapTemplates();
    return true;
  }();
  (void)registered;
  BuiltMap out;
  test_support::HarnessOptions options;
  options.offscreen = offscreen;
  out.harness = std::make_unique<test_support::Harness>(options);
  World& world = out.harness->world();

  SceneObject* camObject = world.createObject("Main Camera");
  camObject->transform().setPosition(scenes::fight::settings::kCameraPosition);
  auto* cam = camObject->addComponent<Camera>();
  cam->orthographicSize = scenes::fight::settings::kCameraSize;
  cam->backgroundColor = info.skyStart;

  // The sky as the fight scene draws it: a wide vertical line, top colour first.
  SceneObject* sky = world.createObject("SkyLine");
  auto* line = sky->addComponent<LineRenderer>();
  line->setPositions({{0.0f, 14.0f, 27.9f}, {0.0f, -12.0f, 27.9f}});
  line->setWidth(48.0f);
  line->setColors(info.skyStart, info.skyEnd);
  line->sortingOrder = -100;
  if (info.moon != scenes::maps::Moon::None) {
    SceneObject* moon = world.createObject("Moon");
    moon->transform().setPosition({14.0f, 8.5f, 20.0f});
    auto* disc = moon->addComponent<Sprite>(SpriteShape::Circle, Vec2{3.0f, 3.0f}, Color{0.96f, 0.95f, 0.85f, 1.0f});
    disc->sortingOrder = -50;
    if (info.moon == scenes::maps::Moon::Half) {
      // Covers the disc's right half in the sky's top colour: 1.5 wide around 0.78 spans 0.03 to
      // 1.53, just past the disc's edge at 1.5. Order -49 draws it over the disc at -50.
      auto* shadow = moon->addComponent<Sprite>(SpriteShape::Rectangle, Vec2{1.5f, 3.1f}, info.skyStart);
      shadow->offset = {0.78f, 0.0f};
      shadow->sortingOrder = -49;
    }
  }

  const Template* t = TemplateRegistry::global().find(info.templateName);
  // An unknown template leaves root null and standIns empty, but the harness is valid; callers
  // check root.
  if (!t) return out;
  out.root = world.instantiate(*t);

  if (withStandIns) {
    for (Vec2 spawn : info.spawns) {
      SceneObject* o = world.createObject("StandIn");
      o->setLayer(core::layers::kBody[0]);
      o->transform().setPosition(spawn);
      auto* body = o->addComponent<RigidBody>();
      body->setConstraints(Constraints::FreezeRotation);
      o->addComponent<BoxCollider>()->setSize({kStandInWidth, kStandInHeight});
      auto* s = o->addComponent<Sprite>(SpriteShape::Capsule, Vec2{kStandInWidth, kStandInHeight},
                                        Color{0.05f, 0.05f, 0.05f, 0.55f});
      s->sortingOrder = 10;
      // Pushed in spawn order, so standIns[i] belongs to info.spawns[i].
      out.standIns.push_back(body);
    }
  }
  return out;
}

}  // namespace maps_test
