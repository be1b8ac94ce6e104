#pragma once
// The fight camera: follows the fighters with one of four views chosen from the number of human
// and of all fighters in the list of living fighters (one fighter alone, a human against one
// opponent, two fighters framed together, everybody framed), and hands over to the winner's camera
// when the fight is won.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace core {

class PlayerDirection;
class StickmanManag;
class WinCam;
class GameManager;

class cameraDualJoystick : public platform::Component {
 public:
  PlayerDirection* Joueur = nullptr;
  PlayerDirection* Joueur2 = nullptr;
  float xpos = 0.0f;
  float ypos = 0.0f;
  float delay = 0.0f;
  float tailleCamera = kBaseSize;
  platform::Camera* cam = nullptr;
  WinCam* endGameBehavior = nullptr;
  bool endGame = false;
  StickmanManag* sMan = nullptr;
  int OptionViewCam = -1;
  int numStickman = 0;
  int numHumanJoueur = 0;
  float dist1 = 0.0f, dist2 = 0.0f, dist3 = 0.0f;
  float dd = 2.0f;
  float size3 = kBaseSize;
  float contourX = 8.0f;
  float contourY = 6.0f;
  GameManager* gManager = nullptr;

  static constexpr float kBaseSize = 11.69f;
  static constexpr float kReferenceDistance = 16.9f;
  static constexpr float kFollowGain = 3.0f;

  void onStart() override;
  void onFrame() override;

  void initCam();
  void CamChange();
  void endGamer(platform::Transform* winner);
  platform::Vec3 GetCenterPoint() const;

 private:
  void chooseView();
  void moveTowards(platform::Vec2 target, float dt);
  void setSize(float size);
};

// The winner's camera: one physics step at half speed, then it eases onto the winner.
class WinCam : public platform::Component {
 public:
  platform::Transform* player = nullptr;
  platform::Camera* cam = nullptr;
  float xpos = 0.0f;
  float ypos = 0.0f;
  float tailleCamera = 0.0f;
  float speed = 0.0f;
  int time = 0;

  void onStart() override;
  void onStep() override;
};

}  // namespace core
