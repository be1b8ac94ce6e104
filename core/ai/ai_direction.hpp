#pragma once
// The bot brain: every kDecisionPeriod it draws one of four actions (chase, wander, push down,
// jump) with weights that depend on its Level, the energy-shield rule and whether its target is
// near, writes the chosen steering into its fighter's `direction`, and a little later may let the
// stick go to fire the weapon's power, by a fixed profile of the opponent's weapon. In survival it
// hunts the human-steered fighters (every `Human` found) and never pushes down or jumps.
//
// Weights by Level L (0 to 10 keep them at 0 or above):
//   rule       R_Cherche  R_Random  R_Shield (near / far)  R_Jump (near / far)
//   shield on  5L + 30    50 - 5L   2L / L                 20 - 2L / 20 - L
//   shield off 6L + 20    30 - 3L   20 - L / 20 - 2L       20 - 2L / 20 - L
// A draw r in [0, total) picks the first action whose running sum is at least r, so a draw equal
// to R_Cherche still chases.
//
// The weapon profile comes from the one weapon-number table, which lives with the weapons; the
// code that places the brain in a one-player set-up hands it over in `profileOf`.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class GameManager;
class Human;
class PlayerDirection;

// How the brain fires against a weapon: whenever a chase allows it, when near, while avoiding.
struct AiWeaponProfile {
  bool Range = false;
  bool Close = false;
  bool Escape = false;
};
using AiWeaponProfileLookup = AiWeaponProfile (*)(int weaponNumber);

// The four weights of one decision.
struct AiWeights {
  int R_Cherche = 0;  // chase
  int R_Random = 0;   // wander
  int R_Shield = 0;   // push down
  int R_Jump = 0;     // jump
  constexpr bool operator==(const AiWeights&) const = default;
};

// The brain's four actions, in the order the draw walks them.
enum class AiAction { Chase, Wander, PushDown, Jump };

class AiDirection : public platform::Component {
 public:
  int Level = 0;                                   // skill (template; 5 in survival)
  int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0;  // the last decision's weights
  platform::Vec2 DirPlayer{};                      // the last chase direction, restored after a release
  platform::Ref<PlayerDirection> Playdir;          // the steered fighter (template; else the one it sits on)
  bool OnePlayerOrSurvival = false;                // copy of Playdir.AI
  platform::Ref<platform::SceneObject> PlayerOne;  // the target of a one-player set-up (scene)
  std::vector<platform::Ref<Human>> OtherStickman; // the human-steered fighters, in survival
  bool IsAvoiding = false;                         // in the avoiding state
  bool Close = false, Range = false, Escape = false;  // the weapon profile; only ever set
  bool IsFollowing = false;                        // the last decision was a chase
  bool near = false;                               // the target is within kNearSqrDistance
  bool AI_SurvivalMode = false;                    // survival: hunts the humans, no push-down or jump
  AiWeaponProfileLookup profileOf = nullptr;       // the weapon table's profiles (set by the placer)

  static constexpr float kInitDelay = 0.02f;         // seconds after start
  static constexpr float kWeaponTypeDelay = 0.05f;
  static constexpr float kFirstDecision = 0.06f;
  static constexpr float kDecisionPeriod = 0.8f;
  static constexpr float kReleaseDelay = 0.1f;       // after a decision
  static constexpr float kRestoreDelay = 0.1f;       // after a release
  static constexpr float kAvoidSeconds = 1.2f;
  static constexpr float kNearSqrDistance = 200.0f;  // m^2
  static constexpr int kSurvivalLevel = 5;
  static constexpr float kAimJitter = 30.0f;         // the one-player chase's offset, before scaling

  // The weights for a level, the energy-shield rule, nearness and survival mode.
  static AiWeights Weights(int level, bool energyShield, bool isNear, bool survivalMode);
  // The action a draw r in [0, total) picks from the weights.
  static AiAction ActionFor(int r, const AiWeights& w);

  void onStart() override;

  void InitAi();
  void WeaponType();
  void ChooseAction();
  void WeaponAbility();
  void afterAbility();
  void WaitForAvoid();
  void AvoidEnd();

 private:
  GameManager* store() const;
  bool survivalRule() const;
  platform::Vec3 ownPosition() const;
  void chase();
};

// Where a fighter stands: its torso when the object carries a fighter hub (a fighter's root object
// stays where it was placed while its bodies move), else the object's own position.
platform::Vec3 fighterPosition(const platform::SceneObject& object);

}  // namespace core
