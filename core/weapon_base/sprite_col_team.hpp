#pragma once
// Gives a sprite of an effect template the colour of its owner's team.
#include "core/weapon_base/color_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {

class SpriteColTeam : public COLOR_WEAPON {
 public:
  const ColorSheme* colTeam = nullptr;  // colour table indexed by team
  platform::Ref<platform::Sprite> sp;   // the sprite that takes the colour

  // sp takes entry `team` of colTeam; a missing table, sprite or entry leaves it as it is.
  void InitColor(int team) override;
};

}  // namespace core
