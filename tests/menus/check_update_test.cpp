// The update check: reading dotted versions, and whole checks against a local HTTP server in a
// bare world, with the app's version set by the test. Only the first answer of a run is compared.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "menus/check_update.hpp"
#include "menus/menu_settings.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "tests/platform/net/local_http_server.hpp"
#include "tests/support/harness.hpp"

namespace {

using menus::CheckUpdate;
using platform::net::LocalHttpServer;

TEST(VersionText, DottedVersionsAndWhatIsNotOne) {
  struct Case {
    std::string_view text;
    bool version;
  };
  const Case cases[] = {
      {"1.2", true},       {"1.2.3", true},  {"1.2.3.4", true},   {"1.2.4\n", true}, {" 1 . 2 ", true},
      {"", false},         {"1", false},     {"1.2.3.4.5", false}, {"1..2", false},  {"1.2.", false},
      {"-1.2", false},     {"1.2a", false},  {"v1.2", false},     {"<html>", false},
      {menus::settings::kVersionPlaceholder, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckUpdate::parseVersion(c.text).has_value(), c.version) << '"' << c.text << '"';

  auto v = [](const char* t) { return *CheckUpdate::parseVersion(t); };
  EXPECT_LT(v("1.2.3"), v("1.2.4"));
  EXPECT_LT(v("1.2"), v("1.2.0"));  // a missing part counts lower than any present one
  EXPECT_LT(v("1.9.9"), v("1.10"));  // parts are integers, not text
  EXPECT_EQ(v("1.2.3"), v("1.2.3\n"));
  EXPECT_LT(v("1.2.3.9"), v("1.2.4"));
}

TEST(VersionText, LoggedTextIsCappedAndEscaped) {
  const std::string huge(10000, 'x');
  const std::string logged = CheckUpdate::loggable(huge + "\n");
  EXPECT_LE(logged.size(), menus::settings::kLoggedBodyMax + 3);
  EXPECT_EQ(CheckUpdate::loggable("1.2.4\n"), "1.2.4\\x0a");
  EXPECT_EQ(CheckUpdate::loggable("a\rb"), "a\\x0db");
}

// One menu start's check in a bare world: the carrier is switched on and the frames run until the
// reply has been handed back (real time: the request runs on the client's thread).
struct Check {
  explicit Check(test_support::Harness& h, const std::string& url, const std::string& appVersion = "1.2.3") {
    popup = h.world().createObject("newVersionAvailable");
    popup->setActive(false);
    carrier = h.world().createObject("checkUpdateAndroid");
    carrier->setActive(false);
    check = carrier->addComponent<CheckUpdate>();
    check->versionUrl = url;
    check->appVersionOverride = appVersion;
    check->newVersionAvailable = popup->ref();
    carrier->setActive(true);
  }
  // Until the comparison has run (or the run's comparison was spent and the reply came anyway).
  void waitForReply(test_support::Harness& h, LocalHttpServer* server, int servedBefore) {
    for (int i = 0; i < 300 && check->currentVersion.empty(); ++i) {
      h.frames(1, 0.02f);
      if (server && server->requestsServed() > servedBefore && i > 20) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    h.frames(5, 0.02f);
  }
  platform::SceneObject* popup = nullptr;
  platform::SceneObject* carrier = nullptr;
  CheckUpdate* check = nullptr;
};

TEST(UpdateCheck, ReceivedTextAgainstTheAppsVersion) {
  LocalHttpServer server;
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* app;
    bool popup;
  };
  const Case cases[] = {
      {"newer", 200, "1.2.4\n", "1.2.3", true},
      {"equal", 200, "1.2.3", "1.2.3", false},
      {"older", 200, "1.2.2", "1.2.3", false},
      {"two parts against three", 200, "1.2.0", "1.2", true},
      {"empty", 200, "", "1.2.3", false},
      {"error page", 404, "<html><body>Not found</body></html>", "1.2.3", false},
      {"one part", 200, "9", "1.2.3", false},
      {"five parts", 200, "9.0.0.0.0", "1.2.3", false},
      {"placeholder", 200, std::string(menus::settings::kVersionPlaceholder), "1.2.3", false},
      {"app version not a version", 200, "1.2.4", "dev", false},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckUpdate::forgetRun();
    test_support::Harness h;
    const std::string path = "/case" + std::to_string(k++);
    server.setReply(path, c.status, c.body);
    const int before = server.requestsServed();
    Check check(h, server.url(path), c.app);
    check.waitForReply(h, &server, before);
    EXPECT_EQ(check.check->currentVersion, c.app);  // compared
    EXPECT_EQ(check.popup->activeSelf(), c.popup);
  }
  CheckUpdate::forgetRun();
}

// A failed first request spends the run's comparison: a later menu start that gets a newer
// version shows nothing; after a new run it would.
TEST(UpdateCheck, AFailureFollowedByASuccessInOneRunComparesNothing) {
  LocalHttpServer server;
  CheckUpdate::forgetRun();
  {
    test_support::Harness h;
    Check failed(h, "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/version");
    failed.waitForReply(h, nullptr, 0);
    EXPECT_EQ(failed.check->currentVersion, "1.2.3");
    EXPECT_FALSE(failed.popup->activeSelf());
  }
  {
    test_support::Harness h;
    const int before = server.requestsServed();
    Check later(h, server.url("/version"));
    later.waitForReply(h, &server, before);
    EXPECT_EQ(server.requestsServed(), before + 1);  // the request is still sent
    EXPECT_TRUE(later.check->currentVersion.empty());  // but nothing is compared
    EXPECT_FALSE(later.popup->activeSelf());
  }
  CheckUpdate::forgetRun();
  {
    test_support::Harness h;
    const int before = server.requestsServed();
    Check nextRun(h, server.url("/version"));
    nextRun.waitForReply(h, &server, before);
    EXPECT_TRUE(nextRun.popup->activeSelf());
  }
  CheckUpdate::forgetRun();
}

TEST(UpdateCheck, ClosingThePopUpRemovesTheCheckAndTheUpdateButtonOpensTheStore) {
  LocalHttpServer server;
  CheckUpdate::forgetRun();
  test_support::Harness h;
  Check check(h, server.url("/version"));
  check.waitForReply(h, &server, server.requestsServed());
  ASSERT_TRUE(check.popup->activeSelf());
  check.check->OpenURL("market://details?id=com.hingefight.game");
  EXPECT_EQ(h.openedLinks(), (std::vector<std::string>{"market://details?id=com.hingefight.game"}));
  check.check->ClosePopUp(check.popup);
  h.frames(1, 0.02f);
  EXPECT_FALSE(check.popup->activeSelf());
  EXPECT_EQ(check.carrier->getComponent<CheckUpdate>(), nullptr);
  EXPECT_NE(h.world().find("checkUpdateAndroid"), nullptr);  // the object stays
  CheckUpdate::forgetRun();
}

}  // namespace
