#pragma once
// The fight's collision matrix. Fighters of different teams push each other; a fighter's own parts
// and team mates pass through each other (an arm must swing across its own torso). Weapons meet the
// bodies and weapons of the other teams only, and pass through ground: only the powered layer
// (thrown weapons, projectiles with the wall rule on) meets ground. The pass-through layer meets
// ground alone. The default layer and the ground layers meet everything.
namespace platform {
class PhysicsWorld;
}

namespace core {

void applyFightCollisionMatrix(platform::PhysicsWorld& physics);

}  // namespace core
