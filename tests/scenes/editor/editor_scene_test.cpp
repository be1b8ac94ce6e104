// The editor scene driven by scripted touches: the grid, drawing and placing tiles, taps that
// select by tool mode, zoom, and test play.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fighter/player_direction.hpp"
#include "core/store/game_manager.hpp"
#include "platform/input/joystick.hpp"
#include "editor/editor_settings.hpp"
#include "editor/tile.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "tests/scenes/editor/editor_fixture.hpp"

namespace {

using editor_test::EditorScene;
using platform::Vec2;
namespace es = editor_settings;

TEST(EditorGrid, RoundsToAWholeNumberFirstThenToTheGrid) {
  struct Case {
    float v, snapped;
  };
  // 3.6 -> 4 -> 1.6 -> 2 -> 5 (not 2.5); halves go to the even neighbour at both roundings.
  for (const Case c : {Case{3.6f, 5.0f}, {1.26f, 0.0f}, {2.5f, 2.5f}, {-3.6f, -5.0f}, {6.2f, 5.0f}, {7.0f, 7.5f},
                       {0.0f, 0.0f}, {-1.26f, 0.0f}})
    EXPECT_FLOAT_EQ(editor::EditorManag::snap(c.v), c.snapped) << c.v;
}

TEST(EditorPlaceTool, DrawsABlockOnTheGridAndNeverThinnerThanOneStep) {
  EditorScene s;
  s.e->ChooseTile(0);
  // From (0, 0) to (7, 0.2): the end snaps to (7.5, 0), too thin in y, so it is pushed to
  // (9, 2.2) and snapped to (10, 2.5).
  s.drag({0.0f, 0.0f}, {7.0f, 0.2f});
  const auto tiles = s.tiles();
  ASSERT_EQ(tiles.size(), 1u);
  const platform::Transform& t = tiles[0]->transform();
  EXPECT_NEAR(t.localScale().x, 10.0f, 1e-4f);
  EXPECT_NEAR(t.localScale().y, 2.5f, 1e-4f);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(t.position().y, 1.25f, 1e-4f);
  EXPECT_GE(t.position().z, -1.0f);  // a random depth from -1 to 1 at the end of the touch
  EXPECT_LE(t.position().z, 1.0f);
  EXPECT_FALSE(s.e->CreateTile);
  EXPECT_EQ(s.e->lastSound, "button_place2");

  // A block drawn from right to left is mirrored, with the minimum size kept as a positive size.
  s.drag({10.0f, 10.0f}, {6.0f, 7.0f});
  ASSERT_EQ(s.tiles().size(), 2u);
  platform::Transform& mirrored = s.tiles()[1]->transform();
  EXPECT_NEAR(mirrored.localScale().x, -5.0f, 1e-4f);
  EXPECT_NEAR(mirrored.localScale().y, -2.5f, 1e-4f);

  // A tap with a block template leaves nothing.
  s.tap({-10.0f, 5.0f});
  EXPECT_EQ(s.tiles().size(), 2u);
}

TEST(EditorPlaceTool, PlacesPointObjectsWholeWhereTheTouchBegan) {
  EditorScene s;
  s.e->ChooseTile(11);
  s.tap({1.3f, 3.1f});  // tapped: stays off the grid, with its template's scale
  ASSERT_EQ(s.tiles().size(), 1u);
  EXPECT_NEAR(s.tiles()[0]->transform().position().x, 1.3f, 1e-3f);
  EXPECT_NEAR(s.tiles()[0]->transform().position().y, 3.1f, 1e-3f);
  EXPECT_FLOAT_EQ(s.tiles()[0]->transform().localScale().x, 2.5f);  // the template's
  s.drag({-5.0f, 5.0f}, {-8.9f, 6.1f});  // dragged: moves in grid steps
  ASSERT_EQ(s.tiles().size(), 2u);
  EXPECT_NEAR(s.tiles()[1]->transform().position().x, -10.0f, 1e-3f);
  EXPECT_NEAR(s.tiles()[1]->transform().position().y, 5.0f, 1e-3f);
}

TEST(EditorSelection, TapsToggleTilesInTheToolsThatSelect) {
  struct Case {
    int mode;
    bool selects;
  };
  for (const Case c : {Case{es::kToolHand, true}, {es::kToolRotate, true}, {es::kToolDelete, true},
                       {es::kToolNeutral, true}, {es::kToolBox, false}, {es::kToolPlace, false}}) {
    SCOPED_TRACE(c.mode);
    EditorScene s;
    editor::Tile* tile = s.place(0, {10.0f, 0.0f});
    s.e->OPTION = c.mode;
    s.tap({10.0f, 0.0f});
    EXPECT_EQ(tile->selected(), c.selects);
    EXPECT_EQ(s.e->selectTiles.size(), c.selects ? 1u : 0u);
    if (!c.selects) continue;
    EXPECT_NEAR(s.e->pointMedian.x, 10.0f, 1e-4f);
    EXPECT_EQ(tile->highlight()->color, (platform::Color{1.0f, 1.0f, 0.0f, 0.5f}));
    s.tap({10.0f, 0.0f});
    EXPECT_FALSE(tile->selected());
    EXPECT_TRUE(s.e->selectTiles.empty());
  }
}

TEST(EditorSelection, OverlappingTilesAnswerATapWithTheSameTileEveryTime) {
  EditorScene s;
  editor::Tile* first = s.place(0, {10.0f, 0.0f});
  editor::Tile* second = s.place(6, {11.0f, 0.5f});
  for (int i = 0; i < 4; ++i) {
    s.tap({10.5f, 0.2f});
    EXPECT_EQ(first->selected(), i % 2 == 0) << i;
    EXPECT_FALSE(second->selected()) << i;
  }
}

// The test fighter's body lies over this tile and was made before it: a tap still finds the tile.
TEST(EditorSelection, ATileUnderTheTestFighterIsTappedThroughIt) {
  EditorScene s;
  const Vec2 torso = s.e->bodyPart[0]->position();
  editor::Tile* tile = s.place(0, torso);
  s.tap(torso);
  EXPECT_TRUE(tile->selected());
  s.tap(torso);
  EXPECT_FALSE(tile->selected());
}

TEST(EditorSelection, ATouchThatEndsOnAnotherTileTogglesNeither) {
  EditorScene s;
  editor::Tile* from = s.place(0, {-10.0f, 0.0f});
  editor::Tile* to = s.place(0, {10.0f, 0.0f});
  s.e->OPTION = es::kToolRotate;  // nothing selected: the finger moves nothing
  s.drag({-10.0f, 0.0f}, {10.0f, 0.0f});
  EXPECT_FALSE(from->selected());
  EXPECT_FALSE(to->selected());
}

TEST(EditorSelection, PanningWhileTheFingerIsOnATileIsNoTap) {
  EditorScene s;
  editor::Tile* tile = s.place(0, {10.0f, 0.0f});
  s.drag({10.0f, 0.0f}, {6.0f, 0.0f});  // the view follows the finger by 4 units
  EXPECT_NEAR(s.e->cam->position().x, 3.87f + 4.0f, 0.05f);
  EXPECT_FALSE(tile->selected());
}

TEST(EditorSelection, TheDeleteToolRemovesTheWholeSelectionWhenChosen) {
  EditorScene s;
  for (float x : {-10.0f, 0.0f, 10.0f}) s.place(0, {x, -5.0f});
  s.e->SetObject(es::kToolDelete);
  EXPECT_EQ(s.tiles().size(), 3u);  // an empty selection: only the mode changes
  for (float x : {-10.0f, 0.0f, 10.0f}) s.tap({x, -5.0f});
  EXPECT_EQ(s.e->selectTiles.size(), 3u);
  EXPECT_EQ(s.tiles().size(), 3u);  // taps select; they do not delete
  s.e->SetObject(es::kToolDelete);
  EXPECT_TRUE(s.tiles().empty());
  EXPECT_TRUE(s.e->selectTiles.empty());
}

TEST(EditorSelection, TheBoxCatchesTilesAndAnEmptyBoxClearsTheSelection) {
  EditorScene s;
  editor::Tile* a = s.place(0, {-10.0f, 0.0f});
  editor::Tile* b = s.place(11, {-5.0f, 0.0f});
  editor::Tile* outside = s.place(0, {15.0f, 0.0f});
  s.e->OPTION = es::kToolBox;
  s.drag({-14.0f, -3.0f}, {-2.0f, 3.0f});
  EXPECT_TRUE(a->selected());
  EXPECT_TRUE(b->selected());
  EXPECT_FALSE(outside->selected());
  EXPECT_EQ(s.e->lastSound, "button_select");
  EXPECT_FALSE(s.e->SelectZone->object().activeSelf());
  s.drag({0.0f, 8.0f}, {6.0f, 12.0f});
  EXPECT_EQ(s.e->lastSound, "button_null");
  EXPECT_TRUE(s.e->selectTiles.empty());
  EXPECT_FALSE(a->selected());
}

TEST(EditorSelection, TheHandToolDragsTheSelection) {
  EditorScene s;
  editor::Tile* tile = s.place(0, {10.0f, 0.0f});
  s.tap({10.0f, 0.0f});
  ASSERT_TRUE(tile->selected());
  s.drag({0.0f, 0.0f}, {0.0f, 5.0f}, 10);
  EXPECT_NEAR(tile->transform().position().y, 5.0f, 0.05f);
  EXPECT_NEAR(s.e->cam->position().x, 3.87f, 1e-4f);  // the view stays
}

// A finger a quarter of the way in from the left pans the selection box (margin 30%) but not a
// block being drawn (margin 20%); nearer the edge both pan.
TEST(EditorEdgePan, TheBoxPansFurtherFromTheEdgeThanABlock) {
  struct Case {
    int tool;
    float screenX;
    bool pans;
  };
  for (const Case c : {Case{es::kToolBox, 320.0f, true}, {es::kToolPlace, 320.0f, false},
                       {es::kToolPlace, 128.0f, true}, {es::kToolBox, 128.0f, true}}) {
    SCOPED_TRACE(c.tool * 1000 + static_cast<int>(c.screenX));
    EditorScene s;
    if (c.tool == es::kToolPlace)
      s.e->ChooseTile(0);
    else
      s.e->OPTION = c.tool;
    const float before = s.e->cam->position().x;
    s.h->steps(s.h->input().script().drag(0, {c.screenX + 40.0f, 360.0f}, {c.screenX, 360.0f}, 10));
    const float moved = s.e->cam->position().x - before;
    if (c.pans)
      EXPECT_LT(moved, -0.01f);
    else
      EXPECT_FLOAT_EQ(moved, 0.0f);
  }
}

TEST(EditorZoom, ClampsTheViewBetween10And40AndChoosesTheHand) {
  struct Case {
    float from;
    int step;
    float to;
  };
  EditorScene s;
  for (const Case c : {Case{38.0f, 5, 40.0f}, {12.0f, -5, 10.0f}, {20.0f, 5, 25.0f}}) {
    s.e->camSettings->orthographicSize = c.from;
    s.e->OPTION = es::kToolPlace;
    s.e->zoom(c.step);
    EXPECT_FLOAT_EQ(s.e->camSettings->orthographicSize, c.to) << c.from;
    EXPECT_EQ(s.e->OPTION, es::kToolHand);
    EXPECT_EQ(s.e->lastSound, "button_zoom");
  }
}

TEST(EditorInterface, ATouchOnAButtonPlacesNothingAndSuspendsEditing) {
  EditorScene s;
  s.e->ChooseTile(0);
  s.h->input().script().drag(0, {55.0f, 680.0f}, {300.0f, 400.0f}, 4);  // begins on the menu button
  s.h->steps(6);
  EXPECT_TRUE(s.tiles().empty());
  EXPECT_TRUE(s.e->sele);
  s.h->steps(30);
  EXPECT_FALSE(s.e->sele);
}

// ---- Test play

TEST(EditorTestPlay, ReleasesTheFighterPartByPartAndStopRestoresEveryTile) {
  EditorScene s;
  editor::Tile* loose = s.place(editor::kLooseTile, {0.0f, 10.0f});
  editor::Tile* ground = s.place(0, {0.0f, -2.5f}, {40.0f, 2.5f});
  loose->transform().setRotation(-30.0f);
  const std::size_t parts = s.e->bodyPart.size();
  ASSERT_EQ(parts, 11u);

  s.e->testing();
  EXPECT_TRUE(s.e->test);
  EXPECT_EQ(s.e->OPTION, es::kToolTest);
  EXPECT_FALSE(s.e->sele);
  EXPECT_EQ(loose->rb->bodyType(), platform::BodyType::Dynamic);
  EXPECT_NEAR(loose->tileData->rotation, 330.0f, 1e-3f);  // stored as 0 to 360
  for (int frame = 1; frame <= 11; ++frame) {
    s.h->steps(1);
    int released = 0;
    for (platform::RigidBody* part : s.e->bodyPart) {
      if (part->bodyType() == platform::BodyType::Dynamic) ++released;
      EXPECT_LT(part->velocity().length(), 1e-3f) << frame;  // held at rest meanwhile
    }
    EXPECT_EQ(released, frame);
    // The heavy drag goes one frame before the last part is let go.
    EXPECT_FLOAT_EQ(s.e->bodyPart[0]->linearDrag(), frame >= 10 ? 0.0f : 1000.0f) << frame;
    EXPECT_EQ(s.e->bodyPart[static_cast<std::size_t>(11 - frame)]->bodyType(), platform::BodyType::Dynamic);
  }
  EXPECT_FLOAT_EQ(s.e->bodyPart[0]->linearDrag(), 0.0f);
  s.h->steps(120);
  EXPECT_LT(loose->transform().position().y, 5.0f);  // the loose block fell onto the ground

  s.e->testing();
  EXPECT_FALSE(s.e->test);
  EXPECT_NEAR(loose->transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(loose->transform().position().y, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(loose->transform().position().z, 1.0f);
  EXPECT_NEAR(std::fmod(loose->transform().rotation() + 360.0f, 360.0f), 330.0f, 1e-3f);
  EXPECT_FLOAT_EQ(ground->transform().position().z, 1.0f);
  EXPECT_EQ(loose->rb->bodyType(), platform::BodyType::Static);
  EXPECT_NEAR(s.e->cam->position().x, 3.87f, 1e-4f);
  EXPECT_NEAR(s.e->cam->position().y, 4.31f, 1e-4f);
  for (std::size_t i = 0; i < parts; ++i) {
    EXPECT_EQ(s.e->bodyPart[i]->bodyType(), platform::BodyType::Kinematic);
    EXPECT_NEAR((s.e->bodyPart[i]->position() - s.e->originPose[i]).length(), 0.0f, 1e-3f);
    EXPECT_NEAR(s.e->bodyPart[i]->rotation(), s.e->originRotation[i], 1e-3f);
  }
  // The controls are back, but for the first-time hint.
  for (std::size_t i = 0; i < s.e->RemoveTest.size(); ++i) EXPECT_EQ(s.e->RemoveTest[i]->activeSelf(), i != 8) << i;
  EXPECT_EQ(s.e->OPTION, es::kToolTest);  // no tool acts until one is chosen
}

// What a player does first after drawing a floor: press play and walk with the keys.
TEST(EditorTestPlay, TheReleasedFighterWalksWithTheKeys) {
  EditorScene s;
  s.e->ChooseTile(0);
  s.drag({-40.0f, -12.0f}, {40.0f, -8.0f});  // a floor under the start pose
  s.e->SetObject(0);
  auto* hub = s.world().findObjectOfType<core::PlayerDirection>();
  ASSERT_NE(hub, nullptr);
  s.e->testing();
  s.h->steps(60);  // released and standing on the floor
  const float startX = hub->AvanceCorps->position().x;
  s.h->input().script().keyDown("Right");
  s.h->steps(150);
  EXPECT_EQ(hub->direction, (Vec2{1.0f, 0.0f}));
  EXPECT_GT(hub->AvanceCorps->position().x - startX, 3.0f);
}

// Either hand's keys steer the test fighter, with or without the single-stick-on-the-left option,
// and only the stick it reads is on screen.
TEST(EditorTestPlay, OnlyTheSteeringStickShowsAndBothKeySetsDriveIt) {
  struct Case {
    bool leftUser;
    const char* key;
  };
  for (const Case c : {Case{false, "D"}, {false, "Right"}, {true, "D"}, {true, "Right"}}) {
    EditorScene s;
    auto* store = s.world().findObjectOfType<core::GameManager>();
    ASSERT_NE(store, nullptr);
    store->LeftUser = c.leftUser;
    auto* hub = s.world().findObjectOfType<core::PlayerDirection>();
    s.e->testing();
    s.h->steps(20);
    int shown = 0;
    for (platform::Joystick* stick : s.world().findObjectsOfType<platform::Joystick>(true))
      if (stick->object().activeInHierarchy()) {
        ++shown;
        EXPECT_EQ(stick->side(), c.leftUser ? platform::StickSide::Left : platform::StickSide::Right) << c.leftUser;
      }
    EXPECT_EQ(shown, 1) << c.leftUser;
    s.h->input().script().keyDown(c.key);
    s.h->steps(2);
    EXPECT_EQ(hub->direction, (Vec2{1.0f, 0.0f})) << c.leftUser << " " << c.key;
  }
}

TEST(EditorTestPlay, TheCameraClosesInOnTheFighterAndKeepsItsSize) {
  EditorScene s;
  s.e->camSettings->orthographicSize = 30.0f;
  s.e->testing();
  s.h->steps(1);
  EXPECT_NEAR(s.e->camSettings->orthographicSize, 29.395f, 1e-3f);
  s.h->steps(200);
  EXPECT_LE(s.e->camSettings->orthographicSize, 20.0f);
  EXPECT_GT(s.e->camSettings->orthographicSize, 19.5f);
  s.e->testing();
  s.e->zoom(10);
  s.e->testing();
  s.h->steps(1);
  EXPECT_LE(s.e->camSettings->orthographicSize, 20.0f);  // the first test's size, whatever the zoom says
}

TEST(EditorScene, LeavesForTheMenuOrTheFightWhileThereIsNoMenu) {
  EditorScene s;
  s.e->quit();
  s.h->steps(1);
  const int expected = s.world().hasScene(0) ? 0 : 1;
  EXPECT_EQ(s.world().sceneNumber(), expected);
}

}  // namespace
