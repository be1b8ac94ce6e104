/*
 * Runs the editor from a per-frame handler, control callbacks and delayed calls that share the
 * tool mode, the selection and the flags sele and test. Start-up records the test fighter's pose,
 * and both ends of a test put it back. Controls that go through SetObject suspend the tools until
 * a delayed deselect. Starting a test also sets a countdown, which onFrame works off to release
 * the fighter one part per frame.
 */
#include "editor/editor_manag.hpp"

#include <algorithm>

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/pied.hpp"
#include "core/game_settings.hpp"
#include "core/store/game_manager.hpp"
#include "editor/cam_map_edi.hpp"
#include "editor/editor_settings.hpp"
#include "editor/tile.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"

namespace editor {

namespace s = editor_settings;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr platform::Color kToolChosen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr platform::Color kPaletteChosen{0.0f, 0.8f, 0.0f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kTransitionDelay = 0.1f;
constexpr float kTransitionSeconds = 0.5f;
constexpr float kTransitionScale = 44.0f;
constexpr float kSuspendSeconds = 0.5f;
constexpr float kSetMapDelay = 0.1f;
constexpr float kCameraFloor = -17.0f;
constexpr float kZoomMin = 10.0f;
constexpr float kZoomMax = 40.0f;
// Counted down before use, so 11 frames cover the part indices 10 down to 0.
constexpr int kReleaseFrames = 11;
constexpr float kHoldDrag = 1000.0f;
constexpr Vec3 kCameraHome{3.87f, 4.31f, -10.0f};
constexpr std::size_t kKeptHiddenAfterTest = 8;  // the RemoveTest entry that a test hides for good

platform::Routine editorIntro(EditorManag* self) {
  co_await platform::waitSeconds(kTransitionDelay);
  auto* tweens = self->world().system<platform::TweenSystem>();
  if (!self->editorTransition) co_return;
  // Without a tween system nothing would ever report completion, so the cover is removed at once.
  if (!tweens) {
    self->DisableEditTranz();
    co_return;
  }
  platform::TweenOptions options;
  // The tween can outlive this component, so the callback holds a ref and tests it instead of
  // using self.
  options.onComplete = [ref = self->ref<EditorManag>()] {
    if (ref) ref->DisableEditTranz();
  };
  tweens->scaleTo(self->editorTransition->transform(), {kTransitionScale, kTransitionScale, kTransitionScale},
                  kTransitionSeconds, options);
}
}  // namespace

void EditorManag::onStart() {
  startRoutine(editorIntro(this));
  cil = core::findGameManager(world());
  if (cil) {
    if (source) source->setVolume(cil->VolumeSoundEffect);
    // The test fighter plays in the editor-test mode, however the scene was entered.
    cil->Mode = -1;
  }
  if (mapList) mapList->onValueChanged.add([this](int index) { mapChosen(index); });
  selectTiles.clear();
  mapsOption.clear();
  invoke(s::kInvokeSetMap, kSetMapDelay, &EditorManag::setmap);
  originPose.clear();
  originRotation.clear();
  // A null part still gets an entry, which keeps each pose at the same index as its part in
  // bodyPart.
  for (platform::RigidBody* part : bodyPart) {
    originPose.push_back(part ? part->position() : Vec2{});
    originRotation.push_back(part ? part->rotation() : 0.0f);
  }
  OPTION = s::kToolHand;
  colourTools();
}

void EditorManag::play(const platform::AudioClipRef& clip) {
  if (!clip) return;
  lastSound = clip->name();
  if (source) source->playOneShot(clip);
}

void EditorManag::onFrame() {
  if (Median) Median->object().setActive(!selectTiles.empty());
  if (cam) {
    const Vec3 p = cam->position();
    // Each frame closes only a share of the gap, so the camera eases up: with a fixed step of
    // 0.02, a camera at -27 rises by 0.2 to -26.8.
    if (p.y < kCameraFloor) cam->setPosition({p.x, p.y + world().fixedStep() * (kCameraFloor - p.y), p.z});
  }
  if (charReset > 0) releaseStep();
  updateCursorFrame();

  auto* input = world().system<platform::Input>();
  if (!input) return;
  const std::vector<platform::Touch>& touches = input->touches();
  for (const platform::Touch& t : touches) {
    if (t.phase == platform::TouchPhase::Began) {
      touchtileBegin = false;
      touchtileEnd = false;
      selectTileBegin(t.position);
    }
    if (touchtileBegin && t.ending()) {
      touchtileEnd = false;
      selectTileEnd(t.position);
    }
  }
  // Taps were handled above, so this check holds back the tools but not the tap calls.
  if (sele || test || touches.empty()) return;
  handleTouch(touches.front());
}

void EditorManag::colourTools() {
  // A mode with no icon at its index leaves all the icons white. The palette is reset as well, so
  // a tile choice stops being highlighted when a tool is chosen.
  for (std::size_t i = 0; i < Icon.size(); ++i)
    if (Icon[i]) Icon[i]->color = static_cast<int>(i) == OPTION ? kToolChosen : kWhite;
  for (platform::Image* b : tilesBtn)
    if (b) b->color = kWhite;
}

void EditorManag::SetObject(int mode) {
  OPTION = mode;
  sele = true;
  // sele stays set until this call, so the touch that pressed the control does not also drive the
  // tool during that time.
  invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
  if (mode <= s::kToolPlace) play(button_option);
  colourTools();
  // Choosing the delete tool acts at once on an existing selection. clearSelection tests each ref
  // before following it, so it can come after the destruction.
  if (OPTION == s::kToolDelete && !selectTiles.empty()) {
    for (const auto& o : selectTiles) {
      if (!o) continue;
      if (Median) Median->setPosition({pointMedian.x, pointMedian.y, 0.0f});
      world().destroy(o.get());
    }
    clearSelection();
  }
}

void EditorManag::ChooseTile(int index) {
  OPTION = s::kToolPlace;
  Type = index;
  play(button_option);
  // Unlike colourTools, this leaves the tool icons white and marks the choice on the palette
  // button.
  for (std::size_t i = 0; i < Icon.size() && i < static_cast<std::size_t>(s::kToolIconCount); ++i)
    if (Icon[i]) Icon[i]->color = kWhite;
  for (std::size_t i = 0; i < tilesBtn.size(); ++i)
    if (tilesBtn[i]) tilesBtn[i]->color = static_cast<int>(i) == index ? kPaletteChosen : kWhite;
  clearSelection();
  RemoveTiles();
}

void EditorManag::RemoveTiles() {
  if (TileList) TileList->setActive(false);
  if (TileButton) TileButton->setActive(true);
  for (platform::SceneObject* icon : TileSelIcon)
    if (icon) icon->setActive(false);
  // A Type without an icon leaves them all hidden, since the loop above has already switched them
  // off.
  if (Type >= 0 && static_cast<std::size_t>(Type) < TileSelIcon.size() && TileSelIcon[static_cast<std::size_t>(Type)])
    TileSelIcon[static_cast<std::size_t>(Type)]->setActive(true);
}

void EditorManag::afficheTile() {
  if (TileList) TileList->setActive(true);
  if (TileButton) TileButton->setActive(false);
  play(button_option);
}

void EditorManag::zoom(int step) {
  // The size is held between 10 and 40: 38 with a step of 5 gives 40, not 43.
  if (camSettings)
    camSettings->orthographicSize = std::clamp(camSettings->orthographicSize + static_cast<float>(step), kZoomMin, kZoomMax);
  SetObject(s::kToolHand);
  play(button_zoom);
}

void EditorManag::quit() {
  play(button_option);
  // The menu is preferred and the fight scene is the fallback; with neither available the editor
  // stays open and only logs a warning.
  if (world().hasScene(core::settings::kMenuSceneNumber)) {
    world().loadScene(core::settings::kMenuSceneNumber);
  } else if (world().hasScene(core::settings::kFightSceneNumber)) {
    platform::log::warning(s::kLogNoMenuScene);
    world().loadScene(core::settings::kFightSceneNumber);
  } else {
    platform::log::warning(s::kLogNoSceneToLeaveTo);
  }
}

void EditorManag::DisableEditTranz() {
  if (editorTransition) editorTransition->setActive(false);
}

void EditorManag::destroyAllTile() {
  for (Tile* t : world().findObjectsOfType<Tile>(true)) world().destroy(&t->object());
}

// ---- Selection

bool EditorManag::isSelected(const platform::SceneObject& tileObject) const {
  return std::any_of(selectTiles.begin(), selectTiles.end(), [&](const auto& o) { return o.get() == &tileObject; });
}

void EditorManag::clearSelection() {
  // Tiles are told before the list is emptied, because afterwards nothing here would know which
  // ones to unmark.
  for (const auto& o : selectTiles)
    if (o)
      if (Tile* t = o->getComponent<Tile>()) t->setSelected(false);
  selectTiles.clear();
  recomputeCentre();
}

// Averages the positions of the selected tiles that still exist: (0, 0) and (5, 10) give (2.5, 5).
// Dead refs are left out of both the sum and the count. With none left the centre becomes zero and
// the marker is not moved, which also avoids dividing by zero.
void EditorManag::recomputeCentre() {
  Vec2 sum;
  int count = 0;
  for (const auto& o : selectTiles) {
    if (!o) continue;
    sum = sum + o->transform().position().xy();
    ++count;
  }
  if (count == 0) {
    pointMedian = {};
    return;
  }
  pointMedian = sum / static_cast<float>(count);
  if (Median) Median->setPosition({pointMedian.x, pointMedian.y, 0.0f});
}

// ---- Test play

void EditorManag::testing() {
  test = !test;
  for (const auto& o : selectTiles)
    if (o)
      if (Tile* t = o->getComponent<Tile>()) t->setSelected(false);
  if (SelectZone) SelectZone->object().setActive(false);
  clearSelection();
  play(button_test1);
  // test has already been flipped, so true here means that a test is starting.
  if (test)
    testingEx();
  else
    Simul();
  // testingEx sets sele through SetObject. Clearing it here leaves test as the flag that holds the
  // tools back during play.
  sele = false;
}

void EditorManag::testingEx() {
  if (camEdit) camEdit->setEnabled(true);
  clearSelection();
  // Each tile gets OnSave before Test; Simul makes the matching RemoveTest call when the test
  // ends.
  for (Tile* t : world().findObjectsOfType<Tile>()) {
    t->OnSave();
    t->Test();
  }
  for (std::size_t i = 0; i < bodyPart.size() && i < originPose.size(); ++i) {
    platform::RigidBody* part = bodyPart[i];
    if (!part) continue;
    part->setPosition(originPose[i]);
    // The start pose is a pose, not only places: limbs left twisted by a test would spring apart.
    if (i < originRotation.size()) part->setRotation(originRotation[i]);
    part->setVelocity({});
    part->setAngularVelocity(0.0f);
    // The strong drag holds the parts back until releaseStep sets it to zero near the end of the
    // countdown.
    part->setLinearDrag(kHoldDrag);
  }
  for (platform::SceneObject* o : RemoveTest)
    if (o) o->setActive(false);
  for (platform::SceneObject* o : AddForTest)
    if (o) o->setActive(true);
  charReset = kReleaseFrames;
  SetObject(s::kToolTest);
  if (cursor) cursor->object().setActive(false);
  for (core::Pied* foot : pieds)
    if (foot) foot->haut = false;
  if (stopButton) stopButton->setActive(true);
  if (playButton) playButton->setActive(false);
}

// Frees the fighter from the last part to the first. charReset drops before it is used, so 11
// becomes 10 and frees part 10, and the final call frees part 0. Every call also clears all
// velocities, so parts freed early do not gather speed while the others wait. Drag goes at count
// 1, one call before part 0 is freed.
void EditorManag::releaseStep() {
  --charReset;
  if (charReset >= 0 && static_cast<std::size_t>(charReset) < bodyPart.size() && bodyPart[static_cast<std::size_t>(charReset)])
    bodyPart[static_cast<std::size_t>(charReset)]->setBodyType(platform::BodyType::Dynamic);
  for (platform::RigidBody* part : bodyPart)
    if (part) part->setVelocity({});
  if (charReset == 1)
    for (platform::RigidBody* part : bodyPart)
      if (part) part->setLinearDrag(0.0f);
}

void EditorManag::Simul() {
  if (cam) cam->setPosition(kCameraHome);
  if (camEdit) camEdit->setEnabled(false);
  // Restores the recorded pose as testingEx does, and also sets the parts to Kinematic, the type
  // that releaseStep changes to Dynamic.
  for (std::size_t i = 0; i < bodyPart.size() && i < originPose.size(); ++i) {
    platform::RigidBody* part = bodyPart[i];
    if (!part) continue;
    part->setPosition(originPose[i]);
    if (i < originRotation.size()) part->setRotation(originRotation[i]);
    part->setVelocity({});
    part->setAngularVelocity(0.0f);
    part->setLinearDrag(kHoldDrag);
    part->setBodyType(platform::BodyType::Kinematic);
  }
  for (Tile* t : world().findObjectsOfType<Tile>(true)) t->RemoveTest();
  for (std::size_t i = 0; i < RemoveTest.size(); ++i)
    if (RemoveTest[i] && i != kKeptHiddenAfterTest) RemoveTest[i]->setActive(true);
  for (platform::SceneObject* o : AddForTest)
    if (o) o->setActive(false);
  if (stopButton) stopButton->setActive(false);
  if (playButton) playButton->setActive(true);
  if (cursor) cursor->object().setActive(true);
}

}  // namespace editor
