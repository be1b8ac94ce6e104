/*
 * Assembles the map editor's scene: camera, grid and marks, test fighter and interface, all wired
 * to one EditorManag component. buildEditorScene makes the camera, then the manager, and the later
 * steps store pointers to what they build in the manager's fields and lists. The interface keeps
 * no logic of its own: its buttons call the manager through lambdas that hold a reference to it.
 * Lists of tools and tiles are filled in the order of the numbers the buttons pass. AddForTest and
 * RemoveTest collect what a test run shows and hides.
 */
#include "scenes/editor/editor_scene.hpp"

#include <string>

#include "core/fight/fight_physics.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "editor/cam_map_edi.hpp"
#include "editor/editor_manag.hpp"
#include "editor/editor_settings.hpp"
#include "editor/level_input_test.hpp"
#include "editor/save_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/joystick.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builders.hpp"
#include "scenes/editor/editor_scene_settings.hpp"
#include "scenes/editor/editor_sounds.hpp"
#include "scenes/editor/test_sticks.hpp"
#include "scenes/fight/fight_scene_settings.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "scenes/tiles/tile_settings.hpp"
#include "scenes/tiles/tile_templates.hpp"

namespace scenes::editor_scene {

namespace s = settings;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
namespace ui = platform::ui;

namespace {

std::string str(std::string_view v) { return std::string(v); }

constexpr Color kBackground{0.55f, 0.75f, 0.92f, 1.0f};
constexpr Color kGridColour{0.60f, 0.80f, 0.95f, 1.0f};
constexpr Color kGridLine{0.56f, 0.76f, 0.92f, 1.0f};
constexpr Color kBarColour{0.10f, 0.12f, 0.18f, 0.85f};
constexpr Color kButtonColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kActionColour{0.95f, 0.95f, 0.98f, 1.0f};
constexpr Color kPlayColour{0.35f, 0.85f, 0.40f, 1.0f};
constexpr Color kStopColour{0.95f, 0.35f, 0.30f, 1.0f};
constexpr Color kTextColour{0.08f, 0.08f, 0.12f, 1.0f};
constexpr Color kLightText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFont = 22.0f;

// Anchors and pivot all sit at one corner, so offset runs from the canvas corner to the same
// corner of the element. Y points up: elements at the top need a negative y to come down, and
// topRight a negative x to come in.
ui::RectLayout topLeft(Vec2 offset, Vec2 size) {
  return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, size, offset};
}
ui::RectLayout topRight(Vec2 offset, Vec2 size) {
  return {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, size, offset};
}
ui::RectLayout bottomLeft(Vec2 offset, Vec2 size) {
  return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, size, offset};
}

// Callers use the result directly, so b has to carry an Image on its own object.
platform::Image* imageOf(platform::Button* b) { return b->object().getComponent<platform::Image>(); }

// The editor camera and what hangs on it: the editor's sound source, the test-play follow and the
// cursor, whose frame is scaled so that one cursor unit is one canvas unit on the screen.
struct CameraParts {
  platform::Camera* camera = nullptr;
  editor::camMapEdi* follow = nullptr;
  platform::AudioSource* source = nullptr;
  platform::Transform* cursor = nullptr;
};

// The struct only carries pointers to components of the new objects; buildEditorScene copies them
// into the manager's fields.
CameraParts buildCamera(World& world) {
  CameraParts out;
  SceneObject* o = world.createObject(str(core::settings::kCameraObject));
  o->transform().setPosition(s::kCameraPosition);
  out.camera = o->addComponent<platform::Camera>();
  out.camera->orthographicSize = s::kCameraSize;
  out.camera->backgroundColor = kBackground;
  out.source = o->addComponent<platform::AudioSource>();
  out.follow = o->addComponent<editor::camMapEdi>();
  out.follow->cam = out.camera;
  out.follow->speed = s::kFollowSpeed;
  // Off at the start, so the camera is not drawn to the fighter while a map is being edited. The
  // manager reaches it as camEdit.
  out.follow->setEnabled(false);
  // Being a child of the camera, the frame takes the cursor along when the camera moves, so the
  // cursor keeps its place on the screen.
  SceneObject* frame = world.createObject(str(s::kCursorFrameObject), o);
  frame->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  SceneObject* cursor = world.createObject(str(s::kCursorObject), frame);
  auto* ring = cursor->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{6.0f, 6.0f},
                                                      Color{1.0f, 1.0f, 1.0f, 0.6f});
  ring->sortingOrder = 20;
  out.cursor = &cursor->transform();
  return out;
}

// median and zone are outputs, both pointing at objects that start inactive. Sorting orders stack
// the marks: grid -100, selection box 10, median 15, all beneath the cursor's 20.
SceneObject* buildWorldMarks(World& world, platform::Transform** median, platform::Transform** zone) {
  SceneObject* grid = world.createObject(str(s::kGridObject));
  grid->transform().setPosition({0.0f, 0.0f, 50.0f});
  // One cell per grid step, over the part of the world a map is usually built in.
  auto* cells = grid->addComponent<platform::Sprite>(platform::SpriteShape::Tiled, Vec2{150.0f, 100.0f}, kGridColour);
  cells->tileColor = kGridLine;
  // Cells of 2.5 divide the 150 by 100 sprite into 60 by 40.
  cells->tileSize = {2.5f, 2.5f};
  cells->sortingOrder = -100;

  SceneObject* m = world.createObject(str(s::kMedianObject));
  m->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{0.8f, 0.8f}, Color{1.0f, 0.85f, 0.0f, 1.0f})
      ->sortingOrder = 15;
  m->setActive(false);
  *median = &m->transform();

  SceneObject* box = world.createObject(str(s::kSelectZoneObject));
  // A unit square, so the object's scale is directly the box's size in world units.
  box->addComponent<platform::Sprite>(platform::SpriteShape::Rectangle, Vec2{1.0f, 1.0f}, Color{0.2f, 0.5f, 1.0f, 0.25f})
      ->sortingOrder = 10;
  box->setActive(false);
  *zone = &box->transform();
  return grid;
}

// The test fighter stands at its start pose, held still, until a test releases it.
SceneObject* buildTestFighter(World& world, editor::EditorManag& editorManag) {
  SceneObject* root = world.instantiate(scenes::fighterTemplate());
  root->name = str(s::kTestFighterObject);
  auto* hub = root->getComponent<core::PlayerDirection>();
  // Falls back to 0 without a hub or torso body, and the root itself then goes to the spawn
  // height.
  const float torsoHeight = hub && hub->rb2 ? hub->rb2->object().transform().localPosition().y : 0.0f;
  // Where slot 1 starts in a fight on a user map, so that a test shows what the fight will.
  const Vec2 start = scenes::fight::settings::kDefaultSpawns[0];
  // Lowering the root by the torso's height puts the torso, not the root, at the start point plus
  // clearance. With a torso at 3, a start of 0 and a clearance of 1, the root goes to -2 and the
  // torso to 1.
  root->transform().setPosition({start.x, start.y + scenes::fight::settings::kSpawnClearance - torsoHeight, 0.0f});
  if (auto* hp = root->getComponent<core::CharHP>()) hp->mapEditor = true;
  // The template leaves its human steering off until a fight's set-up gives the slot a player;
  // the test fighter is always the player's.
  auto* human = root->getComponent<core::humCont>();
  if (!human) human = root->addComponent<core::humCont>();
  human->setEnabled(true);
  // Kinematic bodies are not moved by gravity or contacts, which holds the pose during editing.
  // bodyPart lists exactly the bodies changed here, so the manager can find them again for a test;
  // those on other layers keep their type.
  for (platform::RigidBody* part : root->getComponentsInChildren<platform::RigidBody>(true)) {
    if (!core::layers::isBodyLayer(part->object().layer())) continue;
    part->setBodyType(platform::BodyType::Kinematic);
    part->setLinearDrag(1000.0f);
    editorManag.bodyPart.push_back(part);
  }
  if (hub)
    for (core::Pied* foot : hub->pieds) editorManag.pieds.push_back(foot);
  return root;
}

platform::Button* button(SceneObject& parent, std::string_view name, const ui::RectLayout& layout, Color colour,
                         std::string_view label, float font = kFont) {
  platform::Button* b = ui::makeButton(parent, str(name), layout, colour, str(label), font);
  imageOf(b)->cornerRadius = 10.0f;
  return b;
}

// The callbacks capture e by reference, so the manager must live as long as the buttons. Loop
// numbers are captured by value, since each button needs its own and the loop variable is gone by
// the time of a press.
void buildInterface(World& world, editor::EditorManag& e) {
  platform::CanvasDefinition def;
  def.referenceResolution = {s::kReferenceWidth, s::kReferenceHeight};
  def.matchWidthOrHeight = 0.0f;
  SceneObject* canvas = ui::makeCanvas(world, str(s::kCanvasObject), def);
  e.rect = canvas->getComponent<platform::RectTransform>();

  // The top bar: back to the menu, the tools, the palette, play and stop, zoom.
  ui::makeImage(*canvas, "TopBar", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 80.0f}, {}}, kBarColour)
      ->raycastTarget = true;
  platform::Button* quit = button(*canvas, s::kQuitObject, topLeft({10.0f, -10.0f}, {90.0f, 60.0f}), kActionColour, "Menu");
  quit->onClick.add([&e] { e.quit(); });
  // Tools are 95 wide and 105 apart: their left edges are 120, 225, 330 and 435, and the last ends
  // at 530, before the palette button at 550. Icon entry i belongs to the tool that calls
  // SetObject(i).
  for (int i = 0; i < 4; ++i) {
    platform::Button* tool = button(*canvas, s::kToolButtonNames[i],
                                    topLeft({120.0f + 105.0f * static_cast<float>(i), -10.0f}, {95.0f, 60.0f}),
                                    kButtonColour, s::kToolLabels[i]);
    tool->onClick.add([&e, i] { e.SetObject(i); });
    e.Icon.push_back(imageOf(tool));
  }

  // The palette button shows the template chosen last; the panel lists them all.
  platform::Button* open = button(*canvas, s::kTileButtonObject, topLeft({550.0f, -10.0f}, {150.0f, 60.0f}),
                                  kButtonColour, "");
  open->onClick.add([&e] { e.afficheTile(); });
  e.TileButton = &open->object();
  const auto& templates = scenes::tiles::tileTemplates();
  // The icons all lie on the same spot of the button, and only icon 0 starts active. Entry k of
  // TileSelIcon, tilesBtn and tiles stands for the same tile, the k passed to ChooseTile.
  for (int k = 0; k < scenes::tiles::kTileCount; ++k) {
    platform::Image* icon = ui::makeImage(open->object(), "TileIcon" + std::to_string(k),
                                          ui::RectLayout::at({-45.0f, 0.0f}, {40.0f, 40.0f}), scenes::tiles::tileColour(k));
    // Pictures lying on a button let presses through; otherwise they would catch them in its
    // place.
    icon->raycastTarget = false;
    platform::Text* name = ui::makeText(icon->object(), "Label", ui::RectLayout::at({75.0f, 0.0f}, {100.0f, 40.0f}),
                                        str(scenes::tiles::kTileLabels[static_cast<std::size_t>(k)]), 20.0f, kTextColour);
    name->raycastTarget = false;
    icon->object().setActive(k == 0);
    e.TileSelIcon.push_back(&icon->object());
  }
  platform::Image* panel = ui::makeImage(*canvas, str(s::kTileListObject),
                                         topLeft({550.0f, -80.0f}, {650.0f, 250.0f}), kBarColour);
  panel->cornerRadius = 12.0f;
  for (int k = 0; k < scenes::tiles::kTileCount; ++k) {
    // Six columns, 96 apart and centred on the panel, in two rows: k = 0 is at (-240, 55), k = 5
    // at (240, 55) and k = 7 at (-144, -55). Numbers from 6 up share the second row, so the layout
    // has room for 12 tiles.
    const float x = -240.0f + 96.0f * static_cast<float>(k % 6);
    const float y = k < 6 ? 55.0f : -55.0f;
    platform::Button* choose = button(panel->object(), str(s::kPaletteButtonPrefix) + std::to_string(k),
                                      ui::RectLayout::at({x, y}, {88.0f, 96.0f}), kButtonColour, "");
    platform::Image* swatch = ui::makeImage(choose->object(), "Swatch", ui::RectLayout::at({0.0f, 12.0f}, {56.0f, 44.0f}),
                                            scenes::tiles::tileColour(k));
    swatch->raycastTarget = false;
    ui::makeText(choose->object(), "Label", ui::RectLayout::at({0.0f, -32.0f}, {88.0f, 26.0f}),
                 str(scenes::tiles::kTileLabels[static_cast<std::size_t>(k)]), 17.0f, kTextColour);
    choose->onClick.add([&e, k] { e.ChooseTile(k); });
    e.tilesBtn.push_back(imageOf(choose));
  }
  panel->object().setActive(false);
  e.TileList = &panel->object();
  e.tiles.assign(templates.begin(), templates.end());

  // Play and Stop share one place and one action, with only Play active at first. The manager gets
  // both objects so that it can swap them, and neither is put in RemoveTest.
  platform::Button* playB = button(*canvas, s::kPlayObject, topRight({-10.0f, -10.0f}, {120.0f, 60.0f}), kPlayColour, "Play");
  playB->onClick.add([&e] { e.testing(); });
  platform::Button* stopB = button(*canvas, s::kStopObject, topRight({-10.0f, -10.0f}, {120.0f, 60.0f}), kStopColour, "Stop");
  stopB->onClick.add([&e] { e.testing(); });
  stopB->object().setActive(false);
  e.playButton = &playB->object();
  e.stopButton = &stopB->object();
  platform::Button* in = button(*canvas, s::kZoomInObject, topRight({-140.0f, -10.0f}, {60.0f, 60.0f}), kActionColour, "+", 34.0f);
  // The sign follows the size of the view: a negative step shrinks it, which brings the map
  // closer.
  in->onClick.add([&e] { e.zoom(-s::kZoomStep); });
  platform::Button* outB = button(*canvas, s::kZoomOutObject, topRight({-210.0f, -10.0f}, {60.0f, 60.0f}), kActionColour, "-", 34.0f);
  outB->onClick.add([&e] { e.zoom(s::kZoomStep); });

  // The map bar: new, save, load (the dropdown of map files), delete, and the edited map's name.
  platform::Image* bar =
      ui::makeImage(*canvas, "MapBar", bottomLeft({0.0f, 0.0f}, {700.0f, 76.0f}), kBarColour);
  // The bar is only a backdrop. Its buttons are children of the canvas, not of the bar, so hiding
  // the bar would leave them standing and RemoveTest has to name each one.
  bar->cornerRadius = 12.0f;
  platform::Button* newB = button(*canvas, s::kNewMapObject, bottomLeft({10.0f, 8.0f}, {100.0f, 60.0f}), kActionColour, "New");
  newB->onClick.add([&e] { e.CreateNewMap(0); });
  platform::Button* saveB = button(*canvas, s::kSaveMapObject, bottomLeft({120.0f, 8.0f}, {100.0f, 60.0f}), kActionColour, "Save");
  saveB->onClick.add([&e] { e.SaveMap(); });
  platform::Button* loadB = button(*canvas, s::kLoadMapObject, bottomLeft({230.0f, 8.0f}, {100.0f, 60.0f}), kActionColour, "Load");
  loadB->onClick.add([&e] { e.LoadMap(); });
  platform::Button* deleteB =
      button(*canvas, s::kDeleteMapObject, bottomLeft({340.0f, 8.0f}, {110.0f, 60.0f}), kActionColour, "Delete");
  deleteB->onClick.add([&e] { e.ShowDeleteMapScreen(); });
  e.MapNum = ui::makeText(*canvas, str(s::kMapNumObject), bottomLeft({460.0f, 8.0f}, {230.0f, 60.0f}),
                          str(editor_settings::kNoMapText), 30.0f, kLightText);
  // Opens straight above the Load button: the same left edge at 230, and a bottom at 84 that
  // clears the 76 high bar. It starts with no entries and hidden.
  platform::Dropdown* list = ui::makeDropdown(*canvas, str(s::kMapListObject),
                                              bottomLeft({230.0f, 84.0f}, {220.0f, 56.0f}), {}, kButtonColour, kFont);
  list->object().setActive(false);
  e.mapList = list;

  platform::Image* confirm = ui::makeImage(*canvas, str(s::kDeleteScreenObject), ui::RectLayout::at({}, {460.0f, 220.0f}),
                                           kBarColour);
  confirm->cornerRadius = 16.0f;
  ui::makeText(confirm->object(), "Question", ui::RectLayout::at({0.0f, 45.0f}, {420.0f, 60.0f}), "Delete this map?",
               32.0f, kLightText);
  // The Delete button in the map bar only calls ShowDeleteMapScreen; DeleteMap is wired to this
  // button alone. Question and buttons are children of the panel, so switching the panel off hides
  // them together.
  platform::Button* yes = button(confirm->object(), s::kDeleteYesObject, ui::RectLayout::at({-90.0f, -50.0f}, {150.0f, 64.0f}),
                                 kStopColour, "Delete");
  yes->onClick.add([&e] { e.DeleteMap(); });
  platform::Button* no = button(confirm->object(), s::kDeleteNoObject, ui::RectLayout::at({90.0f, -50.0f}, {150.0f, 64.0f}),
                                kActionColour, "Keep");
  no->onClick.add([&e] { e.RemoveDeleteMapScreen(); });
  confirm->object().setActive(false);
  e.DeleteMapScreen = &confirm->object();

  // Shown while a test runs, with only the stick that steers the test fighter.
  SceneObject* sticks = world.createObject(str(s::kStickCanvasObject));
  SceneObject* left = world.createObject("LeftJoystick", sticks);
  auto* leftStick = left->addComponent<platform::Joystick>(platform::JoystickDefinition::left());
  SceneObject* right = world.createObject("RightJoystick", sticks);
  auto* rightStick = right->addComponent<platform::Joystick>(platform::JoystickDefinition::right());
  auto* choice = sticks->addComponent<TestSticks>();
  choice->left = leftStick->ref<platform::Joystick>();
  choice->right = rightStick->ref<platform::Joystick>();
  sticks->setActive(false);
  e.AddForTest.push_back(sticks);
  // Hidden while testing; entry 8, the first-time hint, stays hidden once a test has run.
  platform::Text* hint = ui::makeText(*canvas, str(s::kHintObject), ui::RectLayout::at({0.0f, 250.0f}, {900.0f, 50.0f}),
                                      "Choose a tile, draw it with a finger, then press Play", 26.0f, kTextColour);
  // Positions matter: counting from 0, quit is 0, zoom in is 7 and the hint is 8. Anything
  // inserted before the hint would move it off entry 8, so additions belong at the end, like the
  // tool icons, which take 11 to 14.
  for (SceneObject* o : {&quit->object(), e.TileButton, &newB->object(), &saveB->object(), &loadB->object(),
                         &deleteB->object(), &bar->object(), &in->object(), &hint->object(), &outB->object(),
                         &e.MapNum->object()})
    e.RemoveTest.push_back(o);
  for (platform::Image* icon : e.Icon) e.RemoveTest.push_back(&icon->object());

  // The cover while the scene opens: it grows and then goes.
  platform::Image* cover = ui::makeImage(*canvas, str(s::kTransitionObject), ui::RectLayout::stretch(),
                                         Color{0.05f, 0.06f, 0.1f, 1.0f});
  e.editorTransition = &cover->object();
}

}  // namespace

void buildEditorScene(World& world) {
  // The scope lives until the function returns, so all objects below are created and wired inside
  // it.
  World::BuildScope scope(world);
  if (auto* physics = world.system<platform::PhysicsWorld>()) core::applyFightCollisionMatrix(*physics);

  world.createObject(str(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  world.createObject(str(core::settings::kSoundObject))->addComponent<platform::AudioSource>();
  CameraParts camera = buildCamera(world);

  SceneObject* managerObject = world.createObject(str(s::kEditorObject));
  auto* e = managerObject->addComponent<editor::EditorManag>();
  e->MAP_LIMIT = s::kMapLimit;
  e->minSize = s::kMinSize;
  e->cam = &camera.camera->object().transform();
  e->camSettings = camera.camera;
  e->camEdit = camera.follow;
  e->source = camera.source;
  e->cursor = camera.cursor;
  buildWorldMarks(world, &e->Median, &e->SelectZone);
  e->saveManag = world.createObject(str(s::kSaveManagerObject))->addComponent<editor::SaveManager>();
  auto* methods = managerObject->addComponent<editor::LevelInputTest>();
  const auto& templates = scenes::tiles::tileTemplates();
  // The same order as the manager's own tiles list, so a tile number means the same template in
  // both.
  methods->TilePrefab.assign(templates.begin(), templates.end());
  e->Methods = methods;

  // The manager has to exist by now, because this fills its bodyPart and pieds lists.
  SceneObject* fighter = buildTestFighter(world, *e);
  // The camera follows the torso body rather than the root, because physics moves the bodies and
  // not the object above them. Without a hub or torso the follow gets no target here.
  if (auto* hub = fighter->getComponent<core::PlayerDirection>(); hub && hub->rb2)
    camera.follow->player = &hub->rb2->object().transform();
  buildInterface(world, *e);

  const EditorSounds sounds = makeEditorSounds();
  e->button_option = sounds.option;
  e->button_place1 = sounds.place1;
  e->button_place2 = sounds.place2;
  e->button_zoom = sounds.zoom;
  e->button_test1 = sounds.test;
  e->button_select = sounds.select;
  e->buttonerror = sounds.error;
  e->button_null = sounds.none;
}

void registerEditorScene(World& world) { world.registerScene(kSceneNumber, str(s::kSceneName), buildEditorScene); }

}  // namespace scenes::editor_scene
