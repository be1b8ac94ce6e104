#pragma once
// A small scene that shows what the engine draws: a sky, tiled ground, bouncing shapes with a
// trail, a stick figure, sparks and a title. The program runs it while no game scene is registered.
namespace platform {
class World;
}

namespace scenes::demo {

void buildDemoScene(platform::World& world);
// Registers it as scene settings::kSceneNumber.
void registerDemoScene(platform::World& world);

}  // namespace scenes::demo
