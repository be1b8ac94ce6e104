#pragma once
// Frees a fighter whose body stays pressed into the ground. Every step in which the carrying body
// part touches ground (ground tag on the ground layer) while the fighter is not limp adds 2 to a
// counter that loses 1 a step, so lasting contact gains 1 a step. Past 150 (or past 10 in the
// fighter's first 50 steps, once) every collider of the fighter goes off and every body is moved
// 6 m above this part; the next step switches those colliders back on (only those: a weapon's
// collider that a power keeps off, or a dead fighter's, stays off). The energy shield (what
// carries a DestroyInTime) is left alone.
#include "core/fighter/switched_off.hpp"
#include "platform/runtime/component.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class PlayerDirection;

class securl : public platform::Component {
 public:
  int num = 0;                               // contact counter
  int beg = 0;                               // steps since it began
  bool correct = false;                      // a lift is in progress
  platform::SceneObject* player = nullptr;   // the fighter's root
  PlayerDirection* playdir = nullptr;        // the fighter

  static constexpr int kStuckCount = 150;
  static constexpr int kEarlyStuckCount = 10;
  static constexpr int kEarlySteps = 50;
  static constexpr int kEarlyRuleSpent = 100;  // beg after a lift: the early rule applies once
  static constexpr float kLiftHeight = 6.0f;   // metres above this part

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
  void onContactStay(const platform::Contact& contact) override;

 private:
  void countGroundContact(const platform::Contact& contact);
  void switchCollidersOff();  // the ones that were on, remembered in lifted_
  void liftBodies();
  SwitchedOff lifted_;  // the colliders the lift switched off; only these come back on
};

}  // namespace core
