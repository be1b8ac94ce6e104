// weapon_gallery: every weapon of the table equipped on a standing fighter, drawn to one PNG per
// weapon and to a contact sheet of them all, each with its number and name; for looking at the
// weapons' templates as they are built. Prints one line per weapon number: the number, the name,
// and `built` or `stand-in` (not built yet: it fights with the sword).
//   weapon_gallery OUTDIR
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/fight/fight_physics.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "tests/support/harness.hpp"
#include "weapons/weapon_table.hpp"

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

constexpr int kSettleSteps = 60;          // the fighter stands up and the weapon hangs still
constexpr float kCellWidth = 9.0f;        // metres between fighters on the sheet
constexpr float kCellHeight = 9.0f;       // metres between rows
constexpr int kColumns = 9;
constexpr float kPortraitHalfHeight = 4.5f;  // metres above and below the portrait's centre
constexpr Vec2 kPortraitCentre{0.0f, 2.6f};  // over a fighter standing at the origin
constexpr float kLabelHeight = 5.6f;         // above the fighter's feet
constexpr int kPortraitFont = 7;             // label height 0.7 m
constexpr int kSheetFont = 6;                // 0.6 m: long names stay inside their cell
const Color kSky{0.62f, 0.74f, 0.86f, 1.0f};
const Color kGround{0.3f, 0.26f, 0.22f, 1.0f};
const Color kBuiltLabel{0.05f, 0.05f, 0.1f, 1.0f};
const Color kStandInLabel{0.55f, 0.1f, 0.1f, 1.0f};

std::unique_ptr<test_support::Harness> makeStage(int width, int height, Vec2 centre, float halfHeight) {
  test_support::HarnessOptions options;
  options.offscreen = true;
  options.screenWidth = width;
  options.screenHeight = height;
  auto harness = std::make_unique<test_support::Harness>(options);
  platform::World& world = harness->world();
  core::applyFightCollisionMatrix(harness->physics());
  world.createObject(std::string(core::settings::kGameManagerObject))->addComponent<core::GameManager>();
  world.createObject(std::string(core::settings::kSoundObject))->addComponent<platform::AudioSource>();
  SceneObject* camera = world.createObject(std::string(core::settings::kCameraObject));
  camera->addComponent<platform::AudioSource>();
  camera->transform().setPosition({centre.x, centre.y, -10.0f});
  auto* cam = camera->addComponent<platform::Camera>();
  cam->orthographicSize = halfHeight;
  cam->backgroundColor = kSky;
  return harness;
}

// A strip of ground, a fighter standing on it at `feet` with the entry's weapon in hand 1, and its label.
void placeWeapon(test_support::Harness& harness, const weapons::WeaponEntry& entry, Vec2 feet, int fontSize) {
  platform::World& world = harness.world();
  SceneObject* ground = world.createObject("Ground");
  ground->tag = std::string(core::settings::kTagGround);
  ground->setLayer(core::layers::kGround);
  ground->transform().setPosition({feet.x, feet.y - 0.5f, 0.0f});
  ground->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
  ground->addComponent<platform::BoxCollider>()->setSize({kCellWidth - 1.0f, 1.0f});
  ground->addComponent<platform::Sprite>(platform::SpriteShape::Rectangle, Vec2{kCellWidth - 1.0f, 1.0f}, kGround);

  SceneObject* fighter = harness.spawn(scenes::fighterTemplate(), {feet.x, feet.y + 0.05f});
  auto* hub = fighter->getComponent<core::PlayerDirection>();
  fighter->getComponent<core::CharHP>()->InitPlayer(0, 0);
  SceneObject* weapon = world.instantiateUnder(weapons::weaponTemplate(entry.number), fighter);
  if (auto* controller = weapon->getComponentInChildren<core::WEAPON_CLASS>(true))
    controller->InitWeapon(hub->mainsR[0], 0, hub, 0, 0);

  SceneObject* label = world.createObject("Label");
  label->transform().setPosition({feet.x, feet.y + kLabelHeight, -1.0f});
  auto* text = label->addComponent<platform::TextMesh>(std::to_string(entry.number) + " " + std::string(entry.name) +
                                                       (entry.build ? "" : " (stand-in)"));
  text->fontSize = fontSize;
  text->color = entry.build ? kBuiltLabel : kStandInLabel;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: weapon_gallery OUTDIR\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::log::setQuiet(true);  // the stand-ins' log lines are the table's business
  int failures = 0;

  for (const weapons::WeaponEntry& entry : weapons::weaponTable()) {
    auto stage = makeStage(480, 480, kPortraitCentre, kPortraitHalfHeight);
    placeWeapon(*stage, entry, {}, kPortraitFont);
    stage->steps(kSettleSteps);
    char name[96];
    std::snprintf(name, sizeof name, "weapon%02d.png", entry.number);
    if (!stage->savePng((folder / name).string())) {
      std::fprintf(stderr, "weapon %d: not drawn\n", entry.number);
      ++failures;
    }
    std::printf("%2d %s %s\n", entry.number, std::string(entry.name).c_str(), entry.build ? "built" : "stand-in");
  }

  const int count = static_cast<int>(weapons::weaponTable().size());
  const int rows = (count + kColumns - 1) / kColumns;
  const float width = kCellWidth * kColumns, height = kCellHeight * static_cast<float>(rows);
  const Vec2 centre{width * 0.5f - kCellWidth * 0.5f, -height * 0.5f + kCellHeight * 0.5f + kPortraitCentre.y};
  auto sheet = makeStage(2 * 96 * kColumns, static_cast<int>(2 * 96 * height / kCellWidth), centre, height * 0.5f);
  for (int i = 0; i < count; ++i) {
    const Vec2 feet{kCellWidth * static_cast<float>(i % kColumns), -kCellHeight * static_cast<float>(i / kColumns)};
    placeWeapon(*sheet, weapons::weaponTable()[static_cast<size_t>(i)], feet, kSheetFont);
  }
  sheet->steps(kSettleSteps);
  if (!sheet->savePng((folder / "contact_sheet.png").string())) {
    std::fprintf(stderr, "contact sheet: not drawn\n");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
