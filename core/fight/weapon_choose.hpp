#pragma once
// weaponChoose: turns the slot set-up held in the settings store into four fighters when the fight
// scene starts. Every slot gets its team and player type; every present slot gets its weapon (a
// fixed one, or a random one among the unlocked weapons), the level fight's opponent its extra
// weapons, and either the human input or the computer fighter of its level; absent slots are
// removed. In the versus modes each fighter's victory count shows above its head.
//
// The fighters start inactive with their human input and computer fighter switched off; only what
// this component switches on takes part.
//
// A weapon index without a template is never drawn at random, and a fixed one without a template
// equips nothing (logged).
#include <array>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class TextMesh;
struct Template;
}  // namespace platform

namespace core {

class BotAi;
class CharHP;
class GameManager;
class PlayerDirection;
class animeFightData;
class humCont;

class weaponChoose : public platform::Component {
 public:
  GameManager* gameManager = nullptr;  // the settings store, found at start
  int Choose1 = -1, Choose2 = -1, Choose3 = -1, Choose4 = -1;  // -1 at start; the bots' weapon table reads Choose2
  std::vector<const platform::Template*> weapon;  // weapon number n is entry n - 1
  std::array<platform::Ref<platform::SceneObject>, 4> player;  // the fighters' root objects
  std::array<PlayerDirection*, 4> playDir{};      // the fighters' hubs
  std::array<CharHP*, 4> PlayersChar{};           // the fighters' health
  std::array<platform::TextMesh*, 4> score{};     // victory-count labels...
  std::array<platform::TextMesh*, 4> scoreOutline{};  // ... and their outline copies
  std::array<humCont*, 4> humanCont{};            // human input per slot
  std::array<BotAi*, 4> BotCont{};                // computer fighter per slot
  int numPlayer = 0;                              // run-time: human slots
  platform::SceneObject* JoystickCanvas = nullptr;  // the on-screen sticks
  std::vector<bool> weaponLocks;                  // run-time: the unlock flags as loaded
  std::vector<int> weaponAvailable;               // run-time: unlocked indexes with a template, ascending
  int unlockedWeapon = 0;                         // highest template index unlocked by default
  animeFightData* levelFightData = nullptr;       // level fights: weapon32, weapon33

  void onStart() override;

  // Loads the unlock flags (default: entry i on for i <= unlockedWeapon) and lists the usable ones.
  void InitWeapon();
  // The template index of weapon number n: n - 1 for n >= 1, a random unlocked one for n <= 0
  // (-1 when none is usable).
  int weapSel(int number);

 private:
  void equip(int slot, int index, int limb, int limbSlot);
  void showScore(int slot);
};

}  // namespace core
