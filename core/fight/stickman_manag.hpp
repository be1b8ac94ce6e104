#pragma once
// The fight scene's list of living fighters (`targets`, in the order they started) and the end of
// a fight: while several teams remain a removal only changes the camera view; when one team is
// left the fight ends once: end buttons, the winner's camera, the victory count, the survivors stop,
// and the rewards are paid when the device is online or ads are switched off.
#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class AudioSource;
class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;
}  // namespace platform

namespace core {

class PlayerDirection;
class GameManager;
class cameraDualJoystick;
class AfterGameUpgrade;

class StickmanManag : public platform::Component {
 public:
  std::vector<platform::Ref<PlayerDirection>> targets;
  GameManager* gameManager = nullptr;
  platform::SceneObject* RateButton = nullptr;
  platform::SceneObject* ReplayButton = nullptr;
  std::array<platform::SceneObject*, 2> Joystick{};
  cameraDualJoystick* cam = nullptr;
  bool VictoryCalc = false;
  int WinningTeam = 0;
  platform::AudioSource* source = nullptr;
  platform::AudioClipRef KO;
  AfterGameUpgrade* agu = nullptr;
  // Rewards.
  int level = 0;
  int newLevel = 0;
  int expToWin = 0;
  int goldToWin = 0;
  bool minTime = false;

  static constexpr float kMinTimeSeconds = 2.5f;

  void onCreated() override;
  void onStart() override;

  void StickmanRemoved();
  void nextgame();
  void pointVictoryCalc();
  bool checkConnect() const;
  void Automate();
  void CalcGain(int winningTeam);
  void EndGameCalculation();
  void LevelCalc();
  void MinTimeFunc() { minTime = true; }

  // The level of an experience total and the first experience of a level, in single precision.
  static int levelOf(int experience);
  static int thresholdOf(int level);

 private:
  PlayerDirection* first() const;
};

}  // namespace core
