// Human input: the stick choice of a fight, the stick each frame reads, the steering it writes
// from a scripted stick, the team colours, and the dead fighter who loses the stick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fighter/hum_cont.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/log.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

using platform::StickSide;
using platform::Vec2;

constexpr StickSide L = StickSide::Left;
constexpr StickSide R = StickSide::Right;

// The second value of the choice follows the fighter alone: 0 for the first, 1 for the second,
// whatever the stick. The stick follows leftUser only when exactly one human plays; with any other
// count in the table the first fighter gets the left and the second the right.
TEST(HumContChoiceTest, InitPicksTheStickAndTheColourSlotByTheTable) {
  struct Case {
    bool second;
    int humans;
    bool leftUser;
    int mode;
    StickChoice expected;
  };
  // The count of 3 shows that the second fighter's fixed right stick is not tied to exactly two
  // humans, and the count of 0 that leftUser is not asked when nobody is human.
  const Case cases[] = {
      {false, 1, true, 1, {L, 0}},  {false, 1, false, 1, {R, 0}}, {false, 2, false, 1, {L, 0}},
      {false, 0, true, 1, {L, 0}},  {true, 1, true, 1, {L, 1}},   {true, 1, false, 1, {R, 1}},
      {true, 2, true, 1, {R, 1}},   {true, 3, false, 1, {R, 1}},
      // In the editor test LeftUser does not count for the choice.
      {false, 1, true, -1, {R, 0}}, {true, 1, true, -1, {R, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(humCont::chooseStick(c.second, c.humans, c.leftUser, c.mode), c.expected)
        << "second " << c.second << " humans " << c.humans << " leftUser " << c.leftUser << " mode " << c.mode;
}

// This rule takes no mode, so it can name another stick than the choice made at the start: one
// human with leftUser in mode -1 is given the right stick but reads the left.
TEST(HumContChoiceTest, EachFrameReadsTheStickOfItsPlayer) {
  struct Case {
    bool second;
    int humans;
    bool leftUser;
    StickSide expected;
  };
  // With no human both fighters read the left stick, unlike the choice at the start, where the
  // second fighter falls to the right one.
  const Case cases[] = {
      {true, 2, false, R},  {true, 2, true, R},  {false, 2, true, L}, {false, 1, false, R},
      {false, 1, true, L},  {true, 1, false, R}, {true, 1, true, L},  {false, 0, false, L},
      {true, 0, false, L},
  };
  for (const Case& c : cases)
    EXPECT_EQ(humCont::frameStick(c.second, c.humans, c.leftUser), c.expected)
        << "second " << c.second << " humans " << c.humans << " leftUser " << c.leftUser;
}

// A fight corner: the list of living fighters, the two sticks (switched off, as the fight screen
// starts) and human fighters with their input.
class HumanFight : public ::testing::Test {
 protected:
  // Mode 1 makes LeftUser count for the choice. TeamPl is indexed by colour slot, so its first two
  // entries, 2 and 3, decide the colours the tests expect.
  void SetUp() override {
    platform::log::setQuiet(true);
    arena.gameManager->Mode = 1;
    arena.gameManager->TeamPl = {2, 3, 0, 1};
    platform::World& w = world();
    manager = w.createObject("StickmanManag")->addComponent<StickmanManag>();
    left = makeStick("JoystickLeft", platform::JoystickDefinition::left());
    right = makeStick("JoystickRight", platform::JoystickDefinition::right());
  }
  // The quiet setting belongs to the log and not to the fixture, so it has to be put back for the
  // tests that follow.
  void TearDown() override { platform::log::setQuiet(false); }

  platform::World& world() { return arena.harness.world(); }
  platform::Input& input() { return arena.harness.input(); }

  // The stick is switched off only after its component is in place. A test that sees it active
  // therefore knows that something turned it on since.
  platform::Joystick* makeStick(const char* name, platform::JoystickDefinition def) {
    platform::SceneObject* o = world().createObject(name);
    auto* stick = o->addComponent<platform::Joystick>(def);
    o->setActive(false);
    return stick;
  }

  // The flag and the colours are filled in before the caller runs any step. Mode and LeftUser must
  // likewise be set before the first steps, as the stick is chosen there.
  humCont* addHuman(float x, int team, bool second) {
    PlayerDirection* hub = arena.spawnFighter(x, team, 0);
    auto* input = hub->object().addComponent<humCont>();
    input->PlayerOneOrTwo = second;
    // Eight entries are two for each of four teams: the base at 2 x team, the knob right after it.
    // Only red differs, 0.4 for entry 4 and 0.5 for entry 5, so a wrong index fails the
    // comparison.
    for (int i = 0; i < 8; ++i) input->teamColor.push_back({0.1f * static_cast<float>(i), 0.5f, 0.5f, 1.0f});
    return input;
  }

  FighterArena arena;
  StickmanManag* manager = nullptr;
  platform::Joystick* left = nullptr;
  platform::Joystick* right = nullptr;
};

TEST_F(HumanFight, TwoHumansTakeTheLeftAndRightSticksInTheirTeamsColours) {
  humCont* first = addHuman(-5.0f, 2, false);
  humCont* second = addHuman(5.0f, 3, true);
  arena.harness.steps(3);
  EXPECT_EQ(first->numHumanJoueur, 2);
  EXPECT_EQ(first->JoystickInput.get(), &left->object());
  EXPECT_EQ(second->JoystickInput.get(), &right->object());
  EXPECT_TRUE(left->object().activeSelf());
  EXPECT_TRUE(right->object().activeSelf());
  // Slot 0 is team 2 (entries 4 and 5), slot 1 team 3 (entries 6 and 7).
  EXPECT_EQ(left->definition().baseColor, first->teamColor[4]);
  EXPECT_EQ(left->definition().knobColor, first->teamColor[5]);
  EXPECT_EQ(right->definition().baseColor, first->teamColor[6]);
  EXPECT_EQ(right->definition().knobColor, first->teamColor[7]);
}

// The computer fighter does not add to the human count, which stays 1, so LeftUser decides even
// for the second fighter; it is not set here, and the right stick follows.
TEST_F(HumanFight, OneHumanOnTheSecondFighterTakesTheRightStickInTheSecondSlotsColours) {
  humCont* human = addHuman(0.0f, 3, true);
  arena.spawnFighter(8.0f, 0, 1);  // a computer fighter
  arena.harness.steps(3);
  EXPECT_EQ(human->numHumanJoueur, 1);
  EXPECT_EQ(human->JoystickInput.get(), &right->object());
  EXPECT_EQ(right->definition().baseColor, human->teamColor[6]);
  EXPECT_FALSE(left->object().activeSelf());
}

TEST_F(HumanFight, InTheEditorTestTheStickStaysOffAndLeftUserStillSteersWithTheLeft) {
  arena.gameManager->Mode = -1;
  arena.gameManager->LeftUser = true;
  humCont* human = addHuman(0.0f, 0, false);
  arena.harness.steps(3);
  // One human and LeftUser: the choice ignores LeftUser in mode -1 and gives the right stick,
  // while the frame rule still reads the left.
  EXPECT_EQ(human->numHumanJoueur, 1);
  EXPECT_EQ(human->JoystickInput.get(), &right->object());
  EXPECT_FALSE(right->object().activeSelf());
  // The left stick drives the fighter all the same.
  left->object().setActive(true);
  input().script().keyDown("D");
  arena.harness.steps(1);
  EXPECT_EQ(human->playDir->direction, (Vec2{1.0f, 0.0f}));
}

TEST_F(HumanFight, TheStickBecomesDirectionStrengthAimAndTouch) {
  arena.gameManager->LeftUser = true;
  humCont* human = addHuman(0.0f, 2, false);
  arena.harness.steps(3);
  ASSERT_TRUE(left->object().activeSelf());
  PlayerDirection& hub = *human->playDir;

  input().script().keyDown("D");
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, (Vec2{1.0f, 0.0f}));
  EXPECT_EQ(hub.directionJoy, (Vec2{1.0f, 0.0f}));
  EXPECT_EQ(hub.dirPower, (Vec2{1.0f, 0.0f}));
  EXPECT_TRUE(hub.JoystickTouch);

  // D is still held from the step before, so the two keys make a diagonal: (1, 1) cut to length 1
  // is 0.7071 on each axis.
  input().script().keyDown("W");
  arena.harness.steps(1);
  EXPECT_NEAR(hub.direction.x, 0.7071f, 1e-4f);
  EXPECT_NEAR(hub.direction.y, 0.7071f, 1e-4f);
  EXPECT_NEAR(hub.directionJoy.length(), 1.0f, 1e-4f);
  const Vec2 aim = hub.dirPower;

  // Both keys go up before the next step. A step between them would read one key alone and replace
  // the diagonal aim saved above.
  input().script().keyUp("D");
  input().script().keyUp("W");
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, Vec2{});
  EXPECT_EQ(hub.directionJoy, Vec2{});
  EXPECT_FALSE(hub.JoystickTouch);
  EXPECT_EQ(hub.dirPower, aim) << "the last aim survives the release";

  // A deviation steers a released stick but is no aim.
  hub.Devx = 0.5f;
  // The deviation of 0.5 comes out as a full 1.0 in the direction, so its size does not weaken the
  // steering.
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, (Vec2{1.0f, 0.0f}));
  EXPECT_EQ(hub.dirPower, aim);
  // Without this reset the deviation would go on steering, and the zero direction expected below
  // would not hold.
  hub.Devx = 0.0f;

  // A finger resting on the centre: no direction, but touching (a weapon does not fire).
  input().script().press(1, {200.0f, 200.0f});
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, Vec2{});
  EXPECT_TRUE(hub.JoystickTouch);
}

// D stays down through the whole test, so a direction that drops to zero comes from the death and
// not from a released key.
TEST_F(HumanFight, ADeadFighterLosesTheStickOutsideSurvivalButNotAtExactlyZero) {
  arena.gameManager->LeftUser = true;
  humCont* human = addHuman(0.0f, 2, false);
  arena.harness.steps(3);
  PlayerDirection& hub = *human->playDir;
  input().script().keyDown("D");
  arena.harness.steps(1);

  // Zero health still steers: the stick is lost only below zero, as the -0.1 further down shows.
  human->CharData->Hp = 0.0f;
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, (Vec2{1.0f, 0.0f}));
  EXPECT_TRUE(left->object().activeSelf());

  arena.gameManager->Survival = true;
  human->CharData->Hp = -0.1f;
  arena.harness.steps(1);
  EXPECT_EQ(hub.direction, (Vec2{1.0f, 0.0f}));

  // Health is still -0.1 from the step before; ending Survival is the only change, and one step is
  // enough to switch the stick off and clear the direction.
  arena.gameManager->Survival = false;
  arena.harness.steps(1);
  EXPECT_FALSE(left->object().activeSelf());
  EXPECT_EQ(hub.direction, Vec2{});
  EXPECT_EQ(hub.directionJoy, Vec2{});
  // The last aim outlives the loss of the stick, just as it outlives a release.
  EXPECT_EQ(hub.dirPower, (Vec2{1.0f, 0.0f}));
}

}  // namespace
}  // namespace core::testing
