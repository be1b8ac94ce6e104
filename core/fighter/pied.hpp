#pragma once
// A foot: touching ground starts the fighter's ground-contact timer and lifts the body for a while
// (this lift is what holds the figure up on its legs); leaving the ground ends the lift at once.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class PlayerDirection;

class Pied : public platform::Component {
 public:
  platform::RigidBody* rg = nullptr;  // the body the lift moves
  platform::Vec2 jump{};              // lift speed; x authored, y set on contact
  bool haut = false;                  // lifting
  float puissanceJump = 0.0f;         // extra lift speed
  PlayerDirection* DirectionJoueur = nullptr;
  int TimeControll = 0;               // steps since the contact

  static constexpr float kGroundLift = 5.5f;
  static constexpr float kGround2Lift = 25.0f;
  static constexpr int kLiftSteps = 100;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
  void onContactEnd(const platform::Contact& contact) override;
};

}  // namespace core
