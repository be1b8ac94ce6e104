#include "weapons/sword/sword_cont.hpp"

#include <string>

#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/limb_slots.hpp"
#include "weapons/shared/release_rule.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

namespace {

// The bar's geometry in its frame: full height as a scale, and the centre line that keeps its
// grip end in place while it grows.
constexpr float kBarFullScaleY = 1.259323f;
constexpr float kBarCentreSlope = -1.1267f;
constexpr float kBarCentreAtEmpty = 0.5378f;
constexpr float kBarDepth = -4.165527f;

template <class T>
T entryOr(const std::vector<T>& values, int index, T fallback) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : fallback;
}

}  // namespace

void SwordCont::setBarFill(platform::Sprite& bar, float fill) {
  platform::Transform& t = bar.transform();
  const platform::Vec3 scale = t.localScale();
  t.setLocalScale({scale.x, fill * kBarFullScaleY, scale.z});
  t.setLocalPosition({0.0f, fill * kBarCentreSlope + kBarCentreAtEmpty, kBarDepth});
}

void SwordCont::onStart() { StartGame = kStartLock; }

void SwordCont::onStep() {
  StartGame -= 1;
  TimeAbilityActive -= 1;

  if (TimeAbilityActive >= 0 && sp) {
    const float fill = TimeAbilityActiveMax > 0
                           ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) /
                                 static_cast<float>(TimeAbilityActiveMax)
                           : 1.0f;
    setBarFill(*sp, fill);
    if (TimeAbilityActive == 0 && weapData) sp->color = entryOr(weapData->col, AbilityActive, sp->color);
  }

  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;

  if (releaseStep(direction.sqrLength(), TimeAbilityActive, StartGame, owner->JoystickTouch, AbilityEnabled))
    activePower(0, numTeam);
}

void SwordCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  const int cooldown = weapData ? entryOr(weapData->Cooldown, power, 0) : 0;
  TimeAbilityActive = cooldown;
  TimeAbilityActiveMax = cooldown;
  if (sp) sp->color = kCooldownTint;
  if (DashAttack) {
    const int duration = weapData ? entryOr(weapData->ActiveDuration, power, 0) : 0;
    DashAttack->activated(duration, playDir.get(), TypeWeapon, numTeam);
  }
}

void SwordCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                           int slot) {
  // A refused slot removes the weapon; the rest still runs on the doomed object, harmlessly.
  if (!owner || !claimLimbSlot(*owner, slot)) {
    platform::log::info(std::string(settings::kLogSlotRefused) + std::to_string(slot));
    world().destroy(&object());
  }
  numTeam = team;
  if (hj) hj->setConnectedBody(limb);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeap) {
    colWeap->teamEffect = team;
    colWeap->ChangeExplosMask(owner);
    colWeap->PlayerBout2 = playDir;
  }
  TypeWeapon = variant;
  if (core::layers::validTeam(team)) object().setLayer(core::layers::kWeapon[static_cast<size_t>(team)]);
  if (limb) {
    const platform::Vec2 at = limb->position();
    object().transform().setPosition({at.x, at.y, object().transform().position().z});
  }
  object().setActive(true);
}

}  // namespace weapons
