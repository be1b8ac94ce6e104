// The HTTP client against a server the test starts on loopback: answers, limits, refusals,
// hand-back on the main thread, routines, and shutting down with a request in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "local_http_server.hpp"
#include "platform/net/http_address.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/http_transfer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace platform::net {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The quiet switch is not part of the world, so it outlives the test unless TearDown resets
    // it.
    log::setQuiet(true);
    client = world.addSystem(std::make_unique<HttpClient>());
  }
  void TearDown() override { log::setQuiet(false); }

  // Runs frames until the request is handed back, or gives up after `limit`.
  bool runUntilDone(const HttpRequestPtr& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = Clock::now() + limit;
    // A request is handed back only by a running frame, so the loop has to run frames and not just
    // wait. The sleep gives the transfer real time, since frames by themselves pass almost at
    // once.
    while (!request->done && Clock::now() < deadline) {
      world.runFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return request->done;
  }

  // Members are destroyed in reverse order: the world goes first and ends its transfers while the
  // server still exists.
  LocalHttpServer server;
  World world;
  HttpClient* client = nullptr;
};

// One request and the result it must give. `ok`, `failure` and `status` are separate on purpose:
// an oversized body fails although the status is 200, and a 404 fails yet keeps its page.
struct AnswerCase {
  const char* name;
  std::string path;          // on the local server; empty: a refused port
  float timeoutSeconds;
  bool ok;
  HttpFailure failure;
  long status;
  std::string body;          // expected body, or "" when only its size is checked
  // Compared in every row, so a 0 on the too-large rows shows that no partial body is handed over.
  size_t bodySize;
};

TEST_F(HttpClientTest, AnswersLimitsAndFailuresAreClearResults) {
  const AnswerCase cases[] = {
      {"version text", "/version", 5.0f, true, HttpFailure::None, 200, "1.2.4\n", 6},
      {"body exactly at the cap", "/exact", 5.0f, true, HttpFailure::None, 200, "", settings::kDefaultMaxBodyBytes},
      {"10 MiB with a length", "/big", 5.0f, false, HttpFailure::TooLarge, 200, "", 0},
      {"10 MiB without a length", "/big-unsized", 5.0f, false, HttpFailure::TooLarge, 200, "", 0},
      {"server error page kept", "/missing", 5.0f, false, HttpFailure::HttpStatus, 404, "not here", 8},
      {"three redirects followed", "/redirect/3", 5.0f, true, HttpFailure::None, 200, "1.2.4\n", 6},
      {"fourth redirect refused", "/redirect/4", 5.0f, false, HttpFailure::TooManyRedirects, 302, "", 0},
      {"redirect to file://", "/to-file", 5.0f, false, HttpFailure::RedirectRefused, 302, "", 0},
      {"silent server times out", "/silent", 1.0f, false, HttpFailure::Timeout, 0, "", 0},
      {"refused port", "", 5.0f, false, HttpFailure::Connect, 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string url = c.path.empty()
                          ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/version"
                          : server.url(c.path);
    HttpOptions options;
    options.timeoutSeconds = c.timeoutSeconds;
    HttpRequestPtr request = client->get(url, options);
    // No frame has run since get(), so even a fast answer must still be pending here.
    EXPECT_FALSE(request->done) << "handed back inside the call";
    ASSERT_TRUE(runUntilDone(request));
    EXPECT_EQ(request->ok, c.ok);
    EXPECT_EQ(request->failure, c.failure) << request->error;
    EXPECT_EQ(request->status, c.status);
    // The error text is empty exactly when the request succeeded.
    EXPECT_EQ(request->error.empty(), c.ok);
    if (!c.body.empty()) {
      EXPECT_EQ(request->body, c.body);
    }
    EXPECT_EQ(request->body.size(), c.bodySize);
  }
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedBeforeAnyConnection) {
  std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
  // Besides other schemes, the rows cover an empty address, a missing host or scheme, an empty
  // user part, a raw space, a leading space and a line break that would add a header line to the
  // request.
  const std::string refused[] = {
      "ftp://" + hostPort + "/version",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "gopher://" + hostPort + "/",
      "",
      "http://",
      "http:///version",
      "https://@" + hostPort,
      "http://" + hostPort + "/ver sion",
      "http://" + hostPort + "/version\r\nX-Injected: 1",
      " http://" + hostPort + "/version",
      "//" + hostPort + "/version",
  };
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(isHttpAddress(url));
    HttpRequestPtr request = client->get(url);
    // A refused address is answered inside get() itself, unlike a real transfer, which needs a
    // frame to come back.
    EXPECT_TRUE(request->done);
    EXPECT_FALSE(request->ok);
    EXPECT_EQ(request->failure, HttpFailure::UnsupportedAddress);
  }
  world.runFrames(3, kFrame);
  EXPECT_EQ(server.requestsServed(), 0);
  // The scheme is matched without regard to case, and a query or fragment is accepted.
  EXPECT_TRUE(isHttpAddress("HTTPS://example.org/v.txt"));
  EXPECT_TRUE(isHttpAddress("http://" + hostPort + "/version?x=1#y"));
}

TEST_F(HttpClientTest, FramesKeepRunningWhileARequestIsInFlight) {
  HttpOptions options;
  options.timeoutSeconds = 1.0f;
  HttpRequestPtr request = client->get(server.url("/silent"), options);
  int64_t framesBefore = world.frameCount();
  // Thirty frames are half a second of world time and run without sleeping, so the 1 s limit
  // should still be ahead when they end.
  world.runFrames(30, kFrame);  // would finish the request if a frame waited for it
  EXPECT_EQ(world.frameCount(), framesBefore + 30);
  EXPECT_FALSE(request->done);
  EXPECT_EQ(client->inFlight(), 1u);
  ASSERT_TRUE(runUntilDone(request));
  EXPECT_EQ(request->failure, HttpFailure::Timeout);
}

// Fetches one page from a routine and records what it got and when. `client` and `url` must be set
// before onStart runs, because the routine uses both straight away.
struct VersionFetcher : Component {
  HttpClient* client = nullptr;
  std::string url;
  // A marker that differs from an empty body, so a routine that never resumed can be told from an
  // empty reply.
  std::string received = "<nothing>";
  int64_t resumedInFrame = -1;

  void onStart() override { startRoutine(fetch()); }
  Routine fetch() {
    // The routine's own pointer keeps the request alive across the wait; a request that nobody
    // holds is cancelled.
    HttpRequestPtr request = client->get(url);
    co_await waitForReply(request);
    received = request->body;
    resumedInFrame = world().frameCount();
  }
};

TEST_F(HttpClientTest, ARoutineResumesOnTheMainThreadWithTheBody) {
  auto* fetcher = world.createObject("check")->addComponent<VersionFetcher>();
  fetcher->client = client;
  fetcher->url = server.url("/version");
  auto deadline = Clock::now() + std::chrono::seconds(20);
  // The request is local to the routine, so the test watches the frame number, which stays at -1
  // until the routine resumes.
  while (fetcher->resumedInFrame < 0 && Clock::now() < deadline) {
    world.runFrame(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(fetcher->received, "1.2.4\n");
  EXPECT_GE(fetcher->resumedInFrame, 0);
}

TEST_F(HttpClientTest, ADroppedRequestIsCancelledAndFreesTheWorker) {
  HttpOptions slow;
  slow.timeoutSeconds = 60.0f;
  // The only shared pointer is the temporary that get() returns, gone at the end of this
  // statement. That the weak one has expired shows that the client keeps no owning reference of
  // its own.
  std::weak_ptr<HttpRequest> dropped = client->get(server.url("/silent"), slow);
  EXPECT_TRUE(dropped.expired());
  // One worker runs requests in turn: this one only finishes if the silent one was aborted.
  HttpRequestPtr next = client->get(server.url("/version"));
  // The 30 s limit is half the silent request's 60 s, so waiting that one out would fail here.
  ASSERT_TRUE(runUntilDone(next, std::chrono::seconds(30)));
  EXPECT_TRUE(next->ok);
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST(HttpClientShutdown, DestroyingTheWorldAbortsARequestInFlight) {
  log::setQuiet(true);
  LocalHttpServer server;
  // Declared outside the block so that the result can still be read once the world and its client
  // are gone.
  HttpRequestPtr request;
  auto started = Clock::now();
  {
    World world;
    auto* client = world.addSystem(std::make_unique<HttpClient>());
    HttpOptions slow;
    slow.timeoutSeconds = 60.0f;
    request = client->get(server.url("/silent"), slow);
    world.runFrames(5, kFrame);
  }
  // Well below the request's own timeout: the transfer was aborted, not waited out.
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(30));
  // No frame runs after the world is destroyed, so the shutdown itself must have marked the
  // request done.
  EXPECT_TRUE(request->done);
  EXPECT_EQ(request->failure, HttpFailure::Cancelled);
  log::setQuiet(false);
}

// A timeout that is not finite or far too long would overflow curl's milliseconds or never end:
// it gets the default limit. Short ones keep at least a millisecond.
TEST(HttpTimeout, NonFiniteOrHugeTimeoutsFallBackToTheDefault) {
  const long defaultMs = std::lround(settings::kDefaultTimeoutSeconds * 1000.0f);
  // The longest allowed timeout is kept, and twice that falls back. Minus infinity gets the
  // default while -3 gets 1 ms, so the finite check has to come before the lower bound. That bound
  // matters because curl takes 0 as no time limit.
  const struct {
    float seconds;
    long milliseconds;
  } cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), defaultMs},
      {std::numeric_limits<float>::infinity(), defaultMs},
      {1e30f, defaultMs},
      {settings::kMaxTimeoutSeconds * 2.0f, defaultMs},
      {settings::kMaxTimeoutSeconds, std::lround(settings::kMaxTimeoutSeconds * 1000.0f)},
      {2.5f, 2500},
      {0.0f, 1},
      {-std::numeric_limits<float>::infinity(), defaultMs},
      {-3.0f, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(timeoutMilliseconds(c.seconds), c.milliseconds) << c.seconds;
}

}  // namespace
}  // namespace platform::net
