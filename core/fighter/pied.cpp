/*
 * Lifts the foot for a limited number of steps after it touches ground. A contact sets the lift
 * speed and the step count, onStep moves the body while haut holds, and the step limit or the end
 * of any contact stops it.
 */
#include "core/fighter/pied.hpp"

#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Pied::onStep() {
  if (haut && rg) rg->movePosition(rg->position() + jump * world().deltaTime());
  if (++TimeControll > kLiftSteps) haut = false;
}

void Pied::onContactBegin(const platform::Contact& contact) {
  const std::string& tag = contact.otherObject().tag;
  if (tag == settings::kTagGround) {
    TimeControll = 0;
    jump.y = puissanceJump + kGroundLift;
  } else if (tag == settings::kTagGround2) {
    // Starting the count at 85 brings this lift to its step limit sooner than one started at 0.
    TimeControll = 85;
    jump.y = kGround2Lift;
  } else {
    // Other objects start no lift and leave ColTime untouched.
    return;
  }
  haut = true;
  if (DirectionJoueur) DirectionJoueur->ColTime = 100;
}

void Pied::onContactEnd(const platform::Contact& contact) {
  haut = false;
  const std::string& tag = contact.otherObject().tag;
  if ((tag == settings::kTagGround || tag == settings::kTagGround2) && DirectionJoueur) DirectionJoueur->ColTime = 100;
}

}  // namespace core
