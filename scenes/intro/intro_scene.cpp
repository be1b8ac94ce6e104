/*
 * Builds the logo intro as a small object tree: a root with the sound source and the animation
 * component, and under it the word on its bar and the stick fighter. The builders only set where
 * each part stands relative to the root; references to the two parts then go to LogoCinematic,
 * which animates them. buildIntroScene puts a camera and a gradient backdrop around the same tree.
 */
#include "scenes/intro/intro_scene.hpp"

#include <string>
#include <string_view>

#include "core/game_settings.hpp"
#include "core/props/logo_cinematic.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/intro/intro_settings.hpp"

namespace scenes::intro {

using namespace platform;

namespace {

constexpr Color kWordColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBarColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color kFighterColor{0.25f, 0.5f, 1.0f, 1.0f};
constexpr Color kSwordColor{0.85f, 0.87f, 0.9f, 1.0f};
constexpr Color kSkyTop{0.05f, 0.07f, 0.15f, 1.0f};
constexpr Color kSkyBottom{0.16f, 0.2f, 0.36f, 1.0f};
// Back to front: the text must come above its bar, and the fighter above both so that its feet are
// not hidden.
constexpr int kOrderBar = 10, kOrderWord = 11, kOrderFighter = 12;

SceneObject* part(World& world, SceneObject& parent, std::string_view name, Vec2 at, float degrees = 0.0f) {
  SceneObject* o = world.createObject(std::string(name), &parent);
  o->transform().setLocalPose({at.x, at.y, 0.0f}, degrees);
  return o;
}

void shape(SceneObject& o, SpriteShape s, Vec2 size, Color color, int order) {
  o.addComponent<Sprite>(s, size, color)->sortingOrder = order;
}

// The word on its bar: the part that slides and turns.
SceneObject* buildWord(World& world, SceneObject& root) {
  SceneObject* word = part(world, root, settings::kSlidingPartObject, {0.0f, -0.6f});
  shape(*word, SpriteShape::RoundedRectangle, {11.0f, 2.4f}, kBarColor, kOrderBar);
  auto* text = word->addComponent<TextMesh>(std::string(settings::kLogoText));
  text->fontSize = 16;
  text->color = kWordColor;
  text->sortingOrder = kOrderWord;
  return word;
}

// A stick fighter with a raised sword, standing on the bar's right end: the part that falls.
SceneObject* buildFighter(World& world, SceneObject& root) {
  // The height follows from the bar: its top edge is at -0.6 + 1.2 = 0.6, and the legs, centred at
  // 1.9 - 0.75 = 1.15 and tilted 15 degrees, reach down to about 0.61. If the bar's height or
  // position changes, this 1.9 has to follow.
  SceneObject* fighter = part(world, root, settings::kFallingPartObject, {4.0f, 1.9f});
  struct Piece {
    std::string_view name;
    Vec2 at;
    float degrees;
    Vec2 size;
    SpriteShape shape;
    Color color;
  };
  const Piece pieces[] = {
      {settings::kBodyPiece, {0.0f, 0.3f}, -8.0f, {0.45f, 1.3f}, SpriteShape::Capsule, kFighterColor},
      {settings::kHeadPiece, {0.12f, 1.25f}, 0.0f, {0.7f, 0.7f}, SpriteShape::Circle, kFighterColor},
      {settings::kLegPiece, {-0.25f, -0.75f}, -15.0f, {0.25f, 1.1f}, SpriteShape::Capsule, kFighterColor},
      {settings::kLegPiece, {0.25f, -0.75f}, 15.0f, {0.25f, 1.1f}, SpriteShape::Capsule, kFighterColor},
      {settings::kArmPiece, {-0.45f, 0.45f}, -35.0f, {0.22f, 0.9f}, SpriteShape::Capsule, kFighterColor},
      {settings::kArmPiece, {0.45f, 0.75f}, 35.0f, {0.22f, 0.9f}, SpriteShape::Capsule, kFighterColor},
      {settings::kSwordPiece, {0.95f, 1.45f}, -25.0f, {0.16f, 1.6f}, SpriteShape::Rectangle, kSwordColor},
  };
  // The pieces are children of the fighter object, so moving or turning that one object carries
  // them all along.
  for (const Piece& p : pieces) shape(*part(world, *fighter, p.name, p.at, p.degrees), p.shape, p.size, p.color, kOrderFighter);
  return fighter;
}

}  // namespace

SceneObject* buildLogoIntro(World& world, float centreX, float centreY) {
  World::BuildScope scope(world);
  SceneObject* root = world.createObject(std::string(settings::kIntroRootObject));
  root->transform().setPosition({centreX, centreY, 0.0f});
  root->addComponent<AudioSource>();
  auto* intro = root->addComponent<core::LogoCinematic>();
  // The scope opened above lasts until the return, so both references are assigned while it is
  // still open. When buildIntroScene is the caller, this scope is nested in its own.
  intro->tween = buildWord(world, *root)->ref();
  intro->lean = buildFighter(world, *root)->ref();
  return root;
}

void buildIntroScene(World& world) {
  World::BuildScope scope(world);
  SceneObject* camObject = world.createObject(std::string(core::settings::kCameraObject));
  camObject->transform().setPosition({0.0f, 0.0f, -10.0f});
  auto* camera = camObject->addComponent<Camera>();
  camera->orthographicSize = settings::kCameraSize;
  camera->backgroundColor = kSkyBottom;

  // A dark gradient behind the logo, from the top of the view to the bottom.
  SceneObject* backdrop = world.createObject(std::string(settings::kBackdropObject));
  auto* line = backdrop->addComponent<LineRenderer>();
  line->setPositions({{0.0f, settings::kCameraSize, 0.0f}, {0.0f, -settings::kCameraSize, 0.0f}});
  // The line runs vertically, so its width covers the view sideways: 5 * 4 = 20 m against a view
  // 10 m high, enough up to an aspect ratio of 2:1. Beyond that the camera's background colour
  // shows at the sides.
  line->setWidth(settings::kCameraSize * 4.0f);
  line->setColors(kSkyTop, kSkyBottom);
  line->sortingLayer = -1;

  buildLogoIntro(world);
}

}  // namespace scenes::intro
