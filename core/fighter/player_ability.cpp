/*
 * Once per step this code turns the stick's height and PlayerDirection's ground timer into two
 * charges. A centred stick drops both; otherwise the jump or the shield charge advances, their
 * stick ranges being disjoint, and jump() or raiseShield() fires when its count is full. Both rely
 * on onStep having checked playDir. The shield's lifetime and size live in its own components,
 * which each raise shrinks and a long enough rest restores.
 */
#include "core/fighter/player_ability.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/fighter/bouclier_ability.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogShieldLifetime = "PlayerAbility: shield raised, lifetime in steps ";
}  // namespace

// Halves round away from zero: 32.4 gives 32 and 32.5 gives 33.
int PlayerAbility::jumpSteps() const { return static_cast<int>(std::lround(JUMP_TIME)); }

void PlayerAbility::onStart() {
  GameManag = findGameManager(world());
  if (Shield) {
    bouclier = Shield->getComponent<BouclierAbility>();
    des = Shield->getComponent<DestroyInTime>();
  }
  if (GameManag) {
    JUMP_TIME = GameManag->jumpTime;
    JUMP_FORCE = GameManag->jumpForce;
  }
  if (!source) source = findSharedSoundSource(world());
}

void PlayerAbility::onStep() {
  if (!playDir) return;
  const float y = playDir->direction.y;
  const int c = playDir->ColTime;

  // Renewed on each of the first 100 steps, so a jump made then does not have to wait for a ground
  // contact before charging again.
  if (start < 100) stop = true;
  ++start;

  // Only the middle band drops both charges.
  if (!(y > kJumpStickY) && !(y < kShieldStickY)) {
    jumpTime = 0.0f;
    shieldTime = 0.0f;
    resetBar();
  }

  if (c == 98 && !delay) stop = true;  // a fresh ground contact allows charging again

  // With JUMP_TIME 30 a charge can begin only while the timer reads above 30; after that jumpTime
  // > 0 keeps this open even when the timer runs out.
  if ((JUMP_TIME < static_cast<float>(c) || jumpTime > 0.0f || start < 150) && y > kJumpStickY) {
    if (stop) jumpTime += 1.0f;
    showCharge(jumpTime / JUMP_TIME);
    if (jumpTime == static_cast<float>(jumpSteps())) jump();
  }

  if (!GameManag || !GameManag->EnergyShield) return;

  // Unlike the jump, every charging step needs the timer above 45. A contact sets it to 100, which
  // leaves room for the 45 steps; if it runs lower, the charge pauses without being lost.
  if (static_cast<float>(c) > kShieldCharge && y < kShieldStickY) {
    shieldTime += 1.0f;
    if (skillBar) skillBar->setLocalScale({shieldTime / kShieldCharge * 2.0f, kBarHeight, 1.0f});
    if (skillInt) skillInt->color.a = shieldTime / kShieldCharge * 2.0f;
    if (shieldTime == kShieldCharge) raiseShield();
  }

  if (ShieldT > 0) {
    --ShieldT;
    if (playDir->RelativeCorpsPoint) playDir->RelativeCorpsPoint->setVelocity({});
  }

  if (Shield && !Shield->activeSelf()) {
    ++shieldIntensity;
    // Tested for equality so that the restore happens once per rest, while the counter runs on
    // until the next raise clears it.
    if (shieldIntensity == kShieldRestSteps) {
      if (des) des->timeToDesactive = kRestoredLifetime;
      if (bouclier) bouclier->sizeMax = kRestoredSize;
    }
  }
}

void PlayerAbility::resetBar() {
  if (skillBar) skillBar->setLocalScale({0.0f, kBarHeight, 1.0f});
  if (skillInt) skillInt->color = {1.0f, 1.0f, 1.0f, 0.0f};
}

void PlayerAbility::showCharge(float fraction) {
  if (skillBar) skillBar->setLocalScale({fraction * 2.0f, kBarHeight, 1.0f});
  if (skillInt) skillInt->color = {1.0f, 1.0f, 1.0f, fraction * 2.0f};
}

void PlayerAbility::jump() {
  jumpTime = 0.0f;
  if (playDir->RelativeCorpsPoint) playDir->RelativeCorpsPoint->addImpulse(playDir->direction * JUMP_FORCE);
  // Closes the ground window at once, so the contact that allowed this jump cannot start another
  // charge.
  playDir->ColTime = 0;
  resetBar();
  stop = false;
  invoke(settings::kInvokeJumpStop, kJumpLockSeconds, &PlayerAbility::JumpStop);
  delay = true;
  if (source && PowerJump) source->playOneShot(PowerJump, kSoundVolume);
}

void PlayerAbility::raiseShield() {
  shieldTime = 0.0f;
  shieldIntensity = 0;
  // The fraction is dropped: 140 becomes 100, and 100 becomes 71.
  if (des) des->timeToDesactive = static_cast<int>(static_cast<float>(des->timeToDesactive) / kShieldWeakening);
  char line[96];  // formatted in place: a raise in a running fight allocates nothing
  std::snprintf(line, sizeof line, "%.*s%d", static_cast<int>(kLogShieldLifetime.size()), kLogShieldLifetime.data(),
                des ? des->timeToDesactive : 0);
  platform::log::info(line);
  if (bouclier) bouclier->sizeMax = bouclier->sizeMax / kShieldWeakening;
  if (Shield) {
    if (playDir->RelativeCorpsPoint) {
      platform::Vec2 at = playDir->RelativeCorpsPoint->position();
      platform::Vec3 was = Shield->transform().position();
      Shield->transform().setPosition({at.x, at.y, was.z});
    }
    // Switched off first so that a shield still active is activated anew, with the lifetime, size
    // and position already written above.
    Shield->setActive(false);
    Shield->setActive(true);
  }
  resetBar();
  if (source && PowerBlock) source->playOneShot(PowerBlock, kSoundVolume);
}

}  // namespace core
