#pragma once
// skinad: the survival body marker, on the parts of the fighters that take part in a run. The run
// frees these bodies when it starts and after a continue, and freezes them when it ends. When it
// starts it takes its references (the camera's sound source, the settings store, two body parts
// found by name, one pair for a player and one for a computer fighter); a computer's marked part
// of a player's figure is drawn black. Nothing reads the references further.
#include "platform/runtime/component.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {

class GameManager;

class skinad : public platform::Component {
 public:
  bool Player1 = false;                        // a part of the player's figure
  bool AiPart = false;                         // a part steered by a computer fighter
  int layer = 0;                               // the object's layer at start
  platform::SceneObject* Corps1 = nullptr;     // the two body parts found by name
  platform::SceneObject* Corps2 = nullptr;
  platform::AudioSource* source = nullptr;     // the camera's sound source
  platform::SceneObject* Manager = nullptr;    // the settings store's object
  GameManager* gameManager = nullptr;          // the settings store
  GameManager* SkinChoose = nullptr;           // the same store
  int invincib = 0;                            // not used
  bool FollowPlayer1 = false;                  // not used
  int BonusScore = 0;                          // not used

  void onStart() override;
};

}  // namespace core
