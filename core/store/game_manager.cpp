/*
 * Fills the settings and profile from two stores, writes the settings back, and decides which copy
 * of the component lives on. The first copy keeps its object, runs the consent gate, loads each
 * field and only then publishes itself as instance. Loading passes the numbers through
 * checkedRange, so the rest of the game can index with them. Reads and writes both reach the
 * stores through preferences() and saveGame(), so replacement stores have to be handed to
 * useStores before the first copy is created.
 */
#include "core/store/game_manager.hpp"

#include <algorithm>
#include <string>

#include "core/game_settings.hpp"
#include "core/store/fight_modes.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/storage.hpp"

namespace core {

namespace {
constexpr std::string_view kLogInstanceEmpty = "GameManager: no instance yet: ";
constexpr std::string_view kLogKeptAcrossLoads = "GameManager: kept across scene loads";
constexpr std::string_view kLogSecondCopy = "GameManager: an instance exists, removing this copy";
constexpr std::string_view kLogColor1 = "GameManager: colour code of slot 1: ";
constexpr std::string_view kLogGamesCounterFound = "GameManager: games counter found";
constexpr std::string_view kLogGamesCounterMissing = "GameManager: no games counter yet";
constexpr std::string_view kLogFirstLaunchAfterUpdate = "GameManager: first launch after an update";
constexpr std::string_view kLogUpdateMarkerFound = "GameManager: update marker found";
constexpr std::string_view kLogOutOfRange = "GameManager: stored value out of range, using the default: ";
constexpr std::string_view kLogArrayLength = "GameManager: stored array of another length than 4, fitted: ";
}  // namespace

namespace log = platform::log;
using platform::storage::PreferencesStore;
using platform::storage::SaveGameStore;

platform::Ref<GameManager> GameManager::instance;

namespace {

// Plain pointers without ownership: whoever calls useStores keeps the stores alive for as long as
// they are in use.
GameStores gStores;

// Store defaults, as a fresh installation reads them.
constexpr int kDefaultParam = 3;  // gravity and shield on
constexpr float kDefaultDamageMult = 1.0f;
constexpr float kDefaultJumpTime = 30.0f;
constexpr float kDefaultJumpForce = 175.0f;
constexpr float kDefaultVolumeMusic = 0.1f;
constexpr float kDefaultVolumeSoundEffect = 0.125f;
constexpr int kDefaultWeapon = 0;     // random
constexpr int kDefaultAccessory = 1;  // none
constexpr int kDefaultOutline = 1;    // black
constexpr int kDefaultMode = mode::kNone;
const std::vector<std::int32_t> kDefaultTypePl = {0, 1, -1, -1};
const std::vector<std::int32_t> kDefaultTeamPl = {0, 1, 2, 3};

// A stored number inside [low, high], else the default (logged): later code indexes with it.
int checkedRange(std::string_view key, int value, int low, int high, int fallback) {
  if (value >= low && value <= high) return value;
  log::warning(std::string(kLogOutOfRange) + std::string(key) + " = " + std::to_string(value) +
               ", using " + std::to_string(fallback));
  return fallback;
}

// A stored float inside [low, high], else the default (logged). NaN fails both comparisons.
float checkedRange(std::string_view key, float value, float low, float high, float fallback) {
  if (value >= low && value <= high) return value;
  log::warning(std::string(kLogOutOfRange) + std::string(key) + " = " + std::to_string(value) + ", using " +
               std::to_string(fallback));
  return fallback;
}

// A stored slot array fitted to four entries (defaults fill a short one), each entry range-checked.
std::array<int, 4> loadSlotArray(std::string_view key, const std::vector<std::int32_t>& defaults, int low,
                                 int high) {
  std::vector<std::int32_t> stored = GameManager::saveGame().loadIntArray(key, defaults);
  if (stored.size() != defaults.size())
    log::warning(std::string(kLogArrayLength) + std::string(key) + " had " +
                 std::to_string(stored.size()) + " entries");
  std::array<int, 4> out{};
  // A bad or missing entry is replaced alone, by the default of its own slot, and entries past the
  // fourth are dropped. A stored {2, 1} for the player types becomes {2, 1, -1, -1}.
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = checkedRange(key, i < stored.size() ? stored[i] : defaults[i], low, high, defaults[i]);
  return out;
}

}  // namespace

int GameManager::addSaturating(int total, int gain, int max) {
  // The sum is made in 64 bits because two ints can overflow before the clamp sees them. With max
  // 100, 90 + 20 gives 100 and 10 - 30 gives 0. max must not be negative, or the clamp's bounds
  // would cross.
  const std::int64_t sum = static_cast<std::int64_t>(total) + gain;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, max));
}

// Takes effect at the next preferences() or saveGame() call; fields that are already loaded keep
// their values.
void GameManager::useStores(GameStores stores) { gStores = stores; }

PreferencesStore& GameManager::preferences() {
  return gStores.preferences ? *gStores.preferences : platform::storage::preferences();
}

SaveGameStore& GameManager::saveGame() {
  return gStores.saveGame ? *gStores.saveGame : platform::storage::saveGame();
}

// Hands out the field itself, so loadParam can assign through it. The slot is not checked here or
// in the three methods below: it must be 0 to 3.
std::string& GameManager::colorOf(int slot) {
  std::string* codes[4] = {&color1, &color2, &color3, &color4};
  return *codes[slot];
}
int& GameManager::weaponOf(int slot) {
  // The order of this table ties each field to its slot's storage key; changing it would swap the
  // weapons of existing saves.
  int* weapons[4] = {&weaponB, &weaponR, &weaponG, &weaponP};
  return *weapons[slot];
}
int& GameManager::accessoryOf(int slot) {
  int* accessories[4] = {&AccesorieB, &AccesorieR, &AccesorieG, &AccesorieP};
  return *accessories[slot];
}
int& GameManager::outlineOf(int slot) {
  int* outlines[4] = {&Outline1, &Outline2, &Outline3, &Outline4};
  return *outlines[slot];
}

// Gravity and shield alone give 1 + 2 = 3, which is kDefaultParam; all four rules give 15, which
// is kParamMax.
int GameManager::packParam(bool gravity, bool energyShield, bool damage, bool bulletColWall) {
  return (bulletColWall ? 8 : 0) + (damage ? 4 : 0) + (energyShield ? 2 : 0) + (gravity ? 1 : 0);
}

void GameManager::unpackParam(int p) {
  // Stepwise, as the value was always read: for 0 to 15 this is exactly the bit layout.
  bulletColWall = p >= 8;
  // Each bit is taken off before the next test; otherwise 9 would also read as Damage, since 9 >=
  // 4. Traced for 13: 13 - 8 = 5, then 5 - 4 = 1, so walls, Damage and Gravity are on and the
  // shield is off.
  if (bulletColWall) p -= 8;
  Damage = p >= 4;
  if (Damage) p -= 4;
  EnergyShield = p >= 2;
  if (EnergyShield) p -= 2;
  Gravity = p > 0;
}

void GameManager::SaveParam() {
  // Param is rebuilt from the four flags, so a change made to Param alone is lost here; change the
  // flags instead.
  Param = packParam(Gravity, EnergyShield, Damage, bulletColWall);
  PreferencesStore& prefs = preferences();
  prefs.setInt(settings::kKeyParam, Param);
  prefs.setFloat(settings::kKeyDamageMult, damageMult);
  prefs.setFloat(settings::kKeyJumpTime, jumpTime);
  prefs.setFloat(settings::kKeyJumpForce, jumpForce);
  prefs.setFloat(settings::kKeyVolumeMusic, VolumeMusic);
  prefs.setFloat(settings::kKeyVolumeSoundEffect, VolumeSoundEffect);
  // kSlotCount must not exceed 4, the length of the tables behind the slot accessors.
  for (int slot = 0; slot < settings::kSlotCount; ++slot) {
    prefs.setString(settings::kKeyColor[slot], colorOf(slot));
    prefs.setInt(settings::kKeyWeapon[slot], weaponOf(slot));
    prefs.setInt(settings::kKeyAccesorie[slot], accessoryOf(slot));
    prefs.setInt(settings::kKeyOutline[slot], outlineOf(slot));
  }
  prefs.setInt(settings::kKeyMode, Mode);
  SaveGameStore& save = saveGame();
  // The slot arrays go to the save-game store, which takes vectors; the save() at the end is
  // called on the preferences only.
  save.saveIntArray(settings::kKeyTypePl, std::vector<std::int32_t>(TypePl.begin(), TypePl.end()));
  save.saveIntArray(settings::kKeyTeamPl, std::vector<std::int32_t>(TeamPl.begin(), TeamPl.end()));
  prefs.save();
}

void GameManager::loadParam() {
  const PreferencesStore& prefs = preferences();
  // The fallback serves both a missing key and a value out of range. checkedRange returns it
  // unchecked, so each default must itself lie within its limits.
  auto loadFloat = [&prefs](std::string_view key, float fallback, float low, float high) {
    return checkedRange(key, prefs.getFloat(key, fallback), low, high, fallback);
  };
  damageMult = loadFloat(settings::kKeyDamageMult, kDefaultDamageMult, kDamageMultMin, kDamageMultMax);
  jumpTime = loadFloat(settings::kKeyJumpTime, kDefaultJumpTime, kJumpTimeMin, kJumpTimeMax);
  jumpForce = loadFloat(settings::kKeyJumpForce, kDefaultJumpForce, kJumpForceMin, kJumpForceMax);
  // Only the packed value is set here; the four flags follow from it at the end of the load.
  Param = checkedRange(settings::kKeyParam, prefs.getInt(settings::kKeyParam, kDefaultParam), 0, kParamMax,
                       kDefaultParam);
  VolumeMusic = loadFloat(settings::kKeyVolumeMusic, kDefaultVolumeMusic, kVolumeMin, kVolumeMax);
  VolumeSoundEffect = loadFloat(settings::kKeyVolumeSoundEffect, kDefaultVolumeSoundEffect, kVolumeMin, kVolumeMax);
  for (int slot = 0; slot < settings::kSlotCount; ++slot) {
    colorOf(slot) = prefs.getString(settings::kKeyColor[slot], settings::kDefaultColor[slot]);
    std::string_view weaponKey = settings::kKeyWeapon[slot];
    weaponOf(slot) = checkedRange(weaponKey, prefs.getInt(weaponKey, kDefaultWeapon), 0,
                                  settings::kWeaponNumberMax, kDefaultWeapon);
    std::string_view accessoryKey = settings::kKeyAccesorie[slot];
    // Accessory numbers begin at 1, unlike weapons and outlines, so a stored 0 falls back to 1.
    accessoryOf(slot) = checkedRange(accessoryKey, prefs.getInt(accessoryKey, kDefaultAccessory), 1,
                                     settings::kAccessoryNumberMax, kDefaultAccessory);
    std::string_view outlineKey = settings::kKeyOutline[slot];
    outlineOf(slot) = checkedRange(outlineKey, prefs.getInt(outlineKey, kDefaultOutline), 0,
                                   settings::kOutlineMax, kDefaultOutline);
  }
  // The range begins at kEditorTest, so a saved -1 is read back as the editor's test mode and not
  // replaced.
  Mode = checkedRange(settings::kKeyMode, prefs.getInt(settings::kKeyMode, kDefaultMode), mode::kMin,
                      mode::kMax, kDefaultMode);
  TypePl = loadSlotArray(settings::kKeyTypePl, kDefaultTypePl, player_type::kMin, player_type::kMax);
  TeamPl = loadSlotArray(settings::kKeyTeamPl, kDefaultTeamPl, 0, settings::kTeamMax);
  // SaveParam leaves these two out, so code that changes gold or experience has to store the new
  // value itself.
  coins = checkedRange(settings::kKeyCoins, prefs.getInt(settings::kKeyCoins, 0), 0, kCoinsMax, 0);
  exp = checkedRange(settings::kKeyExp, prefs.getInt(settings::kKeyExp, 0), 0, kExpMax, 0);
  log::info(std::string(kLogColor1) + color1);
  // Needs the checked Param: an unchecked 40 would leave 32, 28 and 26 after the three
  // subtractions and so switch all four rules on.
  unpackParam(Param);
}

void GameManager::onCreated() {
  log::info(std::string(kLogInstanceEmpty) + (instance ? "false" : "true"));
  if (instance) {
    // A repeated call on the live instance must not destroy it, so only another copy removes its
    // object.
    if (instance.get() != this) {
      // Untouched: this copy neither loads, saves nor runs the consent gate.
      log::info(kLogSecondCopy);
      world().destroy(&object());
    }
    return;
  }
  world().keepAcrossLoads(&object());
  log::info(kLogKeptAcrossLoads);
  // The gate runs before the load, so it cannot rely on fields that come from the stores.
  AffichageGdp();
  loadParam();

  PreferencesStore& prefs = preferences();
  // The games counter is the sign of earlier play. Without it fupd stays false and no marker is
  // written.
  if (prefs.hasKey(settings::kKeyGamesCounter)) {
    log::info(kLogGamesCounterFound);
    if (!prefs.hasKey(settings::kKeyUpdateMarker)) {
      // Played before, but not since this version started marking: the first launch after an update.
      fupd = true;
      // Only the key's presence is tested, not its value. It is flushed at once so that the next
      // launch finds it even if this run ends abruptly.
      prefs.setInt(settings::kKeyUpdateMarker, 0);
      prefs.save();
      log::info(kLogFirstLaunchAfterUpdate);
    } else {
      log::info(kLogUpdateMarkerFound);
    }
  } else {
    log::info(kLogGamesCounterMissing);
  }
  nombreParty = prefs.getInt(settings::kKeyGamesCounter, 0);
  // Published last, so code that looks at instance during the gate or the load still finds it
  // empty.
  instance = ref<GameManager>();
}

}  // namespace core
