// EditorManag's touch handling: taps that select tiles, and what touch 0 does in each tool (draw
// blocks on the 2.5 grid, place point objects, pan, drag or turn the selection, the selection box).
#include <algorithm>
#include <cmath>

#include "core/game_settings.hpp"
#include "editor/editor_manag.hpp"
#include "editor/editor_settings.hpp"
#include "editor/tile.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace editor {

namespace s = editor_settings;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kGrid = 2.5f;
constexpr float kSuspendSeconds = 0.5f;
constexpr float kPanOnTileLimit = 10.0f;    // squared camera travel that makes a tap no tap
constexpr float kPanJumpLimit = 100.0f;     // squared finger jump that re-anchors the pan
constexpr float kDragStepLimit = 30.0f;     // squared drag step beyond which a frame moves nothing
// World units. A side below this counts as no side: creationStep then pushes the block out to a
// grid cell, and catchBox treats the selection box as a tap.
constexpr float kThinBlock = 0.1f;
constexpr float kThinPush = 2.0f;
// Compared with the squared length of the whole scale, so it stands for a length of about 0.55.
constexpr float kDiscardScaleSquared = 0.3f;
constexpr float kCameraDepth = -10.0f;
constexpr float kRotateGain = 50.0f;

// Degrees from a to b, positive when b lies counterclockwise of a: (1, 0) to (0, 1) gives 90, the
// reverse -90. A vector of almost no length has no direction and gives 0 instead of a division by
// zero. The clamp keeps rounding from pushing the cosine past 1, where acos returns NaN.
float signedAngle(Vec2 a, Vec2 b) {
  const float lengths = a.length() * b.length();
  if (lengths < 1e-15f) return 0.0f;
  const float c = std::clamp(Vec2::dot(a, b) / lengths, -1.0f, 1.0f);
  const float degrees = std::acos(c) * platform::kRadToDeg;
  return a.x * b.y - a.y * b.x >= 0.0f ? degrees : -degrees;
}

bool isGround(const platform::SceneObject& o) {
  return o.tag == core::settings::kTagGround || o.tag == core::settings::kTagGround2;
}
}  // namespace

// Rounds to a whole number first and to the grid second, which shifts the borders between cells:
// 3.6 becomes 4, then 4 / 2.5 = 1.6 rounds to 2 and gives 5, whereas 3.6 / 2.5 = 1.44 alone would
// give 2.5.
float EditorManag::snap(float v) { return kGrid * std::nearbyint(std::nearbyint(v) / kGrid); }

// ---- Cursor

void EditorManag::updateCursorFrame() {
  // Scales the cursor's parent so that a local position in cursor units lands at the matching
  // world point. With a screen 1920 wide, a rect 960 wide and 100 pixels per unit, k is 1920 / 960
  // / 100 = 0.02.
  if (!cursor || !camSettings || !rect) return;
  platform::Transform* frame = cursor->parent();
  if (!frame) return;
  const float width = camSettings->screenSize().x;
  const float reference = rect->size().x;
  const float ppu = camSettings->pixelsPerUnit();
  if (width <= 0.0f || reference <= 0.0f || ppu <= 0.0f) return;
  const float k = width / reference / ppu;  // world units per cursor unit
  frame->setLocalScale({k, k, 1.0f});
}

// Converts pixels to cursor units counted from the middle of the screen. With a screen 1920 wide
// and a rect 960 wide, one unit is 2 pixels, so x = 1160 gives (1160 - 960) / 2 = 100.
Vec2 EditorManag::cursorUnits(Vec2 screen) const {
  const Vec2 size = camSettings ? camSettings->screenSize() : Vec2{1.0f, 1.0f};
  const float reference = rect ? rect->size().x : size.x;
  const float unit = size.x / reference;
  // The half sizes are whole pixels: a width of 1081 gives 540, not 540.5.
  const float halfW = static_cast<float>(static_cast<int>(size.x) / 2);
  const float halfH = static_cast<float>(static_cast<int>(size.y) / 2);
  return {(screen.x - halfW) / unit, (screen.y - halfH) / unit};
}

// Moves the cursor to the touch and returns its world position. The parent's scale is refreshed
// first, because the world position read back depends on it. Without a cursor the camera converts
// the point, and without camera settings as well the result stays in cursor units.
Vec2 EditorManag::placeCursor(Vec2 screen) {
  const Vec2 units = cursorUnits(screen);
  if (!cursor) return camSettings ? camSettings->screenToWorldPoint(screen) : units;
  updateCursorFrame();
  cursor->setLocalPosition({units.x, units.y, 0.0f});
  return cursor->position().xy();
}

// ---- Taps

platform::SceneObject* EditorManag::tileAt(Vec2 w) const {
  auto* physics = world().system<platform::PhysicsWorld>();
  if (!physics) return nullptr;
  std::vector<platform::Collider*> found;
  physics->overlapPointAll(w, found);
  // Creation order: overlapping tiles always answer with the same (oldest) one.
  for (platform::Collider* c : found) {
    // The collider may sit on a child object, so the tile is looked up through the parents and the
    // tile's own object is returned, not the collider's.
    if (!isGround(c->object())) continue;
    if (Tile* t = c->object().getComponentInParent<Tile>(true)) return &t->object();
  }
  return nullptr;
}

// First half of a tap: stores the tile under the finger and the camera position, which
// selectTileEnd compares with the state at release. A touch on the interface picks nothing; it
// sets sele and schedules deselect half a second later.
void EditorManag::selectTileBegin(Vec2 p) {
  auto* ui = world().system<platform::UiSystem>();
  if (ui && ui->isOverInterface(p)) {
    sele = true;
    invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
    return;
  }
  if (!camSettings || OPTION == s::kToolPlace || OPTION == s::kToolTest) return;
  platform::SceneObject* candidate = tileAt(camSettings->screenToWorldPoint(p));
  if (!candidate) return;
  posSelect = cam ? cam->position().xy() : Vec2{};
  tileSelect = candidate->ref();
  touchtileBegin = true;
}

// Second half of a tap. It toggles the tile if the finger is still over the one stored by
// selectTileBegin and the camera has hardly moved, so panning with a finger that started on a tile
// leaves the selection alone.
void EditorManag::selectTileEnd(Vec2 p) {
  if (!camSettings || OPTION == s::kToolBox) return;
  platform::SceneObject* under = tileAt(camSettings->screenToWorldPoint(p));
  if (!under) return;
  const Vec2 camNow = cam ? cam->position().xy() : Vec2{};
  const Vec2 moved = posSelect - camNow;
  // The limit is a squared distance: a camera shift of (3, 0) gives 9 and is still a tap, (3, 1)
  // gives 10 and is not.
  if (Vec2::dot(moved, moved) >= kPanOnTileLimit) return;
  if (under != tileSelect.get()) return;
  Tile* t = under->getComponent<Tile>();
  if (!t) return;
  play(button_select);
  // finishPlacedTile reads this flag and destroys the tile being placed when it is set.
  touchtileEnd = true;
  // The tile's own selected mark and its entry in selectTiles change together; changing one alone
  // would leave the picture and the list in disagreement.
  if (isSelected(*under)) {
    t->setSelected(false);
    std::erase_if(selectTiles, [&](const auto& o) { return o.get() == under; });
  } else {
    t->setSelected(true);
    selectTiles.push_back(under->ref());
  }
  recomputeCentre();
}

// ---- Touch 0

void EditorManag::handleTouch(const platform::Touch& t) {
  // Only Began and Moved store the position. The other phases work with the last one stored, which
  // is what lets edgePan go on while the finger rests.
  switch (t.phase) {
    case platform::TouchPhase::Began:
      startPos = t.position;
      touchBegan();
      break;
    case platform::TouchPhase::Moved:
      startPos = t.position;
      touchMoved();
      break;
    case platform::TouchPhase::Stationary: touchHeld(); break;
    case platform::TouchPhase::Ended:
      touchEnded();
      CreateTile = false;
      break;
    case platform::TouchPhase::Cancelled: touchCancelled(); break;
  }
}

// Opens the box as a point at the cursor. tileBegin becomes its fixed corner, and the later moves
// change tileEnd alone.
void EditorManag::startBox() {
  if (!SelectZone) return;
  SelectZone->object().setActive(true);
  SelectZone->setLocalScale({0.0f, 0.0f, 0.0f});
  tileBegin = cursor ? cursor->position().xy() : tileBegin;
  SelectZone->setPosition({tileBegin.x, tileBegin.y, 0.0f});
}

void EditorManag::touchBegan() {
  touc = cursorUnits(startPos);
  // This local hides the member function world(), which is why the place branch below calls
  // this->world().
  const Vec2 world = placeCursor(startPos);
  if (OPTION == s::kToolHand || OPTION == s::kToolRotate) {
    // Start and previous position are made equal, so that the first move measures its step from
    // this touch and not from where the last one ended.
    touc2 = touc;
    pastPos = touc2;
    pres = world;
    past = pres;
    pointMedian = {};
    camPoint = camSettings ? camSettings->screenToWorldPoint(startPos) : Vec2{};
    if (!selectTiles.empty()) recomputeCentre();
  } else if (OPTION == s::kToolBox) {
    startBox();
  } else if (OPTION == s::kToolPlace) {
    // A palette index out of range or an empty slot creates nothing. The sign is tested before the
    // cast to an unsigned index.
    if (Type < 0 || static_cast<std::size_t>(Type) >= tiles.size() || !tiles[static_cast<std::size_t>(Type)]) return;
    const bool block = Type < s::kFirstPointTile;
    // A block starts on a grid corner; a point object starts right under the finger and snaps to
    // the grid with the first creationStep.
    tileBegin = block ? snap(world) : world;
    platform::SceneObject* created = this->world().instantiate(*tiles[static_cast<std::size_t>(Type)],
                                                               {tileBegin.x, tileBegin.y, 0.0f}, 0.0f);
    if (block) created->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    tile = created->ref();
    CreateTile = true;
    play(button_place1);
  }
}

// Stretches the object between two opposite corners. The scale keeps the sign of the drag: from
// (0, 0) to (5, -2.5) it is (5, -2.5) around the centre (2.5, -1.25), so code that reads the size
// back must take absolute values.
void EditorManag::placeBlock(platform::SceneObject& block, Vec2 from, Vec2 to) {
  const Vec2 size = to - from;
  const Vec2 centre = (from + to) * 0.5f;
  block.transform().setLocalScale({size.x, size.y, 0.0f});
  block.transform().setPosition({centre.x, centre.y, 0.0f});
}

void EditorManag::touchMoved() {
  touc2 = cursorUnits(startPos);
  pres = placeCursor(startPos);
  const float dt = world().deltaTime();
  switch (OPTION) {
    case s::kToolHand: {
      if (selectTiles.empty()) {
        if (camSettings && cam) {
          Vec2 w = camSettings->screenToWorldPoint(startPos);
          const Vec2 jump = camPoint - w;
          if (Vec2::dot(jump, jump) > kPanJumpLimit) {
            pastPos = touc2;
            pres = cursor ? cursor->position().xy() : pres;
            past = pres;
            pointMedian = {};
            // With the anchor moved to the point now under the finger, the formula below yields
            // the camera's present position, so a jump does not throw the view.
            camPoint = w;
          }
          const Vec3 p = cam->position();
          // Keeps the grabbed world point under the finger: if camPoint.x is 4 and the finger is
          // now over 3, the camera moves by +1 and the finger is over 4 again. camPoint therefore
          // stays fixed during a normal pan.
          const Vec2 moved = p.xy() + camPoint - camSettings->screenToWorldPoint(startPos);
          cam->setPosition({moved.x, moved.y, kCameraDepth});
        }
      } else {
        const Vec2 step = pres - past;
        // A longer step (over about 5.5 units) is dropped, not made up later, because past still
        // advances below.
        if (Vec2::dot(step, step) < kDragStepLimit)
          for (const auto& o : selectTiles)
            if (o) o->transform().translate({step.x, step.y, 0.0f}, platform::Space::World);
      }
      pastPos = cursor ? cursor->localPosition().xy() : touc2;
      past = cursor ? cursor->position().xy() : pres;
      break;
    }
    case s::kToolRotate:
      if (!selectTiles.empty()) {
        recomputeCentre();
        for (const auto& o : selectTiles) {
          if (!o) continue;
          // touc2 and pastPos are in cursor units, so Median's local position is the pivot for the
          // angle, while the turn itself uses pointMedian in world space.
          const Vec2 m = Median ? Median->localPosition().xy() : pointMedian;
          const Vec2 a = touc2 - m;
          const Vec2 b = (pastPos - m) * (dt * kRotateGain);
          // The angle runs from the finger's present direction back to its previous one; the minus
          // turns it into the movement the finger made.
          o->transform().rotateAround(pointMedian, -signedAngle(a, b));
          if (Median) Median->setPosition({pointMedian.x, pointMedian.y, Median->position().z});
        }
      }
      pastPos = cursor ? cursor->localPosition().xy() : touc2;
      break;
    case s::kToolBox:
      tileEnd = cursor ? cursor->position().xy() : pres;
      // A touch that did not open the box when it began opens it on its first move.
      if (SelectZone && !SelectZone->object().activeSelf()) startBox();
      if (SelectZone) placeBlock(SelectZone->object(), tileBegin, tileEnd);
      edgePan(30.0f, 70.0f);
      break;
    case s::kToolPlace:
      creationStep();
      edgePan(20.0f, 80.0f);
      break;
    default: break;
  }
}

// edgePan can move the camera while the finger rests, so the box or the new tile has to be
// stretched again here as well.
void EditorManag::touchHeld() {
  if (OPTION == s::kToolBox) {
    tileEnd = cursor ? cursor->position().xy() : tileEnd;
    if (SelectZone) placeBlock(SelectZone->object(), tileBegin, tileEnd);
    edgePan(20.0f, 80.0f);
  } else if (OPTION == s::kToolPlace) {
    creationStep();
    edgePan(20.0f, 80.0f);
  }
}

// Draws the block from tileBegin to the snapped finger position, or moves a point object there. It
// does nothing unless touchBegan created a tile that still exists.
void EditorManag::creationStep() {
  if (!CreateTile || !tile) return;
  const Vec2 world = cursor ? cursor->position().xy() : pres;
  if (Type < s::kFirstPointTile) {
    tileEnd = snap(world);
    placeBlock(*tile, tileBegin, tileEnd);
    const Vec3 scale = tile->transform().localScale();
    // When the finger is still in the starting row or column, the end is pushed 2 units along the
    // drag before snapping, so a cell shows at once. Both axes are pushed even if one is thin:
    // from (0, 0), a finger at (5, 1) first snaps to (5, 0), then (7, 3) snaps to (7.5, 2.5).
    // Without any drag the block grows to the left and down.
    if (std::fabs(scale.x) < kThinBlock || std::fabs(scale.y) < kThinBlock) {
      Vec2 d = world - tileBegin;
      if (d.length() <= 1e-5f) d = {};
      tileEnd = snap(world + Vec2{d.x > 0.0f ? kThinPush : -kThinPush, d.y > 0.0f ? kThinPush : -kThinPush});
      placeBlock(*tile, tileBegin, tileEnd);
    }
  } else {
    tileEnd = snap(world);
    tile->transform().setPosition({tileEnd.x, tileEnd.y, 0.0f});
  }
}

// The end-of-touch test of the place tool: a tile drawn to nothing (or ended on the tapped tile)
// goes, the others get at least the minimum size.
void EditorManag::finishPlacedTile(bool ended) {
  platform::SceneObject* placed = tile.get();
  if (placed) {
    platform::Transform& t = placed->transform();
    if (ended) {
      const Vec3 p = t.position();
      // placeBlock leaves z at 0; a finished tile gets a random depth between -1 and 1.
      t.setPosition({p.x, p.y, platform::random().range(-1.0f, 1.0f)});
    }
    const Vec3 scale = t.localScale();
    if (scale.x * scale.x + scale.y * scale.y + scale.z * scale.z < kDiscardScaleSquared || touchtileEnd) {
      world().destroy(placed);
    } else {
      if (minSize > std::fabs(scale.x)) t.setLocalScale({minSize, t.localScale().y, 1.0f});
      // The scale is read again because the line above may just have changed the width. Sizes are
      // compared without their sign, but the minimum is set as a positive value.
      if (minSize > std::fabs(t.localScale().y)) t.setLocalScale({t.localScale().x, minSize, 1.0f});
    }
  }
  if (ended) play(button_place2);
}

void EditorManag::touchEnded() {
  if (OPTION == s::kToolBox) {
    catchBox();
  } else if (OPTION == s::kToolPlace) {
    finishPlacedTile(true);
  }
}

// A cancelled creation is finished like an ended one, without its depth and its sound, so that no
// block of scale 0 stays behind a touch the system took away.
void EditorManag::touchCancelled() {
  // CreateTile is checked because tile may still refer to an object from an earlier touch, which a
  // cancelled touch must not alter.
  if (OPTION == s::kToolPlace && CreateTile) finishPlacedTile(false);
  CreateTile = false;
}

// Toggles the tiles inside the box when the touch ends. If it catches none, the selection is
// cleared; otherwise tiles outside the box keep their state.
void EditorManag::catchBox() {
  if (!SelectZone) return;
  auto* physics = world().system<platform::PhysicsWorld>();
  std::vector<platform::Collider*> caught;
  const Vec3 scale = SelectZone->localScale();
  // A box without area (a tap) catches nothing: a tap in the box tool selects no tile.
  const bool hasArea = std::fabs(scale.x) >= kThinBlock && std::fabs(scale.y) >= kThinBlock;
  // The box scale is negative after a drag to the left or down, hence the absolute values. The
  // mask limits the query to layer 10.
  if (physics && hasArea)
    physics->overlapBoxAll(SelectZone->position().xy(), {std::fabs(scale.x), std::fabs(scale.y)}, 0.0f, caught,
                           1u << static_cast<unsigned>(s::kTileLayer));
  // Tiles already handled. A tile with two colliders in the box would otherwise be toggled twice
  // and end up as it was.
  std::vector<platform::SceneObject*> toggled;
  for (platform::Collider* c : caught) {
    if (!isGround(c->object())) continue;
    Tile* t = c->object().getComponentInParent<Tile>(true);
    if (!t) continue;
    platform::SceneObject* o = &t->object();
    if (std::find(toggled.begin(), toggled.end(), o) != toggled.end()) continue;  // one toggle per tile
    toggled.push_back(o);
    if (isSelected(*o)) {
      t->setSelected(false);
      std::erase_if(selectTiles, [&](const auto& r) { return r.get() == o; });
    } else {
      touchtileEnd = true;
      t->setSelected(true);
      selectTiles.push_back(o->ref());
    }
    recomputeCentre();
  }
  if (!toggled.empty()) {
    play(button_select);
  } else {
    play(button_null);
    clearSelection();
  }
  SelectZone->object().setActive(false);
}

// Moves the camera when the finger is near a screen edge, faster the nearer it is. left and right
// are percentages of the width; the vertical margins are fixed at 20 and 80. With left = 30 and
// the finger at 10 percent, the camera moves left at 20 units per second.
void EditorManag::edgePan(float left, float right) {
  if (!cam || !camSettings) return;
  const Vec2 size = camSettings->screenSize();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float px = 100.0f * startPos.x / size.x;
  const float py = 100.0f * startPos.y / size.y;
  const float dt = world().deltaTime();
  Vec2 move;
  if (px < left) move.x -= (left - px) * dt;
  if (px > right) move.x += (px - right) * dt;
  if (py < 20.0f) move.y -= (20.0f - py) * dt;
  if (py > 80.0f) move.y += (py - 80.0f) * dt;
  if (move.x != 0.0f || move.y != 0.0f) cam->translate({move.x, move.y, 0.0f}, platform::Space::World);
}

}  // namespace editor
