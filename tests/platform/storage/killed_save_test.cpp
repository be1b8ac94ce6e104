// A process killed with SIGKILL in the middle of saving over and over leaves the file whole: the
// old version or the new one, never a mix, never a cut-short file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/storage/preferences_store.hpp"
#include "tests/platform/storage/temp_data_home.hpp"

using platform::storage::PreferencesStore;

namespace {

constexpr int kPayloadBytes = 64 * 1024;  // big enough that a write takes several system calls

std::string payload(int generation) { return std::string(kPayloadBytes, static_cast<char>('a' + generation % 26)); }

void saveGeneration(PreferencesStore& prefs, int generation) {
  prefs.setInt("generation", generation);
  prefs.setString("payload", payload(generation));
  prefs.setFloat("check", static_cast<float>(generation) * 0.5f);
  prefs.save();
}

using KilledSave = TempDataHome;

TEST_F(KilledSave, LeavesTheOldOrTheNewFileWholeOverManyTries) {
  const std::filesystem::path file = home() / "prefs.json";
  {
    PreferencesStore first(file);
    saveGeneration(first, 0);
  }
  std::mt19937 random(12345);
  int lastSeen = 0;
  for (int attempt = 0; attempt < 60; ++attempt) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      PreferencesStore prefs(file);
      for (int generation = prefs.getInt("generation") + 1;; ++generation) {
        saveGeneration(prefs, generation);
        if (generation == lastSeen + 1) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);  // the child has completed at least one save
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    platform::log::resetCounts();
    PreferencesStore survivor(file);
    ASSERT_EQ(platform::log::warningCount(), 0) << "attempt " << attempt;
    const int generation = survivor.getInt("generation", -1);
    ASSERT_GT(generation, lastSeen) << "attempt " << attempt;
    EXPECT_EQ(survivor.getString("payload"), payload(generation));
    EXPECT_EQ(survivor.getFloat("check"), static_cast<float>(generation) * 0.5f);
    ASSERT_FALSE(std::filesystem::exists(home() / "prefs.json.bad-1"));
    lastSeen = generation;
  }
}

}  // namespace
