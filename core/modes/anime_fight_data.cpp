/*
 * Turns a randomly drawn level code into an opponent. onCreated finds the store, checks the mode
 * and draws the code; decode fills the fields, writeStore copies settings from them into the
 * store, and placeFighter applies health, position and scale to the fighter. The order matters,
 * because the last two read what decode has left in the fields.
 */
#include "core/modes/anime_fight_data.hpp"

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/modes/level_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogLevelDrawn = "animeFightData: level ";
constexpr std::string_view kLogNoLevels = "animeFightData: no level codes";
constexpr std::string_view kLogShortCode = "animeFightData: level code too short: ";
constexpr std::string_view kLogBadSizeLetter = "animeFightData: unknown size letter, normal size kept: ";
constexpr std::string_view kLogBadHealthLetter = "animeFightData: unknown health letter, full health kept: ";
}  // namespace

namespace s = setup_settings;

int animeFightData::charToInt(char c, int multiplier) {
  // The character '0' needs no case of its own: it gives 0 like every other character outside '1'
  // to '9'.
  const int digit = c >= '1' && c <= '9' ? c - '0' : 0;
  return digit * multiplier;
}

float animeFightData::charToFloat(char c) {
  switch (c) {
    case 'l': return 0.5f;
    case 'g': return 0.75f;
    case 'n': return 1.0f;
    case 'o': return 1.25f;
    case 'h': return 1.5f;
    case 'H': return 2.0f;
    case 'm': return 2.5f;
    case 'M': return 3.0f;
    default: return 0.0f;
  }
}

void animeFightData::onCreated() {
  Gmanag = findGameManager(world());
  if (!Gmanag || Gmanag->Mode != mode::kLevelFights) return;
  if (!lvlData || lvlData->levels.empty()) {
    platform::log::warning(kLogNoLevels);
    return;
  }
  const int count = static_cast<int>(lvlData->levels.size());
  // The upper end is left out of the draw, so the pick is a valid index; the empty list was turned
  // away above.
  const int pick = platform::random().range(0, count);
  Data = lvlData->levels[static_cast<std::size_t>(pick)];
  platform::log::info(kLogLevelDrawn, pick);
  // A code that is too short leaves both the store and the fighter untouched.
  if (!decode(Data)) return;
  writeStore();
  placeFighter();
}

bool animeFightData::decode(std::string_view code) {
  // This check comes before any field is changed and covers the fixed positions read below, the
  // last being 23.
  if (code.size() < s::kLevelCodeLength) {
    platform::log::warning(std::string(kLogShortCode) + std::string(code));
    return false;
  }
  color3.insert(0, code.substr(0, s::kLevelColourLength));
  // The characters '4' and '2' give 40 + 2 = 42, and '0' and '7' give 7.
  auto twoDigits = [&](std::size_t at) { return charToInt(code[at], 10) + charToInt(code[at + 1], 1); };
  // The numbers are added to the present values, so decoding twice on one component would sum both
  // codes.
  weapon31 += twoDigits(11);
  weapon32 += twoDigits(13);
  weapon33 += twoDigits(15);
  skin3 += twoDigits(17);
  hp3 = charToFloat(code[19]);
  // No letter in the table stands for 0, so 0 can only mean an unknown one.
  if (hp3 <= 0.0f) {
    platform::log::warning(std::string(kLogBadHealthLetter) + code[19]);
    hp3 = 1.0f;
  }
  size3 = charToFloat(code[20]);
  if (size3 <= 0.0f) {
    platform::log::warning(std::string(kLogBadSizeLetter) + code[20]);
    size3 = 1.0f;
  }
  level3 = charToInt(code[21], 1);
  Map += twoDigits(22);
  return true;
}

void animeFightData::writeStore() {
  GameManager& gm = *Gmanag;
  gm.TypePl[s::kLevelFightSlot] = level3;
  gm.Outline3 = 1;
  gm.map = Map;
  gm.weaponG = weapon31;
  gm.AccesorieG = skin3;
  gm.color3 = color3;
  gm.damageMult = 1.0f;
  gm.Damage = false;
}

// The opponent grows or shrinks about its first foot, so it keeps standing where it stood.
void animeFightData::placeFighter() {
  // The store has been written by now, so a missing fighter loses only its health, place and
  // scale.
  if (!charact3) return;
  if (charact3->CharData) charact3->CharData->Hp = hp3;
  platform::Transform& root = charact3->transform();
  // The displacement comes before the foot is measured, so the correction below does not cancel
  // it.
  root.setPosition(root.position() + depPl3);
  platform::RigidBody* foot = charact3->PiedsR.empty() ? nullptr : charact3->PiedsR[0];
  // Without a foot the root stands in; scaling does not move it, so the correction is zero.
  const platform::Vec3 before = foot ? foot->transform().position() : root.position();
  root.setLocalScale({size3, size3, 1.0f});
  const platform::Vec3 after = foot ? foot->transform().position() : root.position();
  // With the root at height 3, the foot at 2 and a scale going from 1 to 2, the foot drops to 1;
  // raising the root by 1 brings it back to 2.
  root.setPosition(root.position() + (before - after));
}

}  // namespace core
