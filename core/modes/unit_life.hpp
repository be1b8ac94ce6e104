#pragma once
// UnitLife: the cycle of a survival enemy, which never leaves the fight. When its health falls to
// 0 or below (its health component is a bot's, so it never dies the ordinary way) the defeat adds
// `Point` to the run's score; points grow every second defeat (1, 2, 2, 3, 3, 4, ...). The figure
// goes limp, fades and passes through bodies; two seconds later it is revived with `MaxHp`
// (growing by `HpProgression` while below 1), a drifting new tint, its team layers and, every
// second revival up to the 98th defeat, a slightly bigger body, and then hidden until the scene
// shows it again.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class CharHP;
class PlayerDirection;
class SurvivorMapGeneration;
class GameManager;

class UnitLife : public platform::Component {
 public:
  CharHP* Life = nullptr;                      // the enemy's health
  PlayerDirection* AiDir = nullptr;            // the enemy's fighter hub
  std::vector<platform::Component*> pieds;     // feet, legs and balance, walked by the length of corps
  std::vector<platform::Component*> jambes;
  std::vector<platform::Component*> corps;
  float MaxHp = 1.0f;                          // health at each revival
  float HpProgression = 0.005f;                // MaxHp's growth per revival, while below 1
  platform::Ref<SurvivorMapGeneration> Joueur1Data;  // the run, found by type
  int Point = 1;                               // points of the next defeat
  int NumDeath = 1;                            // one more than the defeats so far
  GameManager* gameManager = nullptr;          // the settings store; not read further
  platform::SceneObject* Manager = nullptr;    // its object

  static constexpr int kGrowthLastDeath = 99;  // growth only while NumDeath is at most this
  static constexpr float kFadedAlpha = 0.3f;   // a defeated enemy's opacity

  void onStart() override;
  void onStep() override;

  void OnDeath();
  void OnRevive();

 private:
  void switchScripts(bool on);
  void tint();
  void setLayers(bool defeated);
  void grow();
};

}  // namespace core
