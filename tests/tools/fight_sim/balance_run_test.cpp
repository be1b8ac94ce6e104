// Running the balance report's fights in child processes: a child that crashes, fails or hangs
// is reported with its pair and seed and the other fights still run; and one small real report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/physics/physics.hpp"
#include "platform/runtime/world.hpp"
#include "tools/fight_sim/balance_report.hpp"
#include "tools/fight_sim/child_fights.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {
namespace {

// Stands in for a fight: slot 1's weapon wins, except for the fights set up to go wrong.
FightResult scriptedFight(const Options& o) {
  const int a = o.slots[0].weapon, b = o.slots[1].weapon;
  // Slot order matters: 3 in the first slot against 1 crashes, while 1 against 3 runs normally.
  if (a == 3 && b == 1) {  // pair 1-3, even seeds
    std::signal(SIGSEGV, SIG_DFL);  // a sanitizer's own handler would turn it into an abort
    std::raise(SIGSEGV);
  }
  // _exit ends the child at once, without exit handlers or flushing inherited stdio buffers, and
  // this function never returns a result.
  if (a == 2 && b == 3 && o.seed == 1) _exit(3);
  // pause returns only after a signal handler has run, so the caller's time limit has to end this
  // child.
  if (a == 2 && b == 4) pause();              // never ends
  FightResult r;
  r.built = true;
  r.ended = true;
  r.winningTeam = 0;
  r.steps = 100;
  r.nonFiniteBodies = a == 4 && b == 3 ? 1 : 0;
  return r;
}

Options fightWith(int a, int b, int seed) {
  Options o;
  o.slots[0].weapon = a;
  o.slots[1].weapon = b;
  o.seed = static_cast<std::uint64_t>(seed);
  return o;
}

TEST(BalanceRunTest, BodiesWithANonFinitePositionOrVelocityAreCounted) {
  platform::World world;
  world.addSystem(std::make_unique<platform::PhysicsWorld>());
  auto body = [&world](platform::Vec2 at) {
    platform::SceneObject* o = world.createObject("body");
    o->transform().setPosition(at);
    auto* rb = o->addComponent<platform::RigidBody>();
    o->addComponent<platform::CircleCollider>()->setRadius(0.5f);
    return rb;
  };
  platform::RigidBody* still = body({0.0f, 0.0f});
  platform::RigidBody* fast = body({3.0f, 0.0f});
  platform::RigidBody* gone = body({6.0f, 0.0f});
  still->setVelocity({1.0f, 0.0f});
  EXPECT_EQ(nonFiniteBodies(world), 0);
  // One bad component is enough: x stays 0 and only y is NaN.
  fast->setVelocity({0.0f, std::numeric_limits<float>::quiet_NaN()});
  EXPECT_EQ(nonFiniteBodies(world), 1);
  // The NaN body still counts, so an infinite position on a second body brings the total to 2.
  gone->setPosition({std::numeric_limits<float>::infinity(), 0.0f});
  EXPECT_EQ(nonFiniteBodies(world), 2);
}

TEST(BalanceRunTest, ChildrenThatCrashFailOrHangAreToldApartAndTheRestStillRun) {
  // By index: 0, 4 and 5 finish, 1 raises SIGSEGV, 2 exits with code 3 and 3 hangs. The checks
  // below use the same indices, so outcomes must come back in the order of the fights, not in the
  // order the children end.
  const std::vector<Options> fights = {fightWith(1, 2, 1), fightWith(3, 1, 2), fightWith(2, 3, 1),
                                       fightWith(2, 4, 1), fightWith(1, 4, 1), fightWith(4, 1, 2)};
  ChildLimits limits;
  limits.jobs = 2;
  // The hanging fight lasts until this limit, so a larger value lengthens the test.
  limits.secondsPerFight = 1;
  const std::vector<ChildOutcome> out = runInChildren(fights, limits, &scriptedFight);
  ASSERT_EQ(out.size(), fights.size());
  for (std::size_t i : {0u, 4u, 5u}) {
    EXPECT_TRUE(out[i].reported) << i;
    EXPECT_TRUE(out[i].result.ended) << i;
    EXPECT_EQ(out[i].result.steps, 100) << i;
  }
  EXPECT_FALSE(out[1].reported);
  EXPECT_EQ(out[1].signal, SIGSEGV);
  EXPECT_FALSE(out[1].hung);
  EXPECT_FALSE(out[2].reported);
  EXPECT_EQ(out[2].exitCode, 3);
  EXPECT_EQ(out[2].signal, 0);
  EXPECT_FALSE(out[3].reported);
  EXPECT_TRUE(out[3].hung);
}

// Runs the report into a temporary file and returns its text; the exit code comes back through the
// reference. Lines longer than 511 characters are read in pieces and joined again.
std::string reportOf(const Options& o, FightRunner run, int& code) {
  std::FILE* out = std::tmpfile();
  code = runBalance(o, out, nullptr, run);
  // A stream just written to must be repositioned before it is read.
  std::rewind(out);
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
  std::fclose(out);
  return text;
}

Options report(std::vector<int> weapons, int seeds, int steps) {
  Options o;
  o.balance.on = true;
  o.balance.weapons = std::move(weapons);
  o.table.seeds = seeds;
  o.table.maps = {0, 4};
  o.table.jobs = 3;
  o.steps = steps;
  return o;
}

// Three weapons make three pairs, and two seeds make 3 * 2 = 6 fights. The first slot wins, so
// with the sides swapped on seed 2 weapons 1 and 2 win one fight each, and no pair counts as
// stalled.
TEST(BalanceRunTest, ACrashIsListedWithItsPairSeedAndCommandAndTheReportGoesOn) {
  int code = 0;
  const std::string text = reportOf(report({1, 2, 3}, 2, 500), &scriptedFight, code);
  EXPECT_EQ(code, 1);
  // Pair 1-3 crashes on seed 2 (weapon 3 in slot 1), pair 2-3 fails on seed 1.
  EXPECT_NE(text.find("crashed fights: 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1 Sword - 3 Bow, seed 2, map "), std::string::npos) << text;
  EXPECT_NE(text.find("killed by signal 11"), std::string::npos) << text;
  EXPECT_NE(text.find("--seed 2 --map "), std::string::npos) << text;
  // The command names the weapons in slot order, 3,1, though the pair is listed as 1 - 3, so it
  // keeps the swapped sides.
  EXPECT_NE(text.find("--weapons 3,1 --steps 500"), std::string::npos) << text;
  EXPECT_NE(text.find("2 Spear - 3 Bow, seed 1, map "), std::string::npos) << text;
  EXPECT_NE(text.find("exit code 3"), std::string::npos) << text;
  // Every fight was run: 1-2 twice, the other pairs once each with a winner.
  EXPECT_NE(text.find("stalled pairs (no winner in most seeds): 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("6 fights"), std::string::npos) << text;
}

TEST(BalanceRunTest, ARealReportOfFightsTooShortToEndListsThePairAsStalled) {
  int code = 0;
  const std::string text = reportOf(report({1, 2}, 2, 50), &runFight, code);
  // Undecided fights alone leave the exit code at 0, whereas the crashes in the test above make it
  // 1.
  EXPECT_EQ(code, 0) << text;
  EXPECT_NE(text.find("1 pairs, seeds 1 to 2"), std::string::npos) << text;
  EXPECT_NE(text.find("1 Sword - 2 Spear: 2 of 2 undecided"), std::string::npos) << text;
  EXPECT_NE(text.find("crashed fights: 0\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace fight_sim
