// accessory_gallery OUTDIR: every accessory as the fight wears it (its template on a fighter's
// head, coloured from the head), on one sheet with its number and name, the head colours going
// round the four team colours; then two frames of a real fight scene, four computer fighters each
// wearing an accessory: accessory_sheet.png, fight_start.png, fight_later.png, and one close-up
// per accessory, accessoryNN.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/fighter/colour_settings.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/accessories/accessory_art.hpp"
#include "scenes/accessories/accessory_templates.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

constexpr int kColumns = 8;
constexpr float kCellWidth = 2.3f;       // metres per cell
constexpr float kCellHeight = 2.5f;
// In a cell 2.5 m high this leaves 1.05 m below the head's centre, room for its lower half and for
// the label 0.75 m down.
constexpr float kHeadDrop = 1.45f;       // the head's centre below its cell's top: tall hats fit
constexpr float kHeadRadius = 0.42f;     // the fighter's
constexpr float kSheetPixelsPerMetre = 110.0f;
// A close-up is a single cell, so its image is about 460 by 500 pixels.
constexpr float kCloseUpPixelsPerMetre = 200.0f;
constexpr int kLabelFont = 2;            // 0.2 m
const Color kSky{0.62f, 0.74f, 0.86f, 1.0f};
const Color kFace = Color::rgb(245, 245, 245);
const Color kOutline{0.0f, 0.0f, 0.0f, 1.0f};
const Color kLabel{0.05f, 0.05f, 0.1f, 1.0f};
// Four fighters, their accessories, weapons and outlines (black, white, none, black) for the fight frames.
constexpr int kFightOutlines[4] = {1, 2, 0, 1};
// These arrays are read by slot index in drawFight.
constexpr int kFightAccessories[4] = {7, 25, 34, 14};
constexpr int kFightWeapons[4] = {1, 2, 3, 4};

// A fighter's head as the fighter template draws it: outline, team-coloured rim, light face.
SceneObject* makeHead(platform::World& world, Vec2 at, Color team) {
  SceneObject* head = world.createObject("Tete");
  head->transform().setPosition({at.x, at.y, 0.0f});
  // The team-coloured sprite must sit on the head object itself, not on a child, because the
  // accessory takes its colour from its parent's sprite.
  auto* rim = head->addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                   Vec2{kHeadRadius * 2.0f, kHeadRadius * 2.0f}, team);
  rim->sortingOrder = 4;
  SceneObject* face = world.createObject("Visage", head);
  // The face is 80% of the rim's size and drawn one order above it, leaving a coloured ring about
  // 0.08 m wide.
  face->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kHeadRadius * 1.6f, kHeadRadius * 1.6f},
                                       kFace)->sortingOrder = 5;
  SceneObject* outline = world.createObject("Contour", head);
  // 0.12 m more in diameter shows as a 0.06 m edge around the head; order -1 keeps it behind the
  // rim and the face.
  outline->addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                          Vec2{kHeadRadius * 2.0f + 0.12f, kHeadRadius * 2.0f + 0.12f},
                                          kOutline)->sortingOrder = -1;
  return head;
}

// Accessories `first` to `last` in rows of `columns`, drawn at `pixelsPerMetre`.
bool drawSheet(const std::filesystem::path& file, int first, int last, int columns, float pixelsPerMetre) {
  const int count = last - first + 1;
  // Integer division rounded up: nine accessories in eight columns give (9 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const float width = kCellWidth * static_cast<float>(columns), height = kCellHeight * static_cast<float>(rows);
  test_support::HarnessOptions options;
  options.offscreen = true;
  options.screenWidth = static_cast<int>(width * pixelsPerMetre);
  options.screenHeight = static_cast<int>(height * pixelsPerMetre);
  test_support::Harness h(options);
  platform::World& world = h.world();
  SceneObject* camera = world.createObject(std::string(core::settings::kCameraObject));
  // Cells run right and down from the origin, so the middle of the sheet lies at positive x and
  // negative y.
  camera->transform().setPosition({width * 0.5f, -height * 0.5f, -10.0f});
  auto* cam = camera->addComponent<platform::Camera>();
  // The orthographic size is half the visible height. With the image in the same proportions as
  // the sheet, the cells fill it exactly.
  cam->orthographicSize = height * 0.5f;
  cam->backgroundColor = kSky;

  const auto& templates = scenes::accessories::accessoryTemplates();
  for (int i = 0; i < count; ++i) {
    const int number = first + i;
    // For i = 9 in eight columns the cell is column 1, row 1: x = 2.3 * 1.5 = 3.45 and y = -2.5 -
    // 1.45 = -3.95.
    const Vec2 centre{kCellWidth * (static_cast<float>(i % columns) + 0.5f),
                      -kCellHeight * static_cast<float>(i / columns) - kHeadDrop};
    // The colour follows the accessory's number, not its cell, so a close-up has the same head
    // colour as the sheet. `first` must be at least 2, since 1 would give the index -1.
    SceneObject* head = makeHead(world, centre, core::colour_settings::kTeamColors[(number - 2) % 4]);
    world.instantiateUnder(*templates[static_cast<std::size_t>(number - 1)], head);
    SceneObject* label = world.createObject("Label");
    // z = -1 brings the label in front of the heads at z = 0, towards the camera at -10.
    label->transform().setPosition({centre.x, centre.y - 0.75f, -1.0f});
    auto* text = label->addComponent<platform::TextMesh>(std::to_string(number) + " " +
                                                         std::string(scenes::accessories::accessoryName(number)));
    text->fontSize = kLabelFont;
    text->color = kLabel;
  }
  h.steps(10);  // getColor colours 0.1 s after its start
  return h.savePng(file.string());
}

bool drawFight(const std::filesystem::path& folder) {
  test_support::HarnessOptions options;
  options.offscreen = true;
  test_support::Harness h(options);
  scenes::registerScenes(h.world());
  h.loadScene(scenes::fight::kSceneNumber);
  core::GameManager& gm = *core::GameManager::instance;
  // As in the fight tests, the choices go into the store after the scene is loaded and before the
  // first step, when the fighters are set up from them.
  for (int i = 0; i < 4; ++i) {
    gm.TypePl[static_cast<std::size_t>(i)] = 3;
    gm.TeamPl[static_cast<std::size_t>(i)] = i;
    gm.weaponOf(i) = kFightWeapons[i];
    gm.accessoryOf(i) = kFightAccessories[i];
    gm.outlineOf(i) = kFightOutlines[i];
  }
  gm.Mode = 4;
  gm.map = 0;
  gm.RandomSameWeapon = false;
  // At 0.02 s a step, the two pictures are taken 2.4 s and 6 s into the scene.
  h.steps(120);
  bool ok = h.savePng((folder / "fight_start.png").string());
  h.steps(180);
  // savePng stands before `ok` so that the second picture is still drawn when the first one
  // failed.
  ok = h.savePng((folder / "fight_later.png").string()) && ok;
  return ok;
}

}  // namespace

// Returns 2 for a missing argument, 1 when at least one picture could not be drawn and 0
// otherwise. A failed picture is counted and reported, and the rest are still tried.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: accessory_gallery OUTDIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // The final 0 keeps a driver already set in the environment. Both variables must be in place
  // before the first harness is made, since SDL reads them when it starts up.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::log::setQuiet(true);
  int failures = 0;
  constexpr int kLast = scenes::accessories::kAccessoryCount;
  if (!drawSheet(folder / "accessory_sheet.png", 2, kLast, kColumns, kSheetPixelsPerMetre)) {
    std::fprintf(stderr, "accessory sheet: not drawn\n");
    ++failures;
  }
  // Number 1 means no accessory, so the pictures begin at 2. The two-digit padding makes the files
  // sort in number order.
  for (int number = 2; number <= kLast; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "accessory%02d.png", number);
    if (!drawSheet(folder / name, number, number, 1, kCloseUpPixelsPerMetre)) {
      std::fprintf(stderr, "accessory %d: not drawn\n", number);
      ++failures;
    }
  }
  if (!drawFight(folder)) {
    std::fprintf(stderr, "fight: not drawn\n");
    ++failures;
  }
  // The list of names is printed even when some pictures failed.
  for (int number = 2; number <= scenes::accessories::kAccessoryCount; ++number)
    std::printf("%2d %s\n", number, std::string(scenes::accessories::accessoryName(number)).c_str());
  return failures == 0 ? 0 : 1;
}
