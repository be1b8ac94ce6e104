// Application services: the language table and locale variables, the version from the build, the
// link rules and the opener, quit and pause running the make-durable callbacks, the time scale and
// the reachability check (against loopback only).
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/app_services.hpp"
#include "platform/app/app_version.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/app/link_opener.hpp"
#include "platform/app/reachability.hpp"
#include "platform/app/system_language.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/temp_folder.hpp"

namespace platform::app {
namespace {

using namespace std::chrono_literals;

// Checks the services around the game: language and version lookup, link rules and the system
// opener, pause and quit callbacks, and reachability. Pure lookups are tested with tables, the
// opener with a script placed in PATH, and reachability with a real loopback socket and its
// background check. Several tests change process-wide state, such as environment variables, the
// working folder and registered callbacks, and put it back before they end, since later tests
// share it. This fixture silences the log and zeroes its counts, so a test can compare the number
// of warnings exactly.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    log::resetCounts();
  }
  void TearDown() override { log::setQuiet(false); }
};

// ---- Language

TEST(SystemLanguage, LocaleCodesMapToTheNamesTheGameCompares) {
  const std::pair<const char*, const char*> cases[] = {
      // The 22 languages the consent gate treats as European.
      {"fr_FR.UTF-8", "French"}, {"it_IT", "Italian"}, {"el_GR.UTF-8", "Greek"}, {"nl_NL", "Dutch"},
      {"da_DK", "Danish"}, {"fi_FI", "Finnish"}, {"bg_BG", "Bulgarian"}, {"ca_ES", "Catalan"},
      {"et_EE", "Estonian"}, {"de_DE.UTF-8", "German"}, {"hu_HU", "Hungarian"}, {"lv_LV", "Latvian"},
      {"lt_LT", "Lithuanian"}, {"pl_PL", "Polish"}, {"pt_BR.UTF-8", "Portuguese"}, {"ro_RO", "Romanian"},
      {"sk_SK", "Slovak"}, {"sl_SI", "Slovenian"}, {"es_MX", "Spanish"}, {"sv_SE", "Swedish"},
      {"cs_CZ", "Czech"}, {"hr_HR", "Serbo-Croatian"}, {"sr_RS@latin", "Serbo-Croatian"},
      {"bs_BA", "Serbo-Croatian"},
      // Others, and the shapes a locale text takes.
      {"en_US.UTF-8", "English"}, {"en", "English"}, {"DE_de", "German"}, {"de-AT", "German"},
      {"nb_NO", "Norwegian"}, {"ru_RU.KOI8-R", "Russian"}, {"ja_JP.eucJP", "Japanese"},
      {"zh_CN.UTF-8", "Chinese"}, {"tr_TR", "Turkish"}, {"xx_YY", "Unknown"}, {"klingon", "Unknown"},
  };
  // The language part alone decides, in any letter case and with either "_" or "-" after it:
  // "DE_de" and "de-AT" both give German.
  for (auto [locale, name] : cases) {
    SCOPED_TRACE(locale);
    auto language = languageFromLocale(locale);
    // An unrecognised language still yields a value, "Unknown". The neutral locales below yield
    // none, which lets systemLanguage go on to the next variable.
    ASSERT_TRUE(language.has_value());
    EXPECT_EQ(*language, name);
  }
  for (const char* neutral : {"C", "C.UTF-8", "POSIX", ""}) EXPECT_FALSE(languageFromLocale(neutral)) << neutral;
}

TEST(SystemLanguage, TheFirstVariableThatNamesALanguageDecides) {
  using Variables = std::map<std::string, std::string>;
  // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. From a list such as "de:en" the first entry
  // counts. Empty and neutral values are passed over, so LANGUAGE="" and LC_ALL=C leave the choice
  // to LANG=pl_PL, Polish.
  const std::pair<Variables, const char*> cases[] = {
      {{{"LANGUAGE", "de:en"}, {"LC_ALL", "fr_FR"}, {"LANG", "it_IT"}}, "German"},
      {{{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "it_IT"}}, "French"},
      {{{"LC_MESSAGES", "es_ES"}, {"LANG", "it_IT"}}, "Spanish"},
      {{{"LANG", "it_IT.UTF-8"}}, "Italian"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LANG", "pl_PL"}}, "Polish"},
      {{{"LANG", "C.UTF-8"}}, "Unknown"},
      {{}, "Unknown"},
  };
  for (const auto& [variables, expected] : cases) {
    // Answers as getenv does, with null for an unset name. The pointer it returns belongs to the
    // map, which outlives the call.
    auto get = [&variables](const char* name) -> const char* {
      auto it = variables.find(name);
      return it == variables.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(systemLanguage(get), expected);
  }
}

// ---- Version

TEST(AppVersion, IsTheProjectVersionOfTheBuild) {
  // The expected text is a macro that the build must define for this file to compile.
  EXPECT_EQ(appVersion(), HF_EXPECTED_VERSION);
  EXPECT_FALSE(appVersion().empty());
}

// ---- Links

TEST(LinkRules, OnlyWebAddressesAndStorePagesAreOpenable) {
  // The scheme may be in capitals, and "&", "=", "?" and "#" are allowed because ordinary queries
  // need them.
  const char* accepted[] = {
      "https://example.org/privacy",
      "http://example.org",
      "HTTPS://EXAMPLE.ORG/terms?lang=en&v=2#top",
      "market://details?id=com.example.game",
      "market://details?id=com.example.game&referrer=menu",
  };
  // Covers other schemes, shell characters, spaces and line breaks, a missing host, and store
  // links without a plain id. The last entry has only harmless characters and is refused for its
  // length, more than 3000.
  const std::string refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "JavaScript:alert(document.cookie)",
      "data:text/html,<b>x</b>",
      "intent://details#Intent;end",
      "; rm -rf /",
      "https://example.org; rm -rf ~",
      "https://example.org/`reboot`",
      "https://example.org/a|b",
      "https://example.org/\"quoted\"",
      "$(rm -rf /)",
      "-https://example.org",
      "\nhttps://example.org",
      "https://example.org/\n",
      "http:///no-host",
      "market://details?id=",
      "market://details?id=a;b",
      "market://search?q=game",
      "",
      "https://example.org/" + std::string(3000, 'a'),
  };
  for (const char* url : accepted) EXPECT_TRUE(isOpenableLink(url)) << url;
  for (const auto& url : refused) EXPECT_FALSE(isOpenableLink(url)) << url;
}

TEST_F(AppTest, LinkOpenerLaunchesOnlyAcceptedAddressesAndLogsRefusals) {
  std::vector<std::string> launched;
  // Records the address where the real launcher would start a program, so the list shows exactly
  // what got past the rules.
  LinkOpener opener([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_FALSE(opener.open("https://example.org && rm -rf /"));
  // One warning for each refused address; the accepted one adds none.
  EXPECT_EQ(log::warningCount(), 2);
  EXPECT_TRUE(opener.open("https://example.org/privacy"));
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/privacy"});
}

// The real opener, with a stand-in xdg-open first in PATH that writes down its arguments: the
// address must arrive as one argument, untouched by any shell.
// A stand-in xdg-open in `dir` that writes its argument count and first argument to `record`.
void writeStandInOpener(const std::filesystem::path& dir, const std::filesystem::path& record) {
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream, so the script is completely written before anything can
    // run it.
    std::ofstream script(dir / "xdg-open");
    // The script writes to a temporary name and then renames it, so a test that sees the record
    // file finds it complete. The first line is the argument count, the second the first argument.
    script << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '"
           << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  // The system runs the script only if its execute permission is set.
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
}

TEST_F(AppTest, SystemOpenerPassesTheAddressAsOneArgument) {
  namespace fs = std::filesystem;
  const test_support::TempFolder folder("opener");
  const fs::path dir = folder.path();
  fs::path record = dir / "args.txt";
  writeStandInOpener(dir, record);
  const char* oldPath = std::getenv("PATH");
  // Copied because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

  // A shell would split this at ";" and "&", run the "$(...)" part and drop the quotes, so any
  // pass through one would change the count or the text. It goes straight to the launcher, without
  // the link rules.
  const std::string url = "https://example.org/?q=a;b&c=$(touch%20x)'quote'";
  EXPECT_TRUE(launchWithSystemOpener(url));
  ::setenv("PATH", savedPath.c_str(), 1);
  // The launcher can return before the script has finished, so the test polls for the record for
  // up to 10 s. If it never appears, both strings stay empty and the comparisons fail.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  std::ifstream in(record);
  std::string count, received;
  std::getline(in, count);
  std::getline(in, received);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(received, url);
}

// PATH entries that are relative (or empty) name places below the working folder, which anyone
// who can leave a file there controls: the opener never runs a program found through them.
TEST_F(AppTest, SystemOpenerTrustsOnlyAbsolutePathEntries) {
  namespace fs = std::filesystem;
  const test_support::TempFolder folder("opener");
  writeStandInOpener(folder / "bin", folder / "args.txt");
  const fs::path oldFolder = fs::current_path();
  // With the temporary folder as working folder, "bin" really does lead to a runnable xdg-open, so
  // a false answer means the entry was rejected and not merely that nothing was found.
  fs::current_path(folder.path());
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  // The leading colon in ":bin" makes an empty entry, which by PATH convention means the working
  // folder.
  for (const char* path : {"bin", "bin:/nonexistent", "./bin", ":bin"}) {
    ::setenv("PATH", path, 1);
    EXPECT_FALSE(launchWithSystemOpener("https://example.org/")) << path;
  }
  ::setenv("PATH", savedPath.c_str(), 1);
  // The working folder belongs to the whole process; later tests would otherwise run inside the
  // temporary one.
  fs::current_path(oldFolder);
}

// ---- Quit, pause, time scale, frame rate

TEST_F(AppTest, QuitAndPauseRunTheMakeDurableCallbacksInOrder) {
  World world;
  AppServicesDef def;
  // A fixed answer keeps this test from starting a network check.
  def.reachability.fixedAnswer = true;
  auto* app = world.addSystem(std::make_unique<AppServices>(world, std::move(def)));
  std::vector<std::string> calls;
  // Callbacks are registered for the process, not with this world, and run in the order they were
  // added. The returned number is what removes one again.
  int first = onPauseOrQuit([&] { calls.push_back("prefs"); });
  int second = onPauseOrQuit([&] { calls.push_back("save"); });
  int removed = onPauseOrQuit([&] { calls.push_back("removed"); });
  removePauseOrQuit(removed);

  app->pause();
  EXPECT_EQ(calls, (std::vector<std::string>{"prefs", "save"}));
  EXPECT_FALSE(app->quitRequested());
  app->quit();
  // Quit runs the callbacks again after the pause, so a callback must bear being run more than
  // once.
  EXPECT_EQ(calls, (std::vector<std::string>{"prefs", "save", "prefs", "save"}));
  EXPECT_TRUE(app->quitRequested());
  // The callbacks hold a reference to the local calls list, so they must be removed before it goes
  // out of scope.
  removePauseOrQuit(first);
  removePauseOrQuit(second);
}

TEST(AppServicesTest, TimeScaleFrameRateVersionAndReachabilityAnswer) {
  World world;
  AppServicesDef def;
  def.reachability.fixedAnswer = false;
  def.targetFrameRate = 30;
  auto* app = world.addSystem(std::make_unique<AppServices>(world, std::move(def)));
  EXPECT_EQ(world.system<AppServices>(), app);
  // The service and the world share one time scale: a change through either is seen through the
  // other.
  app->setTimeScale(0.5f);
  EXPECT_EQ(world.timeScale(), 0.5f);
  world.setTimeScale(0.0f);
  EXPECT_EQ(app->timeScale(), 0.0f);
  EXPECT_EQ(app->targetFrameRate(), 30);
  app->setTargetFrameRate(60);
  EXPECT_EQ(app->targetFrameRate(), 60);
  EXPECT_EQ(app->version(), appVersion());
  EXPECT_FALSE(app->isReachable());
  // With the answer fixed, no check is ever made.
  EXPECT_EQ(app->reachability().checksDone(), 0);
}

// ---- Reachability

int listenOnLoopback(int* port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
  // then reads back which it was. The caller must close the returned socket.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::listen(s, 4);
  *port = ntohs(addr.sin_port);
  return s;
}

// Waits up to 20 s for the first background check and says whether one finished. A later check
// needs its own wait on the count, as the test below does.
bool waitForCheck(const Reachability& r) {
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (r.checksDone() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  return r.checksDone() > 0;
}

TEST(ReachabilityTest, AListeningHostIsReachableAndAClosedPortIsNot) {
  int port = 0;
  int listener = listenOnLoopback(&port);
  // The empty last field leaves the answer to a real check rather than fixing it.
  Reachability up(ReachabilityDef{"127.0.0.1", port, 2.0f, 60.0f, std::nullopt});
  ASSERT_TRUE(waitForCheck(up));
  EXPECT_TRUE(up.isReachable());
  ::close(listener);  // now nothing listens there

  // The same port, now closed, so the connection is refused; up still holds the answer from its
  // earlier check.
  Reachability down(ReachabilityDef{"127.0.0.1", port, 2.0f, 60.0f, std::nullopt});
  ASSERT_TRUE(waitForCheck(down));
  EXPECT_FALSE(down.isReachable());
  // A fresh check on demand sees the change without waiting for the refresh period.
  up.refreshNow();
  // Waits for the second check, since refreshNow may return before it has finished.
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (up.checksDone() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(up.isReachable());
}

TEST(ReachabilityTest, TheOverrideSettingFixesTheAnswerWithoutACheck) {
  // A word that is neither yes nor no gives no value, so the setting then fixes nothing.
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"1", true}, {"yes", true}, {"0", false}, {"off", false}, {"maybe", std::nullopt}};
  for (auto [value, expected] : cases) {
    ::setenv(std::string(settings::kReachabilityOverrideVariable).c_str(), value, 1);
    EXPECT_EQ(reachabilityOverrideSetting(), expected) << value;
  }
  ::setenv(std::string(settings::kReachabilityOverrideVariable).c_str(), "1", 1);
  // The variable is read while this object is constructed, so it had to be set first.
  Reachability fixed;  // the default host is never asked
  EXPECT_TRUE(fixed.isReachable());
  EXPECT_EQ(fixed.checksDone(), 0);
  ::unsetenv(std::string(settings::kReachabilityOverrideVariable).c_str());
}

TEST(ReachabilityTest, BadHostNamesAreRefusedWithoutAConnection) {
  Reachability r(ReachabilityDef{"127.0.0.1/../x", 80, 1.0f, 60.0f, std::nullopt});
  // A refused name still counts as a finished check; if it did not, this wait would run out after
  // 20 s.
  ASSERT_TRUE(waitForCheck(r));
  EXPECT_FALSE(r.isReachable());
}

}  // namespace
}  // namespace platform::app
