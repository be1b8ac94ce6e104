#pragma once
// Gives a particle system of an effect template the colour of its owner's team: the particles'
// start colour and, when the system draws trails, the colour keys of the trails' colour over
// lifetime (their alpha keys and key times stay as authored, so a fading trail still fades).
#include <vector>

#include "core/weapon_base/color_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/render/gradient.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class ParticleSystem;
}

namespace core {

class ParticleColTeam : public COLOR_WEAPON {
 public:
  const ColorSheme* colTeam = nullptr;          // colour table indexed by team
  platform::Ref<platform::ParticleSystem> ps;   // the particle system that takes the colour
  platform::Gradient grad;                      // the trails' new colour over lifetime
  std::vector<platform::GradientColorKey> cin;  // the trails' colour keys, recoloured
  std::vector<platform::GradientAlphaKey> cio;  // the trails' alpha keys, kept

  // A missing table, system or entry leaves the system as it is.
  void InitColor(int team) override;
};

}  // namespace core
