/*
 * Builds the demo world in code: a camera first, then one helper for each part of the picture. The
 * helpers share only the world and the settings, with kGroundTop tying the ground, fighter and
 * sparks to one surface. Sorting orders layer the parts: grass 1, fighter and trail 2, balls 3,
 * sparks 4, title 10. Of the objects made here only the balls get a DemoMover.
 */
#include "scenes/demo/demo_scene.hpp"

#include <string>

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/demo/demo_mover.hpp"
#include "scenes/demo/demo_settings.hpp"

namespace scenes::demo {

using namespace platform;

namespace {

void addSky(World& world) {
  // A wide vertical line from the top colour to the bottom colour, behind everything.
  SceneObject* sky = world.createObject(std::string(settings::kSkyName));
  auto* line = sky->addComponent<LineRenderer>();
  // At 28 units long and 60 wide, the line fills x -30 to 30 and y -14 to 14. Its bottom colour
  // equals the camera's background, so the sky has no visible lower edge.
  line->setPositions({{0, 14, 0}, {0, -14, 0}});
  line->setWidth(60.0f);
  line->setColors(Color::rgb(70, 130, 200), Color::rgb(200, 225, 245));
  line->sortingLayer = -1;
}

void addGround(World& world) {
  SceneObject* ground = world.createObject(std::string(settings::kGroundName));
  // The sprite is 4 high, so placing its centre 2 below the surface puts its top edge at
  // kGroundTop: centre -8, from -10 to -6. The grass is a child raised by the same 2 and straddles
  // that edge.
  ground->transform().setPosition({0, settings::kGroundTop - 2.0f});
  auto* tiles = ground->addComponent<Sprite>(SpriteShape::Tiled, Vec2{60, 4}, Color::rgb(90, 160, 70));
  tiles->tileSize = {1, 1};
  tiles->tileColor = Color::rgb(80, 145, 60);
  auto* grass = world.createObject(std::string(settings::kGrassName), ground);
  grass->transform().setLocalPosition({0, 2.0f});
  grass->addComponent<Sprite>(SpriteShape::Rectangle, Vec2{60, 0.3f}, Color::rgb(60, 120, 40))->sortingOrder = 1;
}

void addFighter(World& world) {
  // A standing stick figure of capsules and a round head.
  SceneObject* root = world.createObject(std::string(settings::kFighterName));
  // The root stands on the surface, so the parts' heights are measured from the ground: the head,
  // centred at 5.3 and 1.2 across, reaches 5.9.
  root->transform().setPosition({-6, settings::kGroundTop});
  const Color blue = Color::rgb(40, 80, 220);
  struct Part {
    Vec2 position;
    float rotation;
    Vec2 size;
    SpriteShape shape;
  };
  const Part parts[] = {
      {{0, 3.6f}, 0, {1.1f, 2.0f}, SpriteShape::Capsule},     // body
      {{0, 5.3f}, 0, {1.2f, 1.2f}, SpriteShape::Circle},      // head
      {{-0.4f, 1.3f}, -10, {0.4f, 2.4f}, SpriteShape::Capsule},  // legs
      {{0.4f, 1.3f}, 10, {0.4f, 2.4f}, SpriteShape::Capsule},
      {{-0.9f, 3.9f}, -40, {0.35f, 2.0f}, SpriteShape::Capsule},  // arms
      {{0.9f, 3.9f}, 40, {0.35f, 2.0f}, SpriteShape::Capsule},
  };
  for (const Part& p : parts) {
    SceneObject* o = world.createObject(std::string(settings::kFighterPartName), root);
    o->transform().setLocalPose(p.position, p.rotation);
    o->addComponent<Sprite>(p.shape, p.size, blue)->sortingOrder = 2;
  }
}

void addBalls(World& world) {
  Random& rng = platform::random();
  const SpriteShape shapes[] = {SpriteShape::Circle, SpriteShape::Rectangle, SpriteShape::RoundedRectangle,
                                SpriteShape::Capsule};
  for (int i = 0; i < settings::kBallCount; ++i) {
    SceneObject* o = world.createObject(std::string(settings::kBallName));
    // Clear of the ground at -6 and of the walls at 18 on either side, since the largest ball has
    // a radius of 0.8.
    o->transform().setPosition({rng.range(-15.0f, 15.0f), rng.range(0.0f, 8.0f)});
    float size = rng.range(0.6f, 1.6f);
    Color c{rng.range(0.3f, 1.0f), rng.range(0.2f, 0.9f), rng.range(0.2f, 1.0f), 1.0f};
    // i % 4 walks the shapes, which makes three of each for 12 balls. Index 3 is the capsule, made
    // half as high as it is wide.
    auto* s = o->addComponent<Sprite>(shapes[i % 4], Vec2{size, size * (i % 4 == 3 ? 0.5f : 1.0f)}, c);
    s->sortingOrder = 3;
    auto* mover = o->addComponent<DemoMover>();
    mover->radius = size * 0.5f;
    mover->velocity = {rng.range(-6.0f, 6.0f), rng.range(0.0f, 6.0f)};
    // One trail is enough for show; its order of 2 keeps it beneath the balls.
    if (i == 0) {
      auto* trail = o->addComponent<TrailRenderer>();
      trail->startWidth = size * 0.8f;
      trail->startColor = Color{1, 1, 1, 0.8f};
      trail->endColor = Color{1, 1, 1, 0};
      trail->sortingOrder = 2;
    }
  }
}

void addSparks(World& world) {
  SceneObject* o = world.createObject(std::string(settings::kSparksName));
  o->transform().setPosition({6, settings::kGroundTop + 0.2f});
  auto* ps = o->addComponent<ParticleSystem>();
  ps->rateOverTime = 30.0f;
  ps->bursts = {{0.0f, 25}};
  ps->spreadAngle = 70.0f;
  ps->startSpeed = MinMaxFloat::between(4.0f, 9.0f);
  ps->startSize = MinMaxFloat::between(0.15f, 0.4f);
  ps->startLifetime = MinMaxFloat::between(0.6f, 1.4f);
  ps->startColor = MinMaxColor::between(Color::rgb(255, 220, 60), Color::rgb(255, 90, 30));
  ps->gravityModifier = 1.0f;
  ps->colorOverLifetimeEnabled = true;
  // Colour and alpha have separate lists of value and time. The colour goes from white to orange
  // while alpha falls from 1 to 0, so a spark fades out instead of vanishing at the end of its
  // life.
  ps->colorOverLifetime.setKeys({{Color{1, 1, 1, 1}, 0.0f}, {Color{1, 0.4f, 0.2f, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  ps->trails.enabled = true;
  ps->trails.lifetime = 0.15f;
  ps->sortingOrder = 4;
}

void addTitle(World& world) {
  SceneObject* o = world.createObject(std::string(settings::kTitleName));
  o->transform().setPosition({0, 8.5f});
  auto* text = o->addComponent<TextMesh>(std::string(settings::kTitleText));
  text->fontSize = 30;
  text->color = Color{1, 1, 1, 1};
  text->sortingOrder = 10;
}

}  // namespace

void buildDemoScene(World& world) {
  SceneObject* camObject = world.createObject(std::string(settings::kCameraName));
  camObject->transform().setPosition({0, 0, -10});
  auto* camera = camObject->addComponent<Camera>();
  camera->orthographicSize = settings::kCameraSize;
  camera->backgroundColor = Color::rgb(200, 225, 245);
  addSky(world);
  addGround(world);
  addFighter(world);
  addBalls(world);
  addSparks(world);
  addTitle(world);
}

// Passes the builder itself, so nothing is created at this point.
void registerDemoScene(World& world) {
  world.registerScene(settings::kSceneNumber, std::string(settings::kSceneName), &buildDemoScene);
}

}  // namespace scenes::demo
