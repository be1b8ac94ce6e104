#pragma once
// GameBegin: prepares the fight scene when it starts. It lists the user's map files, sets gravity
// from the rule option, holds the four fighters' main bodies still, chooses the map (fixed, random,
// survival or a user map), builds it with its sky colours, clouds, moons and map limits, applies
// the fighters' outline option, runs the ready/go pop-ups and, a fixed number of physics steps
// after the start, releases the bodies of the present fighters.
//
// The built-in maps, the survival maps, the tile templates and the user map files are handed in by
// the scene: the core knows the map table's rows (FightMap) and talks to the map editor's store
// through UserMapSource, since the editor builds on the core and not the other way round.
//
// Fighters are authored at the scene's spawn points (`spawnBase`); a built-in map that puts them
// elsewhere moves each fighter by the difference, so whatever moved them before (a level fight's
// displacement) is kept.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {
class Camera;
class LineRenderer;
class RigidBody;
class SceneObject;
class Text;
class World;
struct Template;
}  // namespace platform

namespace core {

class GameManager;
struct ArmeObject;
class animeFightData;

enum class FightMoon { None, Full, Half };

// Where one map limit (a kill-zone box) goes on a map.
struct FightMapLimit {
  bool active = true;                     // false: switched off on this map
  platform::Vec3 position{};              // world position, metres
  platform::Vec3 scale{1.0f, 1.0f, 1.0f}; // the box's size, metres (x may be negative)
};

// One built-in map: its template and what the set-up does around it.
struct FightMap {
  int number = -1;                               // 0-20 and 22-41
  const platform::Template* prefab = nullptr;    // the map's template (Map1 ... Map41)
  platform::Color skyStart;                      // sky top colour, also the camera's background
  platform::Color skyEnd;                        // sky bottom colour
  bool cloudsOff = false;                        // the cloud layer is switched off
  FightMoon moon = FightMoon::None;              // the moon switched on
  std::optional<platform::Vec3> skyPosition;     // the sky's position, when the map moves it
  std::optional<platform::Vec3> skyScale;        // the sky's scale, when the map changes it
  std::array<FightMapLimit, 4> limits;           // final placement of limits 0 to 3
  bool needsHealthBars = false;                  // a random draw without health bars skips it
  std::array<platform::Vec2, 4> spawns{};        // main-body start of slots 1 to 4, metres
};

// One tile of a user map as the map store gives it.
struct UserMapTile {
  int id = 0;                   // tile template number
  platform::Vec2 scale{};       // own scale x, y
  platform::Vec2 position{};    // world position, metres
  float rotation = 0.0f;        // degrees about z
};

// What the fight set-up needs of the map editor's code.
class UserMapSource {
 public:
  virtual ~UserMapSource() = default;
  // Creates the maps folder when missing and lists the map files' names without extension, in the
  // one listing order that the menu and the editor share.
  virtual std::vector<std::string> listMaps() = 0;
  // Reads a map through the map store and makes it the current map; nothing when the file is
  // missing or unreadable (the store logs it).
  virtual std::optional<std::vector<UserMapTile>> loadMap(std::string_view name) = 0;
  // Gives a created tile the current map's stored record `index` and switches it to play physics.
  virtual void prepareTile(platform::SceneObject& tile, std::size_t index) = 0;
  // Switches every tile sprite sizer of the world off.
  virtual void switchOffTileSizers(platform::World& world) = 0;
};

class GameBegin : public platform::Component {
 public:
  platform::SceneObject* ready = nullptr;  // the countdown pop-ups
  platform::SceneObject* go = nullptr;
  std::array<platform::Ref<platform::RigidBody>, 4> rbjoueur;  // main body of slots 1 to 4
  int count = 0;          // release counter, physics steps (scene value, at least 2)
  int MapSelection = 21;  // the map choice tested for 21 (scene value in survival)
  int RandomMap = 0;      // the map number finally built
  platform::LineRenderer* SwordCharge = nullptr;  // the sky line
  int minMap = 0;         // lowest map number of a random draw
  const platform::Template* SurvivalMap = nullptr;   // the two survival maps
  const platform::Template* SurvivalMap2 = nullptr;
  std::vector<FightMap> maps;                        // the built-in maps, any order
  const platform::Template* mapEdit = nullptr;       // created under every user map
  const platform::Template* plainMap = nullptr;      // stands in for a user map that cannot be built
  platform::SceneObject* NuageSystem = nullptr;      // the cloud layer
  platform::SceneObject* FULLMOON = nullptr;
  platform::SceneObject* SEMIMOON = nullptr;
  platform::SceneObject* BarreGauche = nullptr;      // the left and right barriers
  platform::SceneObject* BarreDroite = nullptr;
  std::vector<platform::SceneObject*> LimiteDeLaMap; // the map limits (4 used)
  std::array<platform::Ref<platform::SceneObject>, 4> Player;  // the fighters' root objects
  std::array<platform::Vec2, 4> spawnBase{};         // where the scene put each slot's main body
  platform::Camera* cam = nullptr;
  std::vector<const platform::Template*> tile;       // tile templates by tile number
  std::vector<std::string> saveMaps;                 // run-time: the user's map names
  platform::Text* ManpNum = nullptr;                 // shows a user map's name
  animeFightData* levelData = nullptr;               // level fights: its Map in survival mode 6
  GameManager* gameManager = nullptr;                // the settings store, found at start
  std::shared_ptr<UserMapSource> userMaps;           // null: no user maps
  const ArmeObject* killZoneSounds = nullptr;        // the hit clips of the map's kill zones that have none

  void onStart() override;
  void onStep() override;  // the release counter

  void RepeatScene();   // loads the fight scene again (bound to a scene control)
  void inst();          // switches the tile sprite sizers off
  void HideReady();
  void HideGo();

  // The random draw of a map number from minMap to (user maps + 41), skipping 21 and, without
  // health bars, the maps that need them.
  int drawRandomMap(bool healthBar) const;
  // The row of a built-in map, or null.
  const FightMap* findMap(int number) const;

 private:
  void chooseMap();
  bool buildSurvivalMap();
  void applyOutlines();
  void buildMap();
  void buildBuiltInMap(const FightMap& map);
  void buildUserMap(int index);
  void buildPlainMap(std::string_view why, std::string_view name);
  void setSky(platform::Color start, platform::Color end);
  void setAllLimits(bool active);
  void moveToSpawns(const FightMap& map);
  platform::SceneObject* makeMapPart(const platform::Template& t);  // created, its kill zones given their sound
  void popUp(platform::SceneObject* popUp, platform::Vec3 scale, void (GameBegin::*hide)());
  void hide(platform::SceneObject* popUp);
  platform::Routine showAfter(float seconds, platform::SceneObject* popUp, platform::Vec3 scale,
                              void (GameBegin::*hideCall)());
};

}  // namespace core
