/*
 * Picks the harp's power ahead of the shot: AbilityActive is drawn and shown first, then handed
 * back on release. The start and the ready hook share one draw. Each step runs the base controller
 * before turning the sprite.
 */
#include "weapons/harp/harp_cont.hpp"

#include <array>
#include <string_view>

#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"

namespace weapons {

namespace {

// A diagnostic line "<text><power>" built in place: the draw runs inside a fight's step, which
// allocates nothing.
void logPower(std::string_view text, int power) {
  std::array<char, 48> line{};
  // Text over 46 characters is cut, so the digit still fits.
  const size_t n = text.copy(line.data(), line.size() - 2);
  line[n] = static_cast<char>('0' + (power >= 0 && power <= 9 ? power : 0));
  platform::log::info(std::string_view(line.data(), n + 1));
}

}  // namespace

void HarpCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void HarpCont::onReady() {
  AbilityActive = platform::random().range(0, 3);
  logPower("harp: power ready ", AbilityActive);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

core::ABILITY_CLASS* HarpCont::abilityFor(int power) {
  return power >= 0 && power < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(power)] : nullptr;
}

void HarpCont::activePower(int power, int team) {
  logPower("harp: power fired ", power);
  WeaponCont::activePower(power, team);
}

void HarpCont::onStep() {
  WeaponCont::onStep();
  if (!sp) return;
  // A stick at 0.05 changes nothing: inside the dead band the harp keeps its last side instead of
  // flickering near upright.
  if (direction.x > kFacingDeadBand) sp->flipY = false;
  else if (direction.x < -kFacingDeadBand) sp->flipY = true;
}

}  // namespace weapons
