#pragma once
// Builders of the arena props: each fills an object (a template's root, or a new child of a map)
// with its body, colliders, drawing and the prop's component with its numbers. Solid props are
// static ground like the rest of a map (ground layer, ground tag): the moving ones move their
// transform and push what they meet by contact. Sizes are metres as drawn.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace platform {
class SceneObject;
}

namespace core::props {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// A shuttling platform (MovibleObject): the motions are metres per second in its own axes, the
// times physics steps; it starts with its pause.
struct MovingPlatformDef {
  Vec2 size{5.0f, 0.6f};                    // metres
  Color fill{0.45f, 0.45f, 0.5f, 1.0f};
  Color top{0.75f, 0.6f, 0.2f, 1.0f};       // the strip along its top (alpha 0: none)
  Vec2 Moove1{0.0f, 2.0f};                  // phase 1
  int time1Max = 150;
  Vec2 Moove2{0.0f, -2.0f};                 // phase 2
  int time2Max = 150;
  int timePauseMax = 100;
};

// A piston (PistonMove on its rod, PistonInit on the housing): the rod slides along the
// housing's x axis, out in phase 1 and back in phase 2.
struct PistonDef {
  Vec2 rodSize{3.0f, 0.8f};                 // metres
  Color housing{0.3f, 0.3f, 0.34f, 1.0f};
  Color rod{0.7f, 0.7f, 0.75f, 1.0f};
  float Moove1 = 4.0f;                      // metres per second, out
  int time1Max = 40;
  float Moove2 = -4.0f;                     // back in
  int time2Max = 40;
  int timePauseMax = 120;
};

// A block (chutebloc or BlockDes).
struct BlockDef {
  Vec2 size{2.0f, 2.0f};                    // metres as drawn
  Color fill{0.6f, 0.45f, 0.3f, 1.0f};
  Color top{0.0f, 0.0f, 0.0f, 0.0f};        // the strip along its top (alpha 0: none)
};

void fillMovingPlatform(SceneObject& o, const MovingPlatformDef& def);
void fillPiston(SceneObject& o, const PistonDef& def);
// Drawn and sized at the crumble's starting scale, so touching it does not change its size.
void fillCrumbleBlock(SceneObject& o, const BlockDef& def);
// With the three hit sounds, played on the shared sound source.
void fillBreakableBlock(SceneObject& o, const BlockDef& def);
// A round bomb on a dynamic body with its countdown label and its blast (switched off).
void fillTimeBomb(SceneObject& o);
// A slab that drops away 0.2 s after it starts.
void fillPlate(SceneObject& o, const BlockDef& def);
// The station: two trains crossing 300 m of track above and below it, their alarm lights and
// danger zones.
void fillStation(SceneObject& o);

// The same as children of `parent` at a local position (maps use these).
SceneObject* addMovingPlatform(SceneObject& parent, Vec2 centre, const MovingPlatformDef& def);
SceneObject* addPiston(SceneObject& parent, Vec2 centre, float degrees, const PistonDef& def);
SceneObject* addCrumbleBlock(SceneObject& parent, Vec2 centre, const BlockDef& def);
SceneObject* addBreakableBlock(SceneObject& parent, Vec2 centre, const BlockDef& def);

// Registers the prop templates (names in props_settings.hpp) with their default numbers; once.
void registerPropTemplates();

}  // namespace core::props
