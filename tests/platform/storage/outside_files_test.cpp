// What lies under a store's name is outside input: a FIFO, a device or a folder is refused unread
// (never opened, so start-up cannot hang), copies of the game sharing one data folder never share
// a temporary file, and a store the next start would refuse as too large is not written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/storage/atomic_file.hpp"
#include "platform/storage/storage.hpp"
#include "platform/storage/storage_settings.hpp"
#include "platform/storage/temporary_data_folder.hpp"
#include "tests/platform/storage/fifo_guard.hpp"
#include "tests/support/data_home_test.hpp"

using namespace platform::storage;
namespace fs = std::filesystem;

namespace {

using OutsideFiles = test_support::DataHomeTest;

// Something other than a regular file made under `name`; returns the FIFO the guard may open.
struct NonRegularKind {
  const char* what;
  std::function<void(const fs::path& name, const fs::path& folder)> make;
};

const NonRegularKind kNonRegularKinds[] = {
    {"fifo", [](const fs::path& name, const fs::path&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    {"link to a fifo",
     [](const fs::path& name, const fs::path& folder) {
       ASSERT_EQ(::mkfifo((folder / "elsewhere").c_str(), 0600), 0);
       fs::create_symlink(folder / "elsewhere", name);
     }},
    {"folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
    {"link to a device", [](const fs::path& name, const fs::path&) { fs::create_symlink("/dev/zero", name); }},
};

fs::path fifoOf(const fs::path& name, const fs::path& folder) {
  return fs::is_symlink(name) ? folder / "elsewhere" : name;
}

TEST_F(OutsideFiles, PreferencesAndSaveGameRefuseAnythingButARegularFile) {
  for (const NonRegularKind& kind : kNonRegularKinds) {
    for (const char* store : {"prefs.json", "savegame.json"}) {
      SCOPED_TRACE(std::string(kind.what) + " as " + store);
      const fs::path folder = home() / kind.what;
      fs::create_directories(folder);
      const fs::path name = folder / store;
      kind.make(name, folder);
      platform::log::resetCounts();
      int loaded = -1;
      EXPECT_TRUE(returnsWithoutBlocking(
          [&] {
            if (std::string(store) == "prefs.json")
              loaded = PreferencesStore(name).getInt("rules", 3);
            else
              loaded = SaveGameStore(name).loadInt("rules", 3);
          },
          fifoOf(name, folder)));
      EXPECT_EQ(loaded, 3) << "defaults";
      EXPECT_GE(platform::log::warningCount(), 1) << "a log line says why";
      fs::remove_all(folder);
    }
  }
}

TEST_F(OutsideFiles, WholeFileReadsSayWhyTheyRefuse) {
  const fs::path fifo = home() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string reason;
  EXPECT_TRUE(returnsWithoutBlocking([&] { EXPECT_FALSE(readWholeFile(fifo, 100, &reason)); }, fifo));
  EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;
  EXPECT_FALSE(readWholeFile(home() / "missing", 100, &reason));
  EXPECT_EQ(reason, "") << "a missing file is no error";
}

// Two copies of the game saving into one data folder at once: every save of each succeeds, and
// the file is always one of theirs, whole.
TEST_F(OutsideFiles, TwoProcessesSavingTogetherNeverLoseASave) {
  const fs::path file = home() / "prefs.json";
  constexpr int kSaves = 300;
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = ::fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) {
      PreferencesStore prefs(file);
      int failures = 0;
      for (int i = 0; i < kSaves; ++i) {
        prefs.setInt("copy", copy);
        prefs.setInt("save", i);
        if (!prefs.save()) ++failures;
      }
      ::_exit(failures > 0 ? 1 : 0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy lost a save";
  }
  platform::log::resetCounts();
  EXPECT_EQ(PreferencesStore(file).getInt("save", -1), kSaves - 1);
  EXPECT_EQ(platform::log::warningCount(), 0);
  for (const auto& entry : fs::directory_iterator(home()))
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "no temporary file is left";
}

// A preferences file that would outgrow what a load accepts is not written: the old file stays
// and the next start reads it, rather than setting every preference aside.
TEST_F(OutsideFiles, AStoreLargerThanALoadAcceptsIsNotWritten) {
  const fs::path file = home() / "prefs.json";
  PreferencesStore prefs(file);
  prefs.setInt("rules", 2);
  ASSERT_TRUE(prefs.save());
  const std::string before = readText(file);
  prefs.setString("name", std::string(settings::kMaxStoreFileBytes, 'x'));
  EXPECT_FALSE(prefs.save());
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(readText(file), before);
  platform::log::resetCounts();
  EXPECT_EQ(PreferencesStore(file).getInt("rules", 0), 2);
  EXPECT_EQ(platform::log::warningCount(), 0);
  EXPECT_FALSE(fs::exists(home() / "prefs.json.bad-1"));
  // Just under the bound it is written and read back.
  prefs.setString("name", std::string(settings::kMaxStoreFileBytes - 200, 'x'));
  EXPECT_TRUE(prefs.save());
  EXPECT_EQ(PreferencesStore(file).getString("name").size(), settings::kMaxStoreFileBytes - 200);
}

// A missing, relative or non-folder TMPDIR does not stop a temporary data folder: it goes to /tmp.
TEST_F(OutsideFiles, ABadTemporaryFolderVariableFallsBackToTmp) {
  const char* saved = std::getenv("TMPDIR");
  const std::string old = saved ? saved : "";
  const std::string notAFolder = (home() / "file").string();
  writeText(notAFolder, "x");
  for (const char* value : {"", "relative/tmp", "/nonexistent-tmp", notAFolder.c_str()}) {
    SCOPED_TRACE(value);
    ::setenv("TMPDIR", value, 1);
    fs::path made;
    {
      TemporaryDataFolder data;
      made = data.path();
      EXPECT_EQ(made.parent_path(), "/tmp");
      EXPECT_TRUE(fs::is_directory(made));
      EXPECT_EQ(dataFolderPath(), made / "hingefight");
    }
    EXPECT_FALSE(fs::exists(made)) << "the folder goes with its object";
  }
  ::unsetenv("TMPDIR");
  EXPECT_EQ(TemporaryDataFolder::systemTemporaryFolder(), "/tmp");
  if (saved) ::setenv("TMPDIR", old.c_str(), 1);
}

}  // namespace

namespace {

// A fixture that replaces its folder makes the new one before the old one goes: at the end the
// data home is what it was, never the path of a folder that is gone (a later store would
// quietly make it again).
TEST(TemporaryDataFolders, OverlappingLifetimesGiveBackTheOriginalDataHome) {
  const test_support::TempFolder parent("overlap");
  ::setenv("XDG_DATA_HOME", "/original-home", 1);
  {
    auto first = std::make_unique<TemporaryDataFolder>(parent.path());
    auto second = std::make_unique<TemporaryDataFolder>(parent.path());
    EXPECT_EQ(std::getenv("XDG_DATA_HOME"), second->path().string());
    first.reset();
    EXPECT_EQ(std::getenv("XDG_DATA_HOME"), second->path().string());
  }
  EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "/original-home");
  EXPECT_TRUE(fs::is_empty(parent.path()));
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
