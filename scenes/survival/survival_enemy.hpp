#pragma once
// A survival enemy: the fighter template as a red fighter with a sword, steered by the bot brain
// (AiDirection, which in survival hunts the human-steered fighters; AiManaj takes the scene's
// danger warnings), whose health is a bot's (it never dies the ordinary way) and whose defeats and
// revivals UnitLife runs, and the portal that shows it when it comes in. Both start hidden.
namespace platform {
class SceneObject;
}

namespace scenes::survival {

struct SurvivalEnemy {
  platform::SceneObject* root = nullptr;
  platform::SceneObject* portal = nullptr;
};

// Builds enemy `index` under the map's root. `brainLevel` is the brain's authored Level (0 to 2
// here; the brain takes its survival level when it starts in a survival run).
SurvivalEnemy buildSurvivalEnemy(platform::SceneObject& map, int index, int brainLevel);

}  // namespace scenes::survival
