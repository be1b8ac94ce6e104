#include "weapons/scepter/scepter_cont.hpp"

#include <array>
#include <string_view>

#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {

// A diagnostic line "<text><power>" built in place: the draw runs inside a fight's step, which
// allocates nothing.
void logPower(std::string_view text, int power) {
  std::array<char, 48> line{};
  const size_t n = text.copy(line.data(), line.size() - 2);
  line[n] = static_cast<char>('0' + (power >= 0 && power <= 9 ? power : 0));
  platform::log::info(std::string_view(line.data(), n + 1));
}

}  // namespace

void ScepterCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void ScepterCont::showColour(platform::Color colour) {
  if (spParticles) spParticles->startColor = platform::MinMaxColor(colour);
}

void ScepterCont::onReady() {
  AbilityActive = platform::random().range(0, 3);
  logPower("scepter: power ready ", AbilityActive);
  if (colSch) showColour(colSch->colour(AbilityActive, kFiredColour));
}

core::ABILITY_CLASS* ScepterCont::abilityFor(int power) {
  return power >= 0 && power < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void ScepterCont::activePower(int power, int /*team*/) {
  AbilityActive = power;
  startCooldown(power);
  showColour(kFiredColour);
  logPower("scepter: power fired ", power);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void ScepterCont::onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeap2) setUpHitComponent(*colWeap2, owner, numTeam);
  if (!rbManche || &rbManche->object() == &object()) return;
  rbManche->object().setLayer(object().layer());
  // The handle left the weapon's tree before it was joined: stand it upright in the hand with the
  // head on its top, the pose the weld between them holds.
  if (!limb) return;
  const platform::Vec2 grip = limb->position();
  const float z = object().transform().position().z;
  rbManche->transform().setPosition({grip.x, grip.y, z});
  rbManche->transform().setRotation(0.0f);
  object().transform().setPosition({grip.x, grip.y + headAbove, z});
  object().transform().setRotation(0.0f);
}

}  // namespace weapons
