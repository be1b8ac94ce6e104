/*
 * Builds the whole fight scene and wires its parts together. Helpers make the camera, the four
 * fighter slots, the sticks and the map name label, and return plain pointers to them;
 * buildFightScene then hands those pointers to the components that run the fight. A slot's index
 * means the same fighter in each list that is filled. The order of creation matters: several
 * components rely on others that exist, or start, before them. Fighters, sticks and labels begin
 * hidden, and the set-up components show what a given fight needs.
 */
#include "scenes/fight/fight_scene.hpp"

#include <memory>
#include <string>

#include "core/ads/ad_manager.hpp"
#include "core/ai/bot_ai.hpp"
#include "core/fight/camera_dual_joystick.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_physics.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/fight/game_begin.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/modes/anime_fight_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fighter/set_colour.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/fight/weapon_choose.hpp"
#include "menus/accessories/skin_distrib.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/joystick.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "scenes/accessories/accessory_templates.hpp"
#include "scenes/fight/editor_map_source.hpp"
#include "scenes/fight/fight_maps.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/fight/fight_scenery.hpp"
#include "scenes/fight/level_codes.hpp"
#include "scenes/fight_hud/fight_hud.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "scenes/survival/survival_maps.hpp"
#include "scenes/tiles/tile_templates.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/weapon_table.hpp"

namespace scenes::fight {

namespace {
// Object names this builder gives once.
constexpr std::string_view kFightManagerObject = "StickmanManager";
constexpr std::string_view kGameBeginObject = "GameBegin";
constexpr std::string_view kWeaponChooseObject = "WeaponChoose";
constexpr std::string_view kSetColourObject = "SetColour";
constexpr std::string_view kSkinDistribObject = "SkinDistrib";
constexpr std::string_view kLevelDataObject = "LevelFightData";
constexpr std::string_view kJoystickCanvasObject = "JoystickCanvas";
constexpr std::string_view kLeftStickObject = "LeftJoystick";
constexpr std::string_view kRightStickObject = "RightJoystick";
constexpr std::string_view kScoreOutlineObject = "ScoreOutline";
constexpr std::string_view kMapNameCanvas = "MapNameCanvas";
constexpr std::string_view kMapNameObject = "MapName";
}  // namespace

namespace s = settings;
using platform::SceneObject;
using platform::Vec3;
using platform::World;

namespace {

// Makes an owned string from a name constant, since a string_view does not convert to std::string
// implicitly.
std::string str(std::string_view v) { return std::string(v); }

// Names this builder gives once.
constexpr std::string_view kAdManagerObject = "AdManager";
constexpr std::string_view kAdsShowGameObject = "AdsShowGame";

// Hides platform::Camera inside this namespace, so the engine type has to be written with its full
// name here. The pointers do not own anything; the components belong to the camera object.
struct Camera {
  platform::Camera* camera = nullptr;
  core::cameraDualJoystick* follow = nullptr;
};

Camera buildCamera(World& world) {
  SceneObject* o = world.createObject(str(core::settings::kCameraObject));
  o->transform().setPosition(s::kCameraPosition);
  auto* camera = o->addComponent<platform::Camera>();
  camera->orthographicSize = s::kCameraSize;
  auto* follow = o->addComponent<core::cameraDualJoystick>();
  auto* winner = o->addComponent<core::WinCam>();
  // Starts disabled, so that it does not compete with the follow behaviour on the same object. The
  // follow component keeps it as its end-of-game behaviour.
  winner->setEnabled(false);
  winner->cam = camera;
  o->addComponent<platform::AudioSource>();
  follow->cam = camera;
  follow->endGameBehavior = winner;
  return {camera, follow};
}

// One slot's fighter, switched off until the slot set-up switches it on, with its human input and
// computer fighter (both off) and its victory labels on the head.
struct Slot {
  SceneObject* root = nullptr;
  // The hub and the health stay null if the template has no such component, so users of the hub
  // check it first. The human input and the bot are added when missing and are set for every built
  // slot.
  core::PlayerDirection* hub = nullptr;
  core::CharHP* health = nullptr;
  core::humCont* human = nullptr;
  core::BotAi* bot = nullptr;
  platform::TextMesh* score = nullptr;
  platform::TextMesh* scoreOutline = nullptr;
};

// The growth scales the characters at a fixed font size: 1 is the plain label, a larger value
// gives the outline. The parent decides what the label moves and hides with.
platform::TextMesh* makeLabel(World& world, std::string_view name, SceneObject* parent, float growth, int order) {
  SceneObject* o = world.createObject(str(name), parent);
  auto* text = o->addComponent<platform::TextMesh>();
  text->fontSize = s::kScoreFontSize;
  text->characterSize = growth;
  text->sortingOrder = order;
  return text;
}

// The slot must be 0 to 3, as it indexes the spawns and the names directly. The fighter is
// instantiated first, since the placement needs the torso's height from the finished body.
Slot buildSlot(World& world, int slot) {
  Slot out;
  const platform::Vec2 spawn = s::kDefaultSpawns[static_cast<std::size_t>(slot)];
  out.root = world.instantiate(scenes::fighterTemplate());
  out.root->name = str(s::kFighterNames[slot]);
  out.hub = out.root->getComponent<core::PlayerDirection>();
  out.health = out.root->getComponent<core::CharHP>();
  // The main body's start: the root sits at the feet, the torso above it.
  const float torsoHeight = out.hub && out.hub->rb2 ? out.hub->rb2->object().transform().localPosition().y : 0.0f;
  // Subtracting the torso's local height puts the torso, not the feet, at the spawn point plus the
  // clearance. With a torso 2 units above the root, the root goes 2 units lower than that point.
  // Without a torso the height counts as 0 and the root itself lands there.
  out.root->transform().setPosition({spawn.x, spawn.y + s::kSpawnClearance - torsoHeight, 0.0f});

  out.human = out.root->getComponent<core::humCont>();
  // Reuses the component the template may already carry; a second one would read the same input
  // twice.
  if (!out.human) out.human = out.root->addComponent<core::humCont>();
  out.human->setEnabled(false);
  // True for slot 1 alone; slots 0, 2 and 3 get false.
  out.human->PlayerOneOrTwo = slot == 1;
  out.human->teamColor.assign(s::kStickTeamColors.begin(), s::kStickTeamColors.end());
  out.bot = out.root->getComponent<core::BotAi>();
  if (!out.bot) out.bot = out.root->addComponent<core::BotAi>();
  out.bot->setEnabled(false);

  // The label and, behind it, its slightly larger outline copy, hidden until the slot set-up shows them.
  SceneObject* head = out.hub && out.hub->tete ? &out.hub->tete->object() : out.root;
  out.score = makeLabel(world, s::kScoreObject, head, 1.0f, s::kScoreOrder + 1);
  // The outline is a child of the label and one sorting order below it, so it moves with the text
  // and is drawn behind it.
  out.scoreOutline = makeLabel(world, kScoreOutlineObject, &out.score->object(), s::kScoreOutlineGrowth, s::kScoreOrder);
  out.scoreOutline->color = s::kScoreOutlineColor;
  // Hiding the label also hides the outline, its child, although the outline's own active flag
  // stays on.
  out.score->object().setActive(false);
  out.root->setActive(false);
  return out;
}

// Index 0 is the left stick and index 1 the right; the manager receives the array in this order.
struct Sticks {
  SceneObject* canvas = nullptr;
  std::array<SceneObject*, 2> sticks{};  // left, right
};

// The sticks start hidden: the human input shows the one it picks.
Sticks buildSticks(World& world) {
  Sticks out;
  out.canvas = world.createObject(str(kJoystickCanvasObject));
  SceneObject* left = world.createObject(str(kLeftStickObject), out.canvas);
  left->addComponent<platform::Joystick>(platform::JoystickDefinition::left());
  SceneObject* right = world.createObject(str(kRightStickObject), out.canvas);
  right->addComponent<platform::Joystick>(platform::JoystickDefinition::right());
  left->setActive(false);
  right->setActive(false);
  out.sticks = {left, right};
  return out;
}

// The label starts empty and hidden. The map set-up gets the pointer and is the one to fill it in.
platform::Text* buildMapName(World& world) {
  platform::CanvasDefinition def;
  SceneObject* canvas = platform::ui::makeCanvas(world, str(kMapNameCanvas), def);
  platform::Text* label = platform::ui::makeText(*canvas, str(kMapNameObject),
                                                 platform::ui::RectLayout::at({0.0f, 300.0f}, {600.0f, 60.0f}), "",
                                                 s::kMapNameFont, s::kMapNameColor);
  label->object().setActive(false);
  return label;
}

// Gives one template per table row, in table order, so positions in the list match the table. A
// weapon that is not built is replaced by number 1's template instead of being skipped: if the
// third row were not built, the third place would hold weapon 1 and later rows would keep their
// places. The list stores addresses, so the templates must outlive it.
std::vector<const platform::Template*> weaponTemplates() {
  std::vector<const platform::Template*> list;
  for (const weapons::WeaponEntry& entry : weapons::weaponTable())
    list.push_back(&weapons::weaponTemplate(weapons::weaponBuilt(entry.number) ? entry.number : 1));
  return list;
}

}  // namespace

void buildFightScene(World& world) {
  // Lives until the function returns, so the whole scene is created and wired inside one build
  // scope.
  World::BuildScope scope(world);
  // Applied before any fighter exists, so that bodies are created under the fight's collision
  // rules. A world without physics skips it.
  if (auto* physics = world.system<platform::PhysicsWorld>()) core::applyFightCollisionMatrix(*physics);

  // The ad service before the store: the store's consent gate, run when the first store is created,
  // starts the service it finds. Both are kept across loads; the copies of later loads go.
  world.createObject(str(kAdManagerObject))->addComponent<core::AdManager>();
  world.createObject(str(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  Camera camera = buildCamera(world);
  world.createObject(str(core::settings::kSoundObject))->addComponent<platform::AudioSource>();
  FightScenery scenery = buildFightScenery(world);

  // All four slots are built whatever the number of players; the slot set-up later removes the
  // absent ones.
  std::array<Slot, 4> slots;
  for (int i = 0; i < 4; ++i) slots[static_cast<std::size_t>(i)] = buildSlot(world, i);
  Sticks sticks = buildSticks(world);
  scenes::fight_hud::FightHud hud = scenes::fight_hud::buildFightHud(world);
  // Every sixth versus fight scene, and one survival start in two, asks for an interstitial.
  auto* adsAtStart = world.createObject(str(kAdsShowGameObject))->addComponent<core::AdsShowGame>();
  // The transition is optional; without it the component keeps its default reference.
  if (hud.transition) adsAtStart->transi = hud.transition->ref();

  SceneObject* managerObject = world.createObject(str(kFightManagerObject));
  auto* manager = managerObject->addComponent<core::StickmanManag>();
  manager->RateButton = hud.rateButton;
  manager->ReplayButton = hud.replayButton;
  manager->Joystick = sticks.sticks;
  manager->cam = camera.follow;
  manager->KO = hud.koClip;
  manager->agu = hud.rewards;
  // The manager and the camera's follow component point at each other, so this link has to wait
  // until both exist.
  camera.follow->sMan = manager;

  // The level data decodes when it is created, before the set-up below starts.
  auto* level = world.createObject(str(kLevelDataObject))->addComponent<core::animeFightData>();
  level->lvlData = &levelCodes();
  // Slot 2 is the third fighter, counting from zero.
  level->charact3 = slots[2].hub;

  // The map set-up starts before the slot set-up: fighters are at their map's places when they
  // are switched on.
  auto* begin = world.createObject(str(kGameBeginObject))->addComponent<core::GameBegin>();
  begin->ready = hud.ready;
  begin->go = hud.go;
  begin->count = s::kReleaseCount;
  begin->SwordCharge = scenery.sky;
  // The first call also registers the map templates, which the rows need for their prefab
  // pointers.
  begin->maps = fightMaps();
  begin->SurvivalMap = &scenes::survival::survivalMapTemplate();
  begin->SurvivalMap2 = &scenes::survival::survivalMap2Template();
  begin->MapSelection = core::setup_settings::kNoNumberedMap;  // survival builds no numbered map
  begin->plainMap = &plainMapTemplate();
  begin->mapEdit = &userMapBaseTemplate();
  begin->NuageSystem = scenery.clouds;
  begin->FULLMOON = scenery.fullMoon;
  begin->SEMIMOON = scenery.halfMoon;
  begin->BarreGauche = scenery.leftBarrier;
  begin->BarreDroite = scenery.rightBarrier;
  begin->LimiteDeLaMap.assign(scenery.limits.begin(), scenery.limits.end());
  begin->cam = camera.camera;
  begin->ManpNum = buildMapName(world);
  begin->levelData = level;
  // The set-up reaches user maps through this interface, which keeps the core code free of the
  // editor's file and tile types.
  begin->userMaps = std::make_shared<EditorMapSource>();
  begin->tile = scenes::tiles::tileTemplates();
  // The same spawns that placed the slots in buildSlot, so the set-up starts from matching
  // positions.
  begin->spawnBase = s::kDefaultSpawns;
  begin->killZoneSounds = &weapons::weaponContactSounds();

  // Colours go on all four fighters before the slot set-up removes the absent ones.
  auto* colours = world.createObject(str(kSetColourObject))->addComponent<core::SetColour>();
  for (std::size_t i = 0; i < slots.size(); ++i) colours->setFighter(static_cast<int>(i), *slots[i].root);

  // Accessories go on all four heads too; an absent fighter's goes with it.
  auto* skins = world.createObject(str(kSkinDistribObject))->addComponent<menus::accessories::SkinDistrib>();
  skins->SkinList = scenes::accessories::accessoryTemplates();
  // Pointers to the four separately named fields let the loop treat them as an array: slot 0 fills
  // tete1, slot 3 fills tete4. A fighter without a head leaves its field unset.
  platform::Ref<SceneObject>* heads[] = {&skins->tete1, &skins->tete2, &skins->tete3, &skins->tete4};
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].hub && slots[i].hub->tete) *heads[i] = slots[i].hub->tete->object().ref();

  auto* choose = world.createObject(str(kWeaponChooseObject))->addComponent<core::weaponChoose>();
  // Keeps the weapon table's order, so a position chosen from the table finds its own template
  // here.
  choose->weapon = weaponTemplates();
  choose->unlockedWeapon = s::kUnlockedWeapon;
  choose->JoystickCanvas = sticks.canvas;
  choose->levelFightData = level;
  // Runs last because it fills both the map set-up and the weapon choice, which must exist by now.
  // Index i must stay the same fighter in all these arrays: slot 2's body, score and bot all go to
  // place 2. A fighter without a torso body leaves its rbjoueur entry unset.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    begin->Player[i] = slot.root->ref();
    if (slot.hub && slot.hub->rb2) begin->rbjoueur[i] = slot.hub->rb2->ref<platform::RigidBody>();
    choose->player[i] = slot.root->ref();
    choose->playDir[i] = slot.hub;
    choose->PlayersChar[i] = slot.health;
    choose->score[i] = slot.score;
    choose->scoreOutline[i] = slot.scoreOutline;
    choose->humanCont[i] = slot.human;
    choose->BotCont[i] = slot.bot;
  }
}

// Only records the builder under the scene's number and name; nothing is created by this call
// itself.
void registerFightScene(World& world) { world.registerScene(kSceneNumber, str(s::kSceneName), buildFightScene); }

}  // namespace scenes::fight
