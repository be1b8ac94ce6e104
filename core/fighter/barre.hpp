#pragma once
// The small health bar above a fighter, shown for 150 physics steps after each hit. Its full
// length is the health the fighter had 0.1 s after the bar started (level fights start above 1).
#include <array>

#include "platform/runtime/component.hpp"

namespace platform {
class Sprite;
}

namespace core {

class CharHP;
class GameManager;

class barre : public platform::Component {
 public:
  CharHP* hp = nullptr;
  float MaxHp = 1.0f;
  std::array<platform::Sprite*, 2> bar{};  // the bar and its background
  barre* script = nullptr;
  int num = 0;  // steps left to show the bar
  GameManager* gManag = nullptr;

  static constexpr int kShowSteps = 150;
  static constexpr float kBarLength = 2.46f;

  void onStart() override;
  void onStep() override;
  void ChangeHP(float health);
  void calcMaxHP();
};

}  // namespace core
