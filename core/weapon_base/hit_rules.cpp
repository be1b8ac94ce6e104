/*
 * Turns speeds, part tags, layers and masks into hit values without keeping any state;
 * pickClipIndex draws from the generator it is handed. knockBackStrength builds on hitStrength,
 * and remapTeamMaskAllKinds chains remapTeamMask over three layer kinds. A team number is checked
 * before it serves as an array index.
 */
#include "core/weapon_base/hit_rules.hpp"

#include <algorithm>

#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

float hitStrength(float speedSquared) {
  const float c = speedSquared;
  float s = 0.5f * c + 41.0f;
  // c = 300 gives 191, which is over 160, so s becomes 170; c = 10 gives 46, which is under 49, so
  // s becomes 30.
  if (s > 160.0f) s = 0.3f * c + 80.0f;
  if (s < 49.0f) s = 3.0f * c;
  return s;
}

float knockBackStrength(float speedSquared) { return std::min(hitStrength(speedSquared), 200.0f); }

int pickClipIndex(int clipCount, platform::Random& rng) {
  if (clipCount <= 0) return -1;
  const int r = rng.range(0, clipCount);
  // With three clips and even draws, r = 0 or 1 gives index 0 and r = 2 gives 0 or 1, so index 0
  // comes up five times in six.
  return rng.range(0, r);  // [0, r), 0 when r is 0
}

float partDamageFactor(const platform::SceneObject& part) {
  if (part.tag == settings::kTagSmallMember) return 0.66f;
  if (part.tag == settings::kTagMember) return 0.5f;
  if (part.tag == settings::kTagHead) return 0.83f;
  return 0.0f;
}

uint32_t remapTeamMask(uint32_t mask, const std::array<int, 4>& teamLayers, int team) {
  std::array<uint32_t, 4> bits{};
  uint32_t quadruple = 0;
  for (size_t i = 0; i < bits.size(); ++i) {
    bits[i] = layers::bit(teamLayers[i]);
    quadruple |= bits[i];
  }
  const bool has0 = (mask & bits[0]) != 0;
  const bool has1 = (mask & bits[1]) != 0;
  if (has1 && !has0) {  // authored as team 0's enemies: the owner's enemies
    mask &= ~quadruple;
    // For team 1 the result holds team 0's bit without team 1's. A second pass would read that as
    // the owner's own team and leave only team 1's bit, so remap an authored mask just once.
    for (int i = 0; i < layers::kTeams; ++i)
      if (i != team) mask |= bits[static_cast<size_t>(i)];
  } else if (has0 && !has1) {  // authored as team 0 itself: the owner's team
    mask &= ~quadruple;
    if (layers::validTeam(team)) mask |= bits[static_cast<size_t>(team)];
  }
  return mask;
}

uint32_t remapTeamMaskAllKinds(uint32_t mask, int team) {
  // Each pass judges its own four layers, so one mask can name enemies on body layers and the
  // owner on weapon layers.
  mask = remapTeamMask(mask, layers::kBody, team);
  mask = remapTeamMask(mask, layers::kWeapon, team);
  return remapTeamMask(mask, layers::kPowered, team);
}

int teamLayerOf(int team0Layer, int team) {
  if (!layers::validTeam(team)) return team0Layer;
  const auto t = static_cast<size_t>(team);
  if (team0Layer == layers::kBody[0]) return layers::kBody[t];
  if (team0Layer == layers::kWeapon[0]) return layers::kWeapon[t];
  if (team0Layer == layers::kPowered[0]) return layers::kPowered[t];
  return team0Layer;
}

int poweredLayerOfWeaponLayer(int layer) {
  for (size_t t = 0; t < layers::kWeapon.size(); ++t)
    if (layers::kWeapon[t] == layer) return layers::kPowered[t];
  return layer;
}

std::optional<platform::Color> burstColorOfTeam(int team) {
  switch (team) {
    case 0: return platform::Color{0.0f, 1.0f, 1.0f, 1.0f};
    case 1: return platform::Color{1.0f, 1.0f, 0.0f, 1.0f};
    case 2: return platform::Color{0.0f, 1.0f, 0.0f, 1.0f};
    case 3: return platform::Color{1.0f, 0.0f, 1.0f, 1.0f};
    default: return std::nullopt;
  }
}

}  // namespace core
