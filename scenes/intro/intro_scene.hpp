#pragma once
// The logo intro: the game's name on a bar slides in and turns into place, then a stick fighter
// drops onto it, with a blip at the end of each move (LogoCinematic). It runs for
// core::LogoCinematic::kLength seconds plus the last blip.
namespace platform {
class SceneObject;
class World;
}  // namespace platform

namespace scenes::intro {

// The intro's objects, centred on `centre` (x, y) of the current scene, under one root that
// carries the intro component and its sound source. The caller supplies the camera.
platform::SceneObject* buildLogoIntro(platform::World& world, float centreX = 0.0f, float centreY = 0.0f);
// A whole scene for it: a camera framing the logo, a dark backdrop and the intro.
void buildIntroScene(platform::World& world);

}  // namespace scenes::intro
