#pragma once
// A survival enemy: the fighter template as a red computer fighter with a sword, whose health is a
// bot's (it never dies the ordinary way) and whose defeats and revivals UnitLife runs, and the
// portal that shows it when it comes in. Both start hidden.
namespace platform {
class SceneObject;
}

namespace scenes::survival {

struct SurvivalEnemy {
  platform::SceneObject* root = nullptr;
  platform::SceneObject* portal = nullptr;
};

// Builds enemy `index` (its computer level is `botLevel`, 0 to 2) under the map's root.
SurvivalEnemy buildSurvivalEnemy(platform::SceneObject& map, int index, int botLevel);

}  // namespace scenes::survival
