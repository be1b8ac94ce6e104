/*
 * Recolours the particles first and stops there unless trails are on; for trails it rebuilds the
 * gradient from copies of the authored keys.
 */
#include "core/weapon_base/particle_col_team.hpp"

#include <string>

#include "core/game_settings.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/log.hpp"

namespace core {

namespace {
constexpr std::string_view kLogTrailKeyRecoloured = "trail colour key recoloured for team ";
}  // namespace

void ParticleColTeam::InitColor(int team) {
  if (!colTeam || !ps || team < 0 || team >= static_cast<int>(colTeam->Colors.size())) return;
  const platform::Color teamColor = colTeam->Colors[static_cast<size_t>(team)];
  ps->startColor = platform::MinMaxColor(teamColor);
  if (!ps->trails.enabled) return;

  grad = platform::Gradient();
  cio = ps->trails.colorOverLifetime.alphaKeys();
  cin = ps->trails.colorOverLifetime.colorKeys();
  for (auto& key : cin) {
    key.color = teamColor;
    platform::log::info(kLogTrailKeyRecoloured, team);
  }
  // The recoloured keys are a copy, so the trails change only once the rebuilt gradient is
  // assigned back.
  grad.setKeys(cin, cio);
  ps->trails.colorOverLifetime = grad;
}

}  // namespace core
