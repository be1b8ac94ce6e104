/*
 * Starts the brain's avoiding state on request, ignoring requests until launch is set; the brain
 * draws no new action while it lasts.
 */
#include "core/ai/ai_manaj.hpp"

#include "core/ai/ai_direction.hpp"
#include "core/ai/ai_settings.hpp"
#include "core/fighter/player_direction.hpp"

namespace core {

void AiManaj::onStart() { invoke(ai_settings::kInvokeLaunch, kLaunchDelay, &AiManaj::launcht); }

void AiManaj::OnAvoidDanger(platform::Vec2 away) {
  if (!launch || !playerJaune) return;
  if (playerJaune->Playdir) playerJaune->Playdir->direction = away;
  playerJaune->WaitForAvoid();
}

}  // namespace core
