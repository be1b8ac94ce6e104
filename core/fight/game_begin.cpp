/*
 * Sets up a fight in one pass at scene start, then counts physics steps until the fighters may
 * move. A map number is settled first; negative numbers build nothing more, numbers from 42 up
 * index the user's map list and the others are looked up in the map table. The listing, the
 * choice, the survival map and the numbered map must run in that order, since each reads what the
 * one before left in the fields. The pop-ups run beside this as routines and tweens.
 */
#include "core/fight/game_begin.hpp"

#include <string>

#include "core/fight/endgame.hpp"
#include "core/store/fight_modes.hpp"
#include "core/fighter/articulation.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/modes/anime_fight_data.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/text.hpp"

namespace core {

namespace {
constexpr std::string_view kLogMapBuilt = "fight set-up: map ";
constexpr std::string_view kLogNoMapTemplate = "fight set-up: no template for map ";
constexpr std::string_view kLogNoSurvivalTemplate = "fight set-up: no survival map template for ";
constexpr std::string_view kLogUserMap = "fight set-up: user map ";
constexpr std::string_view kLogUserMapMissing = "fight set-up: user map not available, plain ground instead: ";
constexpr std::string_view kLogNoTileTemplates = "fight set-up: no tile templates yet, plain ground instead of ";
}  // namespace

namespace s = setup_settings;
using platform::Vec3;

void GameBegin::onStart() {
  // Started before the settings store is looked up, so the countdown shows even when the set-up
  // stops early. The pop-up pointers are copied here and must already be set.
  startRoutine(showAfter(s::kReadyDelay, ready, s::kReadyScale, &GameBegin::HideReady));
  startRoutine(showAfter(s::kGoDelay, go, s::kGoScale, &GameBegin::HideGo));

  // Must come before chooseMap(), because the length of this list sets the upper end of a random
  // draw.
  saveMaps = userMaps ? userMaps->listMaps() : std::vector<std::string>{};

  gameManager = findGameManager(world());
  if (!gameManager) {
    platform::log::warning(s::kLogNoSettingsStore);
    return;
  }
  if (auto* physics = world().system<platform::PhysicsWorld>())
    physics->setGravity(gameManager->Gravity ? platform::Vec2{0.0f, -9.81f} : platform::Vec2{0.0f, 0.0f});

  if (gameManager->Survival && !gameManager->TwoPlayerSurvival) minMap = -1;
  // Static bodies cannot fall or be pushed while the map is being built; onStep() makes them
  // dynamic again.
  for (auto& body : rbjoueur)
    if (body) body->setBodyType(platform::BodyType::Static);

  chooseMap();
  if (!buildSurvivalMap()) {
    if (BarreGauche) BarreGauche->setActive(true);
    if (BarreDroite) BarreDroite->setActive(true);
  }
  applyOutlines();
  buildMap();
  // Read after buildMap(), so the background takes the final sky colour and not the one the scene
  // started with.
  if (cam && SwordCharge) cam->backgroundColor = SwordCharge->startColor;
}

// Only the value 21 leads to a draw. Outside survival any other choice is itself the map number;
// in survival any other choice gives -1, which makes buildMap() return at once.
void GameBegin::chooseMap() {
  GameManager& gm = *gameManager;
  if (gm.Survival) {
    if (gm.Mode == mode::kLevelFights && levelData) MapSelection = levelData->Map;
    if (MapSelection != s::kRandomMap) {
      minMap = -1;
      RandomMap = s::kNoNumberedMap;
      return;
    }
  } else {
    MapSelection = gm.map;
    if (MapSelection != s::kRandomMap) {
      RandomMap = gm.map;
      return;
    }
  }
  RandomMap = drawRandomMap(gm.HealthBar);
}

int GameBegin::drawRandomMap(bool healthBar) const {
  // With three user maps this is 3 + 42 - 1 = 44, so the draw covers numbers up to 44; with none
  // it ends at 41.
  const int last = static_cast<int>(saveMaps.size()) + s::kFirstUserMap - 1;
  // Draws again until a number passes both tests, so the range must hold at least one that does.
  // Numbers without a row, such as those of user maps, pass the health bar test.
  for (;;) {
    const int n = platform::random().range(minMap, last + 1);
    if (n == s::kRandomMap) continue;
    if (!healthBar) {
      const FightMap* row = findMap(n);
      if (row && row->needsHealthBars) continue;
    }
    return n;
  }
}

const FightMap* GameBegin::findMap(int number) const {
  for (const FightMap& m : maps)
    if (m.number == number) return &m;
  return nullptr;
}

// Step 7: the survival maps. True when one was built (then the barriers stay off).
bool GameBegin::buildSurvivalMap() {
  GameManager& gm = *gameManager;
  if (!gm.Survival || (gm.mapSurvival != s::kSurvivalMapFirst && gm.mapSurvival != s::kSurvivalMapSecond))
    return false;
  if (NuageSystem) NuageSystem->setActive(false);
  const bool first = gm.mapSurvival == s::kSurvivalMapFirst;
  setSky(first ? s::kSurvivalSkyStart1 : s::kSurvivalSkyStart2, s::kSurvivalSkyEnd);
  if (SwordCharge) SwordCharge->transform().setLocalScale(s::kSurvivalSkyScale);
  const platform::Template* survival = first ? SurvivalMap : SurvivalMap2;
  if (survival)
    makeMapPart(*survival);
  else
    platform::log::warning(kLogNoSurvivalTemplate, gm.mapSurvival);
  setAllLimits(false);
  return true;
}

void GameBegin::applyOutlines() {
  for (int slot = 0; slot < settings::kSlotCount; ++slot)
    if (platform::SceneObject* root = Player[static_cast<std::size_t>(slot)].get())
      applyOutline(*root, gameManager->outlineOf(slot));
}

// Splits the number by range: -1 returns, 44 becomes user map index 2, and 7 is searched for in
// the map table. A number without a row is logged and nothing is built.
void GameBegin::buildMap() {
  if (RandomMap < 0) return;  // survival: the survival map is already there
  if (RandomMap >= s::kFirstUserMap) {
    buildUserMap(RandomMap - s::kFirstUserMap);
    return;
  }
  if (const FightMap* row = findMap(RandomMap)) {
    buildBuiltInMap(*row);
    return;
  }
  platform::log::warning(kLogNoMapTemplate, RandomMap);
}

void GameBegin::buildBuiltInMap(const FightMap& map) {
  platform::log::info(kLogMapBuilt, map.number);
  setSky(map.skyStart, map.skyEnd);
  if (SwordCharge) {
    // Position and scale are optional; a map that leaves one empty keeps what the sky line already
    // has.
    if (map.skyPosition) SwordCharge->transform().setPosition(*map.skyPosition);
    if (map.skyScale) SwordCharge->transform().setLocalScale(*map.skyScale);
  }
  if (NuageSystem && map.cloudsOff) NuageSystem->setActive(false);
  if (FULLMOON && map.moon == FightMoon::Full) FULLMOON->setActive(true);
  if (SEMIMOON && map.moon == FightMoon::Half) SEMIMOON->setActive(true);
  // Stops at the shorter of the two lists, so scene limits beyond the fourth keep their state.
  for (std::size_t i = 0; i < map.limits.size() && i < LimiteDeLaMap.size(); ++i) {
    platform::SceneObject* limit = LimiteDeLaMap[i];
    if (!limit) continue;
    const FightMapLimit& placement = map.limits[i];
    limit->transform().setPosition(placement.position);
    limit->transform().setLocalScale(placement.scale);
    limit->setActive(placement.active);
  }
  if (map.prefab)
    makeMapPart(*map.prefab);
  else
    platform::log::warning(kLogNoMapTemplate, map.number);
  moveToSpawns(map);
}

// Built-in, survival, plain and tile objects are all created through here, so that their kill
// zones get hit clips. A zone that already has its own clips keeps them.
platform::SceneObject* GameBegin::makeMapPart(const platform::Template& t) {
  platform::SceneObject* made = world().instantiate(t);
  // Hazards are authored without their hit clips, which belong to the weapons: they get them here.
  if (killZoneSounds)
    for (endgame* zone : made->getComponentsInChildren<endgame>(true))
      if (!zone->Arme_Data) zone->Arme_Data = killZoneSounds;
  return made;
}

void GameBegin::moveToSpawns(const FightMap& map) {
  for (std::size_t slot = 0; slot < Player.size(); ++slot) {
    platform::SceneObject* root = Player[slot].get();
    if (!root) continue;
    // The difference between two main-body positions is added to the root, so the root need not
    // sit on the body. With base (-4, 1) and spawn (-6, 2) the shift is (-2, 1); a fighter already
    // displaced to (-3, 1) ends at (-5, 2). Depth is unchanged.
    const platform::Vec2 shift = map.spawns[slot] - spawnBase[slot];
    root->transform().setPosition(root->transform().position() + Vec3{shift.x, shift.y, 0.0f});
  }
}

void GameBegin::buildUserMap(int index) {
  // An index outside the list gives an empty name, which ends in the plain map below.
  const std::string name =
      index >= 0 && static_cast<std::size_t>(index) < saveMaps.size() ? saveMaps[static_cast<std::size_t>(index)] : "";
  platform::log::info(std::string(kLogUserMap) + name);
  if (ManpNum) {
    ManpNum->text = name;
    ManpNum->object().setActive(true);
  }
  // Done before the early exits; buildPlainMap() switches the limits on again for those.
  setAllLimits(false);
  if (SwordCharge) {
    SwordCharge->transform().setPosition(s::kUserMapSkyPosition);
    SwordCharge->transform().setLocalScale(s::kUserMapSkyScale);
  }
  setSky(s::kUserMapSkyStart, s::kUserMapSkyEnd);
  if (mapEdit) world().instantiate(*mapEdit);

  if (name.empty() || !userMaps) {
    buildPlainMap(kLogUserMapMissing, name);
    return;
  }
  // Also makes this the current map, which prepareTile() relies on, so it has to come before the
  // tile loop.
  std::optional<std::vector<UserMapTile>> tiles = userMaps->loadMap(name);
  if (!tiles) {
    buildPlainMap(kLogUserMapMissing, name);
    return;
  }
  if (tile.empty()) {
    buildPlainMap(kLogNoTileTemplates, name);
    return;
  }
  for (std::size_t i = 0; i < tiles->size(); ++i) {
    const UserMapTile& record = (*tiles)[i];
    const bool known = record.id >= 0 && static_cast<std::size_t>(record.id) < tile.size() &&
                       tile[static_cast<std::size_t>(record.id)];
    if (!known) {
      platform::log::warning(s::kLogUnknownTile, record.id);
      // Skipping leaves i tied to the stored records: if record 3 is unknown, the next tile is
      // still prepared with record 4.
      continue;
    }
    platform::SceneObject* placed = makeMapPart(*tile[static_cast<std::size_t>(record.id)]);
    placed->transform().setPose({record.position.x, record.position.y, 0.0f}, record.rotation);
    placed->transform().setLocalScale({record.scale.x, record.scale.y, 0.0f});
    userMaps->prepareTile(*placed, i);
  }
  // Reached only when tiles were loaded; the plain-ground exits return earlier.
  invoke(s::kInvokeInst, s::kTileSizersOffDelay, &GameBegin::inst);
}

// A user map that cannot be built still gives a fight: plain ground under the spawn points, with
// the map limits back so that a fighter who walks off is out.
void GameBegin::buildPlainMap(std::string_view why, std::string_view name) {
  platform::log::warning(std::string(why) + std::string(name));
  if (plainMap) makeMapPart(*plainMap);
  setAllLimits(true);
}

void GameBegin::setSky(platform::Color start, platform::Color end) {
  if (SwordCharge) SwordCharge->setColors(start, end);
}

void GameBegin::setAllLimits(bool active) {
  for (platform::SceneObject* limit : LimiteDeLaMap)
    if (limit) limit->setActive(active);
}

// Releases on the step that finds count at 2. Starting from 5, the steps see 5, 4, 3 and 2, so the
// bodies are freed on the fourth. A start value below 2 never reaches the release.
void GameBegin::onStep() {
  if (count <= 0) return;
  const int before = count--;
  if (before != 2) return;
  for (std::size_t slot = 0; slot < rbjoueur.size(); ++slot) {
    // Without a settings store no slot counts as present, and bodies of absent slots are not
    // released.
    const bool present = gameManager && gameManager->TypePl[slot] != player_type::kAbsent;
    platform::RigidBody* body = rbjoueur[slot].get();
    if (!present || !body) continue;
    body->setBodyType(platform::BodyType::Dynamic);
    // Clearing the body type alone is not enough: a dynamic body with frozen axes would still be
    // held.
    body->setConstraints(platform::Constraints::None);
  }
  // The release happens once; disabling the component ends the counting with count left at 1.
  setEnabled(false);
}

void GameBegin::RepeatScene() { world().loadScene(settings::kFightSceneNumber); }

void GameBegin::inst() {
  if (userMaps) userMaps->switchOffTileSizers(world());
}

void GameBegin::HideReady() { hide(ready); }
void GameBegin::HideGo() { hide(go); }

void GameBegin::hide(platform::SceneObject* popUp) {
  auto* tweens = world().system<platform::TweenSystem>();
  if (!popUp || !tweens) return;
  platform::TweenOptions options;
  options.ease = platform::Ease::InCubic;
  tweens->scaleTo(popUp->transform(), {0.0f, 0.0f, 0.0f}, s::kPopUpShrinkSeconds, options);
}

// Waits, grows the pop-up, then calls hideCall to shrink it. Ready starts at 0.1 s, is full size
// at 0.4 s and gone at 0.6 s; go starts at 0.8 s, is full at 1.1 s and gone at 1.3 s, so the two
// do not overlap.
platform::Routine GameBegin::showAfter(float seconds, platform::SceneObject* popUp, Vec3 scale,
                                       void (GameBegin::*hideCall)()) {
  co_await platform::waitSeconds(seconds);
  auto* tweens = world().system<platform::TweenSystem>();
  if (!popUp || !tweens) co_return;
  platform::TweenOptions options;
  options.ease = platform::Ease::OutBack;
  // The tween may finish after this component is gone, so the callback holds a checked reference
  // instead of a bare this.
  options.onComplete = [self = ref<GameBegin>(), hideCall] {
    if (self) (self.get()->*hideCall)();
  };
  tweens->scaleTo(popUp->transform(), scale, s::kPopUpGrowSeconds, options);
}

}  // namespace core
