// A process killed with SIGKILL in the middle of saving over and over leaves the file whole: the
// old version or the new one, never a mix, never a cut-short file.
#include <gtest/gtest.h>

#include <random>

#include "platform/storage/preferences_store.hpp"
#include "tests/support/data_home_test.hpp"
#include "tests/support/killed_writer.hpp"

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

using KilledSave = test_support::DataHomeTest;

TEST_F(KilledSave, LeavesTheOldOrTheNewFileWholeOverManyTries) {
  const std::filesystem::path file = home() / "prefs.json";
  {
    PreferencesStore first(file);
    saveGeneration(first, 0);
  }
  std::mt19937 random(12345);
  int lastSeen = 0;
  for (int attempt = 0; attempt < 60; ++attempt) {
    ASSERT_TRUE(test_support::killMidWrite(
        [&](const std::function<void()>& ready) {
          PreferencesStore prefs(file);
          for (int generation = prefs.getInt("generation") + 1;; ++generation) {
            saveGeneration(prefs, generation);
            ready();
          }
        },
        random, 4000))
        << "attempt " << attempt;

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
  // Each kill may leave a temporary file; the next save clears those of writers that are gone.
  PreferencesStore last(file);
  last.setInt("generation", lastSeen + 1);
  ASSERT_TRUE(last.save());
  for (const auto& entry : std::filesystem::directory_iterator(home()))
    EXPECT_EQ(entry.path().filename(), "prefs.json");
}

}  // namespace
