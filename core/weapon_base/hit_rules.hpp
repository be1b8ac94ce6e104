#pragma once
// The arithmetic of weapon hits, shared by the hit component, the damage areas, the effect link
// and the projectile layer step: strengths by speed, the clip choice, part damage factors and the
// team conversions of layers and collider masks. Templates are authored as if owned by team 0;
// these functions turn a team-0 value into the real owner's.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/runtime/math.hpp"

namespace platform {
class Random;
class SceneObject;
}  // namespace platform

namespace core {

// Hit strength s from c, the squared speed of the weapon's body (m^2/s^2): 0.5 c + 41, or
// 0.3 c + 80 once that passes 160, or 3 c while it stays below 49. So slow weapons (c < 16) give
// 3 c, c = 16 to 238 gives 49 to 160, and above 238 it drops to about 151 and grows again.
float hitStrength(float speedSquared);
// The knock-back strength e: the hit strength capped at 200 (reached at c = 400).
float knockBackStrength(float speedSquared);

// The clip to play out of `clipCount`: r drawn in [0, n), then the index in [0, r) (0 when r is
// 0). Low indices come up most and the last clip never plays, except that a single clip always
// does. -1 when there are no clips.
int pickClipIndex(int clipCount, platform::Random& rng);

// The damage factor of a body part by its tag: small member 0.66, member 0.5, head 0.83; 0 for
// anything else (no damage).
float partDamageFactor(const platform::SceneObject& part);

// The team remap of a collider mask for one layer quadruple (a layer per team, team 0 first):
// a mask holding team 1's bit but not team 0's (authored as team 0's enemies) gets the four bits
// of every team but `team` (all four for a team outside 0 to 3); a mask holding team 0's bit but
// not team 1's (authored as team 0 itself) gets only `team`'s bit (none outside 0 to 3); any other
// mask is unchanged. Bits of other layers are never touched. Applying it to a remapped mask
// applies the same rule again.
uint32_t remapTeamMask(uint32_t mask, const std::array<int, 4>& teamLayers, int team);
// The remap for the body, then the weapon, then the powered layers.
uint32_t remapTeamMaskAllKinds(uint32_t mask, int team);

// The layer of a team-0 part moved to `team`: body 8, weapon 9 and powered 18 go to that kind's
// layer of the team; any other layer, or a team outside 0 to 3, stays.
int teamLayerOf(int team0Layer, int team);
// The powered layer of the team whose weapon layer this is, or the layer itself.
int poweredLayerOfWeaponLayer(int layer);

// The hit burst's start colour by team (0 cyan, 1 yellow, 2 green, 3 magenta); none outside 0 to 3.
std::optional<platform::Color> burstColorOfTeam(int team);

}  // namespace core
