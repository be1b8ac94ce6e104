// Delayed and repeating calls by name on the game clock.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// Queues callbacks under a name with a delay, advances the clock and compares what ran, and in
// which order, with an expected log or count. One group goes through a component's invoke,
// invokeRepeating and cancelInvoke and lets World frames drive the calls; the other drives a bare
// DelayedCalls with add, cancel and runDue, where the test picks the time itself. In both, a call
// belongs to an owner and waits for the first step or runDue that reaches its due time.
struct Caller : Component {
  std::vector<std::string>* log = nullptr;
  void Ping() { log->push_back("ping@" + std::to_string(world().timeMicros() / 1000)); }
};

class DelayedCallsTest : public ::testing::Test {
 protected:
  // Ping writes through log without a null check, so a Caller needs its log set before that call
  // can fire.
  Caller* make() {
    auto* c = world.createObject("o")->addComponent<Caller>();
    c->log = &log;
    return c;
  }
  World world;
  std::vector<std::string> log;
};

TEST_F(DelayedCallsTest, FiresAfterTheStepThatReachesItsDueTimeEvenWhenSwitchedOff) {
  Caller* c = make();
  c->invoke("Ping", 0.05f, &Caller::Ping);
  c->object().setActive(false);
  // The clock reads 40 ms, short of 50. The next step ends at 60, and the log shows that time, not
  // the due one.
  world.runFrames(2, 0.02f);
  EXPECT_TRUE(log.empty());
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"ping@60"}));
}

TEST_F(DelayedCallsTest, SeveralCallsOfOneNameAllFireAndCancelTakesOnlyThatName) {
  Caller* c = make();
  c->invoke("A", 0.02f, [&] { log.push_back("a1"); });
  c->invoke("A", 0.04f, [&] { log.push_back("a2"); });
  c->invoke("B", 0.04f, [&] { log.push_back("b"); });
  c->invoke("C", 0.04f, [&] { log.push_back("c"); });
  EXPECT_TRUE(c->isInvoking("C"));
  c->cancelInvoke("C");
  EXPECT_FALSE(c->isInvoking("C"));
  world.runFrames(3, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b"}));
}

TEST_F(DelayedCallsTest, CallsDueTogetherRunByDueTimeThenRequestOrder) {
  Caller* c = make();
  // One step of 0.02 covers all three. Due times put the first request last, and the tie at 0.01
  // falls back to request order.
  c->invoke("late", 0.015f, [&] { log.push_back("late"); });
  c->invoke("first", 0.01f, [&] { log.push_back("first"); });
  c->invoke("second", 0.01f, [&] { log.push_back("second"); });
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(DelayedCallsTest, RepeatingCallKeepsItsScheduleWithoutDrift) {
  Caller* c = make();
  world.setFixedStep(0.01f);
  int count = 0;
  c->invokeRepeating("Tick", 0.03f, 0.07f, [&] { ++count; });
  // Due at 0.03, 0.10, 0.17, ..., 0.03 + 14 x 0.07 = 1.01: 14 calls by 1.0 s, 15 by 1.01 s.
  world.runFrames(100, 0.01f);
  // The 14th call is due at 0.03 + 13 x 0.07 = 0.94. Each due time must follow from the previous
  // due time, not from when the call ran, or lateness would add up.
  EXPECT_EQ(count, 14);
  world.runFrame(0.01f);
  EXPECT_EQ(count, 15);
}

TEST_F(DelayedCallsTest, RepeatingCallCanCancelItselfAndDestroyedComponentsCallsAreDropped) {
  Caller* c = make();
  int count = 0;
  c->invokeRepeating("Tick", 0.0f, 0.02f, [&] {
    // Cancelling from inside the running call must also stop its next repeat; ten steps would
    // otherwise take the count well past 3.
    if (++count == 3) c->cancelInvoke("Tick");
  });
  Caller* doomed = make();
  doomed->invoke("Never", 0.02f, [&] { log.push_back("never"); });
  world.destroy(&doomed->object());
  world.runFrames(10, 0.02f);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(log.empty());
}

TEST_F(DelayedCallsTest, ZeroDelayCallRequestedInsideACallWaitsForTheNextStep) {
  Caller* c = make();
  // A named std::function, since a lambda cannot refer to itself; it is captured by reference and
  // must outlive the frames below.
  std::function<void()> again = [&] {
    log.push_back("again");
    c->invoke("again", 0.0f, again);
  };
  c->invoke("again", 0.0f, again);
  world.runFrame(0.02f);
  // Were the new call eligible in the step that requested it, this frame would never end.
  EXPECT_EQ(log.size(), 1u);
  world.runFrame(0.02f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelayedCallsTest, TimeScaleZeroStopsCalls) {
  Caller* c = make();
  c->invoke("x", 0.02f, [&] { log.push_back("x"); });
  world.setTimeScale(0.0f);
  world.runFrames(10, 0.02f);
  EXPECT_TRUE(log.empty());
  world.setTimeScale(1.0f);
  world.runFrame(0.02f);
  EXPECT_EQ(log.size(), 1u);
}

// The queue on its own, with many owners: each owner's calls are found among all the others,
// reused slots carry nothing over, and calls run by due time then request order.
TEST(DelayedCallsQueueTest, ManyOwnersKeepTheirOwnCallsThroughReuse) {
  DelayedCalls calls;
  auto alive = std::make_shared<LifeToken>();
  // Only the addresses matter, as owner keys; the ints are never read.
  std::array<int, 300> owners{};
  std::vector<std::pair<int64_t, int>> fired;  // (due, owner) in firing order
  for (int round = 0; round < 2; ++round) {
    fired.clear();
    for (int i = 0; i < 300; ++i) {
      // Gives dues 0..10 out of order, each shared by many owners, so both sorting and ties are
      // exercised.
      const int64_t due = (i * 7) % 11;
      // The two numbers after the name are due time and repeat period; 0 means the call runs once.
      calls.add(&owners[i], alive, "a", due, 0, [&fired, due, i] { fired.push_back({due, i}); });
      calls.add(&owners[i], alive, "b", due, 0, [&fired, due, i] { fired.push_back({due, i}); });
    }
    calls.add(&owners[5], alive, "a", 3, 0, [&fired] { fired.push_back({3, 5}); });  // a second "a"
    calls.cancel(&owners[5], "a");
    calls.cancelAll(&owners[9]);
    EXPECT_FALSE(calls.pending(&owners[5], "a"));
    EXPECT_TRUE(calls.pending(&owners[5], "b"));
    EXPECT_FALSE(calls.pending(&owners[9], "b"));
    EXPECT_TRUE(calls.pending(&owners[299], "a"));
    EXPECT_FALSE(calls.pending(&owners[299], "c"));
    calls.runDue(100);
    // 600 added in the loop plus 1, less both "a" calls of owner 5 and both calls of owner 9: 601
    // - 4 = 597.
    ASSERT_EQ(fired.size(), 597u);
    for (size_t k = 1; k < fired.size(); ++k) {
      ASSERT_LE(fired[k - 1].first, fired[k].first);
      if (fired[k - 1].first == fired[k].first) {
        // Calls were added by rising owner index, so among equal dues that index stands for
        // request order.
        ASSERT_LE(fired[k - 1].second, fired[k].second);
      }
    }
    EXPECT_FALSE(calls.pending(&owners[299], "a"));
    EXPECT_EQ(calls.size(), 0u);
  }
}

TEST(DelayedCallsQueueTest, AnOwnerAtAReusedAddressStartsWithNoCalls) {
  DelayedCalls calls;
  auto gone = std::make_shared<LifeToken>();
  auto next = std::make_shared<LifeToken>();
  int owner = 0;  // one address for a destroyed owner and the one made in its place
  std::vector<std::string> log;
  calls.add(&owner, gone, "Expire", 50, 0, [&] { log.push_back("old"); });
  // The old token is never switched off here, so this call alone has to drop the old owner's entry
  // before the address is used again.
  calls.cancelAll(&owner);
  calls.add(&owner, next, "Expire", 60, 0, [&] { log.push_back("new"); });
  EXPECT_TRUE(calls.pending(&owner, "Expire"));
  calls.runDue(55);  // the old call comes due, cancelled, while the new owner's waits
  EXPECT_TRUE(calls.pending(&owner, "Expire"));
  calls.cancel(&owner, "Expire");
  EXPECT_FALSE(calls.pending(&owner, "Expire"));
  calls.runDue(100);
  EXPECT_TRUE(log.empty());
}

TEST(DelayedCallsQueueTest, AFiringCallIsNoLongerPendingUnlessItRepeats) {
  DelayedCalls calls;
  auto alive = std::make_shared<LifeToken>();
  int owner = 0;
  std::array<int, 40> big{};  // too large to be kept inside the call
  big[39] = 7;
  std::vector<bool> seen;
  calls.add(&owner, alive, "once", 10, 0, [&] { seen.push_back(calls.pending(&owner, "once")); });
  // Still pending while it runs, as the repeat at 20 lies ahead. big is captured by copy, so
  // big[39] shows that a large capture arrives intact.
  calls.add(&owner, alive, "tick", 10, 10, [&calls, &owner, &seen, big] {
    seen.push_back(calls.pending(&owner, "tick") && big[39] == 7);
  });
  calls.runDue(10);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  alive->alive = false;  // the owner is gone: its repeating call is dropped unfired
  // The repeat is due at 10 + 10 = 20, so only the token keeps it from adding a third entry.
  calls.runDue(20);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace platform
