#pragma once
// GameManager: the one component that lives through every scene load. It holds the rule options,
// the set-up of the next fight, the player's profile and the flags of the current run. The menus
// write its fields directly and call SaveParam; the fight reads them when its scene starts.
//
// The first GameManager to be created becomes `instance`, keeps its object across loads, runs the
// consent gate and loads itself from the preferences store and the save-game store, once per
// process. A later copy (every scene carries one) removes its own object before touching anything.
//
// Stored numbers are checked at load: indexes (weapon, accessory, outline, mode, player types,
// teams) against their ranges, the rule numbers and volumes against what the rules panel and the
// sliders can set (a NaN or an infinity is outside every range), gold and experience against what
// the sums and the level arithmetic can hold. A value outside falls back to its default, with a log
// line. Sums of gold and experience saturate (addSaturating) instead of overflowing.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class World;
}  // namespace platform

namespace platform::storage {
class PreferencesStore;
class SaveGameStore;
}  // namespace platform::storage

namespace core {

// The two stores the settings and profile live in: the game's own by default; tests hand in
// stores on a folder of their own so that a "restart" is a fresh pair of stores on the same files.
struct GameStores {
  platform::storage::PreferencesStore* preferences = nullptr;  // null: platform::storage::preferences()
  platform::storage::SaveGameStore* saveGame = nullptr;        // null: platform::storage::saveGame()
};

class GameManager : public platform::Component {
 public:
  // ---- Profile
  int exp = 0;    // experience points; loaded; raised by fight rewards
  int level = 0;  // run-time; derived from exp by the menu to open modes
  int coins = 0;  // gold; loaded; raised by rewards, lowered by purchases

  // ---- Next fight's slots (slot 1 to 4 at index 0 to 3)
  std::array<int, 4> TeamPl = {};  // team 0 to 3 of each slot (loaded; {0, 1, 2, 3} on a fresh store)
  std::array<int, 4> TypePl = {};  // -1 absent, 0 human, 1 to 3 computer level 0 to 2 (fresh: {0, 1, -1, -1})
  std::vector<int> VictoryPl = std::vector<int>(4, 0);  // run-time; victories per slot since the menu started
  int nombreParty = 0;  // run-time copy of the games counter
  int Outline1 = 0, Outline2 = 0, Outline3 = 0, Outline4 = 0;  // 0 none, 1 black, 2 white

  // The single live store; reads as empty once it is destroyed.
  static platform::Ref<GameManager> instance;

  float VolumeMusic = 0.0f;        // music volume, used as the sound sources' volume
  float VolumeSoundEffect = 0.0f;  // effect volume
  std::string color4, color3, color2, color1;  // colour codes of slots 4 to 1, one character per body part
  int player1Skin = 0, player2Skin = 0, player3Skin = 0, player4Skin = 0;  // run-time; menu colour choices
  int weaponB = 0, weaponR = 0, weaponG = 0, weaponP = 0;  // weapon number of slots 1 to 4; 0 or less: random
  int AccesorieB = 0, AccesorieR = 0, AccesorieG = 0, AccesorieP = 0;  // 1 none; n >= 2: template n - 1

  // ---- Mode and run-time options
  bool Survival = false;  // run-time; survival mode
  int Mode = -1;          // -1 editor test, 0 none chosen yet, 1 to 4 versus, 5 survival, 6 level fights
  bool HealthBar = false;          // run-time; health bars and health-based damage
  int map = 21;                    // run-time; 0-20 and 22-41 built in, 21 random, 42 on: user maps
  int mapSurvival = -1;            // run-time; -1 first survival map, -2 the second
  bool TwoPlayerSurvival = false;  // run-time; survival with two present slots
  bool LeftUser = false;           // run-time; a single human steers with the left stick
  bool RandomSameWeapon = false;   // run-time; every slot fights with slot 1's weapon
  bool IsEuropean = false;         // the consent gate found a European system language
  bool ActiveAd = false;           // the ad service may be started; cleared when it is
  bool BlueVerrou = false;         // run-time; a menu flag kept here for the menu

  // ---- Rules
  bool EnergyShield = true;    // the energy shield option
  bool Damage = false;         // with health bars, hazards deal damage instead of killing
  bool Gravity = true;         // gravity is on
  int Param = 0;               // the four rules packed as bits (see packParam)
  float damageMult = 0.0f;     // multiplier of all weapon and hazard damage
  float jumpTime = 0.0f;       // jump charge time, physics steps
  float jumpForce = 0.0f;      // jump force
  bool bulletColWall = false;  // projectiles collide with walls
  bool fupd = false;           // this launch is the first one after an update
  bool warnWifi = false;       // run-time; the no-connection warning was shown in this run

  // ---- What the game can use of a stored number
  static constexpr float kDamageMultMin = 0.0f, kDamageMultMax = 5.0f;    // the rules panel's range
  static constexpr float kJumpTimeMin = 5.0f, kJumpTimeMax = 55.0f;       // physics steps
  static constexpr float kJumpForceMin = 50.0f, kJumpForceMax = 300.0f;   // jump impulse
  static constexpr float kVolumeMin = 0.0f, kVolumeMax = 1.0f;            // sound source volume
  static constexpr int kParamMax = 15;                                    // four rule bits
  static constexpr int kCoinsMax = std::numeric_limits<int>::max();       // gold
  // Experience: the level thresholds of every level up to the one above this stay within an int.
  static constexpr int kExpMax = 1'000'000'000;
  // total + gain kept within 0 to max (a purchase may pass a negative gain).
  static int addSaturating(int total, int gain, int max);

  // Writes the rules, volumes, slot colours, weapons, accessories, outlines, mode and slot arrays,
  // then flushes the preferences store. Never writes gold or experience.
  void SaveParam();
  // The consent gate: starts the ad service at once outside Europe or once answered, else shows
  // the menu's consent panel.
  void AffichageGdp();
  // Starts the ad service (AdManager::InitAd on the one found by type) when ActiveAd is set.
  void activateAd();
  // Hides the consent panel object found by name (bound to a scene control).
  void DesactiveGdpr();

  // Rule bits: bit 0 Gravity, bit 1 EnergyShield, bit 2 Damage, bit 3 bulletColWall.
  static int packParam(bool gravity, bool energyShield, bool damage, bool bulletColWall);
  // Unpacks p by the stepwise thresholds 8, 4, 2, then "what remains > 0".
  void unpackParam(int p);

  // The slot's colour code, weapon, accessory and outline by slot index 0 to 3.
  std::string& colorOf(int slot);
  int& weaponOf(int slot);
  int& accessoryOf(int slot);
  int& outlineOf(int slot);

  // ---- The stores (see GameStores)
  static void useStores(GameStores stores);
  static platform::storage::PreferencesStore& preferences();
  static platform::storage::SaveGameStore& saveGame();

  void onCreated() override;

 private:
  void loadParam();
};

}  // namespace core
