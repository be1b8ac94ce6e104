// Switching objects with children on and off, and queueing and running delayed calls, allocate
// nothing once the world's lists have grown: the hooks still reach every child, in order. Nor
// does a log line with a number.
// Its own program, because it counts every allocation of the process.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/new_counter.hpp"

using test_support::new_counter::allocations;
using test_support::new_counter::counting;
using test_support::new_counter::kCounts;

namespace platform {
namespace {

// Notes its switches in a log the test made big enough beforehand.
struct Switchy : Component {
  std::vector<char>* log = nullptr;
  char mark = '?';
  int ticks = 0;
  void onEnabled() override {
    if (log) log->push_back(mark);
  }
  void onDisabled() override {
    if (log) log->push_back(static_cast<char>(mark - 'a' + 'A'));
  }
  void tick() { ++ticks; }
};

TEST(SwitchAllocationTest, SwitchingATreeAndItsDelayedCallsAllocateNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own operator new";
  World world;
  std::vector<char> log;
  log.reserve(4096);
  // root > a > (b, c > d): switching root visits a, b, c, d in that order.
  SceneObject* root = world.createObject("root");
  auto add = [&](const char* name, SceneObject* parent, char mark) {
    SceneObject* o = world.createObject(name, parent);
    auto* s = o->addComponent<Switchy>();
    s->log = &log;
    s->mark = mark;
    return s;
  };
  Switchy* a = add("a", root, 'a');
  add("b", &a->object(), 'b');
  Switchy* c = add("c", &a->object(), 'c');
  add("d", &c->object(), 'd');
  world.step();
  auto round = [&] {
    root->setActive(false);
    root->setActive(true);
    a->invoke("tick", 0.0f, &Switchy::tick);
    c->invoke("tick", 0.02f, &Switchy::tick);
    a->cancelInvoke("nothing");
    world.step();
  };
  for (int i = 0; i < 5; ++i) round();  // the lists grow to what the tree and its calls need
  log.clear();
  const int ticksBefore = a->ticks;
  counting = true;
  for (int i = 0; i < 50; ++i) round();
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(a->ticks - ticksBefore, 50);
  ASSERT_GE(log.size(), 8u);
  EXPECT_EQ(std::string(log.begin(), log.begin() + 8), "ABCDabcd");
}

TEST(LogAllocationTest, ALineWithANumberAllocatesNothing) {
  if (!kCounts) GTEST_SKIP() << "the sanitizers own operator new";
  int lines = 0;
  log::setSink([&lines](log::Level, std::string_view) { ++lines; });
  counting = true;
  log::info("battle axe: ready power ", 2);
  log::warning("spin stun for seconds ", 1.5f);
  counting = false;
  log::setSink(nullptr);
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace platform
