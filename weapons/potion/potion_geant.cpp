/*
 * Enlarges the owner and the potion, then drives the potion in repeated punches while switching
 * the owner's feet and balance off and on. Activation sets everything up, the step handler runs
 * the cycle until the count ends, and the shrinking hangs on a separate delayed call. Contacts
 * show the splash.
 */
#include "weapons/potion/potion_geant.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/potion/potion_cont.hpp"
#include "weapons/potion/potion_settings.hpp"

namespace weapons {

void PotionGeant::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  // One splash is made, with the variant and team of the first firing, and reused after that.
  if (!FirstTime && rbPotion) {
    if (platform::SceneObject* made =
            makeEffect(ListPrefabEffect, variant, &rbPotion->object(), kFlowLocalPosition, rbPotion, team))
      Flow = made->ref();
    if (owner && owner->CharData) CharData = owner->CharData->ref<core::CharHP>();
    FirstTime = true;
  }
  if (Flow) Flow->setActive(false);
  punchTime = 0;
  if (potion && potion->fluidEffect) potion->fluidEffect->setActive(true);
  if (rbPotion && owner && owner->tete) rbPotion->movePosition(owner->tete->position());
  if (core::CharHP* hp = CharData.get()) {
    hp->Bigger();
    hp->BiggerReverseTimer(kGiantSeconds);
  }
  if (rbPotion) {
    platform::Transform& t = rbPotion->transform();
    const platform::Vec3 s = t.localScale();
    t.setLocalScale({s.x * kGrow, s.y * kGrow, s.z});
    BIG = true;
  }
  // Each enlargement is undone on its own, kGiantSeconds after it.
  invoke(potion_settings::kInvokeShrink, kGiantSeconds, &PotionGeant::shrink);
  playOnce(Grow);
}

// Divides by the same factor instead of restoring a stored size, so overlapping enlargements
// unwind in turn: 2.25, 1.5, 1.
void PotionGeant::shrink() {
  if (!rbPotion) return;
  platform::Transform& t = rbPotion->transform();
  const platform::Vec3 s = t.localScale();
  t.setLocalScale({s.x / kGrow, s.y / kGrow, s.z});
  BIG = false;
  playOnce(Small);
}

void PotionGeant::standUp(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (core::Pied* foot : owner->pieds)
    if (foot) foot->setEnabled(on);
  for (core::Equilibre* balance : owner->corps)
    if (balance) balance->setEnabled(on);
}

void PotionGeant::onStep() {
  time -= 1;
  punchTime += 1;
  const float dt = world().fixedStep();
  if (rbPotion) {
    // Counts 1 to 4 pull back and 5 to 20 push forward, so a full cycle asks for a net 12 steps of
    // speedDash * dt along the aim.
    const platform::Vec2 move = PowerHit * (speedDash * dt);
    rbPotion->movePosition(rbPotion->position() + (punchTime <= kBackSteps ? move * -1.0f : move));
  }
  if (punchTime == kLimpAt) standUp(false);
  if (punchTime == kCycle) {
    standUp(true);
    // Clears the push's speed so that it does not carry into the next pull back.
    if (rbPotion) rbPotion->setVelocity({});
    punchTime = 0;
  }
  // The count can run out mid-cycle with the owner limp, and a switched-off power would not reach
  // the cycle's end, so the owner is stood up here.
  if (time <= 0) {
    setEnabled(false);
    if (Flow) Flow->setActive(false);
    standUp(true);
    punchTime = 0;
  }
}

void PotionGeant::onContactBegin(const platform::Contact& contact) {
  if (!enabled() || !Flow) return;
  const platform::SceneObject& other = contact.otherObject();
  // Either the weapon-part tag or a body layer is enough; a splash still switched on is left to
  // finish, not restarted.
  if (other.tag != core::settings::kTagWeaponPart && !core::layers::isBodyLayer(other.layer())) return;
  if (Flow->activeSelf()) return;
  platform::log::info("potion: splash");
  Flow->transform().setPosition(transform().position());
  Flow->setActive(false);
  Flow->setActive(true);
}

}  // namespace weapons
