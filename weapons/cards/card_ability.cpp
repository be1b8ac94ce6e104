/*
 * Starts the shot, links newly pooled cards back to this power, then poses, switches on and pushes
 * a free card.
 */
#include "weapons/cards/card_ability.hpp"

#include <cmath>

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/cards/carte_trow.hpp"

namespace weapons {

void CardAbility::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startShot(duration, owner, variant, team, {}, 0.0f);
  if (makePool(kCardEntry, nullptr))
    for (int i = 0; i < bullets.size(); ++i)
      if (platform::RigidBody* card = bullets.at(i))
        if (auto* script = card->object().getComponent<carteTrow>()) script->cardAb = ref<CardAbility>();

  platform::RigidBody* card = bullets.firstFree();
  if (!card) return;
  // The pose is set before switching on, so the card does not appear where its last flight ended.
  card->transform().setPose(transform().position(), std::atan2(PowerHit.y, PowerHit.x) * platform::kRadToDeg);
  card->object().setActive(true);  // the card reads its kind (numAb) here
  // An aim straight up or down has x = 0 and takes the negative spin.
  card->addAngularImpulse(PowerHit.x > 0.0f ? kSpin : -kSpin);
  card->addImpulse(PowerHit * SpeedBullet);
  playOnce(trow, kThrowVolume);
}

}  // namespace weapons
