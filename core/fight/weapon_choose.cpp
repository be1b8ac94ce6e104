/*
 * Builds the fighters in three passes whose order matters. First each slot gets its team and type,
 * then the weapon indexes are chosen and the weapons created under the present fighters, and only
 * then are the fighters switched on or destroyed. The settings store supplies the slot data
 * throughout, and InitWeapon has to run before weapSel because random choices draw from the list
 * it builds.
 */
#include "core/fight/weapon_choose.hpp"

#include <string>

#include "core/ai/bot_ai.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/fighter/human.hpp"
#include "core/modes/anime_fight_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/save_game_store.hpp"

namespace core {

namespace {
constexpr std::string_view kLogRandomWeapon = "weaponChoose: random unlocked weapon ";
constexpr std::string_view kLogNoWeaponTemplate = "weaponChoose: no template for weapon index ";
constexpr std::string_view kLogNoUnlockedWeapon = "weaponChoose: no unlocked weapon with a template";
constexpr std::string_view kLogNoController = "weaponChoose: weapon template without a controller: ";
}  // namespace

namespace s = setup_settings;

namespace {

constexpr int kSlotWithLowLabel = 2;  // slot 3's label sits below and to the left

// Gives null for a limb the fighter doesn't have, instead of reading past the end of the list.
platform::RigidBody* limbAt(const std::vector<platform::RigidBody*>& limbs, std::size_t i) {
  return i < limbs.size() ? limbs[i] : nullptr;
}

}  // namespace

// With `unlockedWeapon` at 2, entries 0, 1 and 2 are on by default. The defaults are handed to the
// load, which supplies the flags actually used.
void weaponChoose::InitWeapon() {
  std::vector<bool> defaults(weapon.size());
  for (std::size_t i = 0; i < defaults.size(); ++i) defaults[i] = static_cast<int>(i) <= unlockedWeapon;
  weaponLocks = GameManager::saveGame().loadBoolArray(settings::kKeyWeaponUnlocks, defaults);
  weaponAvailable.clear();
  // The loaded flags are a separate list from the templates, so the index is checked against
  // `weapon` before it is used there.
  for (std::size_t i = 0; i < weaponLocks.size(); ++i)
    if (weaponLocks[i] && i < weapon.size() && weapon[i]) weaponAvailable.push_back(static_cast<int>(i));
}

// A fixed number is not checked against the locks or the templates: 5 gives index 4 even if that
// weapon is locked, and equip() deals with a missing template.
int weaponChoose::weapSel(int number) {
  if (number >= 1) return number - 1;
  if (weaponAvailable.empty()) {
    platform::log::warning(kLogNoUnlockedWeapon);
    return -1;
  }
  // The upper bound is excluded: with three usable weapons r is 0, 1 or 2.
  const int r = platform::random().range(0, static_cast<int>(weaponAvailable.size()));
  const int index = weaponAvailable[static_cast<std::size_t>(r)];
  platform::log::info(kLogRandomWeapon, index);
  return index;
}

void weaponChoose::onStart() {
  gameManager = findGameManager(world());
  if (!gameManager) {
    platform::log::warning(s::kLogNoSettingsStore);
    return;
  }
  GameManager& gm = *gameManager;
  InitWeapon();
  Choose1 = Choose2 = Choose3 = Choose4 = -1;

  // Runs for absent slots too, and before any weapon is made, so the hub already carries its team
  // and type when it is passed to a weapon controller.
  for (int slot = 0; slot < settings::kSlotCount; ++slot)
    if (CharHP* hp = PlayersChar[static_cast<std::size_t>(slot)]) hp->InitPlayer(gm.TeamPl[static_cast<std::size_t>(slot)], gm.TypePl[static_cast<std::size_t>(slot)]);

  std::array<int, 4> index{};
  index[0] = weapSel(gm.weaponB);
  // The first slot's index is copied rather than drawn again, so all four match whether it was
  // fixed or random. Otherwise each slot with a number below 1 makes its own draw.
  if (gm.RandomSameWeapon) {
    index[1] = index[2] = index[3] = index[0];
  } else {
    index[1] = weapSel(gm.weaponR);
    index[2] = weapSel(gm.weaponG);
    index[3] = weapSel(gm.weaponP);
  }

  for (int slot = 0; slot < settings::kSlotCount; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot);
    if (gm.TypePl[i] == player_type::kAbsent) continue;
    PlayerDirection* hub = playDir[i];
    equip(slot, index[i], 0, s::kFirstHandLimb);
    // Here 0 means no extra weapon, so it must be tested before the subtraction; 7 gives template
    // index 6. The first goes to the second hand and the other to the first foot.
    if (slot == s::kLevelFightSlot && gm.Mode == mode::kLevelFights && levelFightData && hub) {
      if (levelFightData->weapon32 != 0)
        equip(slot, levelFightData->weapon32 - 1, 1, s::kSecondHandLimb);
      if (levelFightData->weapon33 != 0)
        equip(slot, levelFightData->weapon33 - 1, -1, s::kFirstFootLimb);
    }
  }

  for (int slot = 0; slot < settings::kSlotCount; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot);
    platform::SceneObject* root = player[i].get();
    const int type = gm.TypePl[i];
    if (type == player_type::kAbsent) {
      if (root) world().destroy(root);
      continue;
    }
    // The weapon already hangs under the root at this point, so fighter and weapon become active
    // together.
    if (root) root->setActive(true);
    if (mode::isVersus(gm.Mode)) showScore(slot);
    if (type == player_type::kHuman) {
      if (humCont* human = humanCont[i]) human->setEnabled(true);
      // The marker by which the computer fighters of survival find the humans they hunt.
      if (root && !root->getComponent<Human>()) root->addComponent<Human>();
      ++numPlayer;
    } else if (BotAi* bot = BotCont[i]) {
      // The level is set before the component is switched on, so the computer fighter never runs
      // with another slot setting.
      bot->level = player_type::computerLevel(type);
      bot->setEnabled(true);
    }
  }
  // With computer fighters only, nobody needs the sticks.
  if (numPlayer == 0 && JoystickCanvas) JoystickCanvas->setActive(false);
}

// Creates template `index` under the slot's root and equips it on a hand (limb >= 0: mainsR entry)
// or, for limb -1, on the first foot.
void weaponChoose::equip(int slot, int index, int limb, int limbSlot) {
  const std::size_t i = static_cast<std::size_t>(slot);
  platform::SceneObject* root = player[i].get();
  PlayerDirection* hub = playDir[i];
  if (!root || !hub) return;
  // The test for a negative index comes first because weapSel returns -1 when nothing is usable,
  // and the cast would turn that into a huge number.
  const bool known = index >= 0 && static_cast<std::size_t>(index) < weapon.size() && weapon[static_cast<std::size_t>(index)];
  if (!known) {
    platform::log::warning(kLogNoWeaponTemplate, index);
    return;
  }
  const platform::Template& t = *weapon[static_cast<std::size_t>(index)];
  platform::SceneObject* made = world().instantiateUnder(t, root);
  auto* controller = made->getComponentInChildren<WEAPON_CLASS>(true);
  if (!controller) {
    platform::log::warning(std::string(kLogNoController) + t.name);
    return;
  }
  // Limb 0 or 1 picks that entry of `mainsR`; -1 picks the first entry of `PiedsR`.
  platform::RigidBody* body =
      limb >= 0 ? limbAt(hub->mainsR, static_cast<std::size_t>(limb)) : limbAt(hub->PiedsR, 0);
  controller->InitWeapon(body, s::kWeaponVariant, hub, gameManager->TeamPl[i], limbSlot);
}

// Called only for present slots in a versus mode; a slot without a label is skipped.
void weaponChoose::showScore(int slot) {
  const std::size_t i = static_cast<std::size_t>(slot);
  platform::TextMesh* label = score[i];
  if (!label) return;
  label->object().setActive(true);
  // A slot beyond the end of the victory list shows 0.
  label->text = std::to_string(gameManager->VictoryPl.size() > i ? gameManager->VictoryPl[i] : 0);
  // Only the text is copied, so the outline keeps its own colour.
  if (platform::TextMesh* outline = scoreOutline[i]) outline->text = label->text;
  const int team = gameManager->TeamPl[i];
  // A team outside 0 to 3 has no entry in the colour table, and the label keeps the colour it had.
  if (team >= 0 && team < 4) label->color = s::kScoreColors[team];
  PlayerDirection* hub = playDir[i];
  if (!hub || !hub->tete) return;
  const platform::Vec2 offset = slot == kSlotWithLowLabel ? s::kScoreOffsetSlot3 : s::kScoreOffset;
  const platform::Vec3 head = hub->tete->transform().position();
  // The offset moves the label in x and y only; its depth is that of the head.
  label->transform().setPosition({head.x + offset.x, head.y + offset.y, head.z});
}

}  // namespace core
