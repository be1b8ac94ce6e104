// The preferences and save-game stores: values survive a restart bit for bit, unreadable files
// fall back to defaults and are kept aside, and pending writes are flushed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/storage/storage.hpp"
#include "platform/storage/storage_settings.hpp"
#include "tests/support/data_home_test.hpp"

using namespace platform::storage;

namespace {

// Gives the tests one file path per kind of store. Most of them write through one store object and
// read through a second one on the same path, so a value that lived only in memory would not pass.
class KeyValueStores : public test_support::DataHomeTest {
 protected:
  std::filesystem::path prefsFile() const { return home() / "prefs.json"; }
  std::filesystem::path saveFile() const { return home() / "save.json"; }
  // Counts by name prefix, so save.json.bad-1 and save.json.bad-2 give 2 for save.json. The folder
  // must exist, because directory_iterator throws when it cannot open it.
  int keptAsideCount(const std::filesystem::path& file) const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      if (entry.path().filename().string().starts_with(file.filename().string() + ".bad-")) ++n;
    return n;
  }
};

// Values that a short decimal text or a plain == would get wrong. The save-game test picks entries
// 0, 2 and 8 by index, so the order matters.
const float kAwkwardFloats[] = {0.1f,
                                0.125f,
                                -0.0f,
                                1.0f / 3.0f,
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::bit_cast<float>(0x7fc01234u)};  // a NaN with a payload

// The first store is destroyed at the end of the inner block, so the second can take its values
// only from the file.
TEST_F(KeyValueStores, PreferencesRoundTripThroughAFreshInstance) {
  {
    PreferencesStore prefs(prefsFile());
    prefs.setInt("rules", 3);
    // The magnitude 2147483648 does not fit a positive int32, so a parser that reads the digits
    // first and negates afterwards would overflow.
    prefs.setInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.setString("colour", "ABCD\xc3\xa9");
    prefs.setString("empty", "");
    for (std::size_t i = 0; i < std::size(kAwkwardFloats); ++i) prefs.setFloat("f" + std::to_string(i), kAwkwardFloats[i]);
    prefs.setInt("gone", 5);
    // A key set and deleted before the save must not reach the file.
    prefs.deleteKey("gone");
    ASSERT_TRUE(prefs.save());
  }
  PreferencesStore again(prefsFile());
  EXPECT_EQ(again.getInt("rules"), 3);
  EXPECT_EQ(again.getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(again.getString("colour"), "ABCD\xc3\xa9");
  EXPECT_TRUE(again.hasKey("empty"));
  EXPECT_FALSE(again.hasKey("gone"));
  // Bits are compared because NaN == NaN is false, while -0.0f == 0.0f is true and would hide a
  // lost sign.
  for (std::size_t i = 0; i < std::size(kAwkwardFloats); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(kAwkwardFloats[i]))
        << i;
}

TEST_F(KeyValueStores, PreferencesGiveFallbacksForAbsentKeysAndOtherTypes) {
  PreferencesStore prefs(prefsFile());
  prefs.setFloat("volume", 0.5f);
  prefs.setInt("volume", 2);  // a key holds one value: the int replaces the float
  EXPECT_EQ(prefs.getInt("volume", 9), 2);
  // 0.25 differs from both the replaced 0.5 and the stored 2, so neither a stale float nor a
  // converted int could pass.
  EXPECT_EQ(prefs.getFloat("volume", 0.25f), 0.25f);
  EXPECT_EQ(prefs.getString("volume", "x"), "x");
  EXPECT_EQ(prefs.getInt("absent", 175), 175);
  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("volume"));
}

// Nothing calls save() here: each call has to bring the file up to date itself, which the second
// store then checks.
TEST_F(KeyValueStores, SaveGameRoundTripsEveryTypeAndWritesAtOnce) {
  {
    SaveGameStore save(saveFile());
    EXPECT_TRUE(save.saveBool("b", true));
    EXPECT_TRUE(save.saveInt("i", -7));
    EXPECT_TRUE(save.saveFloat("f", 0.1f));
    EXPECT_TRUE(save.saveString("s", "text"));
    EXPECT_TRUE(save.saveBoolArray("weapons", {true, false, true}));
    EXPECT_TRUE(save.saveIntArray("types", {0, 1, -1, -1}));
    EXPECT_TRUE(save.saveFloatArray("fs", {kAwkwardFloats[0], kAwkwardFloats[2], kAwkwardFloats[8]}));
    EXPECT_TRUE(save.saveStringArray("ss", {"a", "", "c"}));
    // An empty array is a stored value, distinct from an absent key; exists() and the load further
    // down tell the two apart.
    EXPECT_TRUE(save.saveBoolArray("none", {}));
    EXPECT_FALSE(save.dirty());  // no explicit save needed
  }
  SaveGameStore again(saveFile());
  EXPECT_TRUE(again.loadBool("b", false));
  EXPECT_EQ(again.loadInt("i", 0), -7);
  EXPECT_EQ(again.loadFloat("f", 0.0f), 0.1f);
  EXPECT_EQ(again.loadString("s", ""), "text");
  EXPECT_EQ(again.loadBoolArray("weapons", {}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(again.loadIntArray("types", {}), (std::vector<std::int32_t>{0, 1, -1, -1}));
  const std::vector<float> fs = again.loadFloatArray("fs", {});
  ASSERT_EQ(fs.size(), 3u);
  // fs[2] is kAwkwardFloats[8], the NaN, whose payload must come back too; fs[1] is -0.0f, the
  // sign bit alone.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(fs[2]), 0x7fc01234u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(fs[1]), 0x80000000u);
  EXPECT_EQ(again.loadStringArray("ss", {}), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(again.exists("none"));
  // The fallback has one element, so an empty result can come only from the file.
  EXPECT_TRUE(again.loadBoolArray("none", {true}).empty());
  // Absent keys and keys of another type give the fallback.
  EXPECT_EQ(again.loadIntArray("teams", {0, 1, 2, 3}), (std::vector<std::int32_t>{0, 1, 2, 3}));
  // "i" holds the single int -7, which must not be read as an array of one.
  EXPECT_EQ(again.loadIntArray("i", {4}), (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(again.deleteKey("i"));
  // A new store on the same path sees that the deletion, too, was written at once.
  EXPECT_FALSE(SaveGameStore(saveFile()).exists("i"));
}

// Each case is the content of a file that cannot be read: the store starts from defaults,
// moves the file aside untouched, warns, and its next save leaves the kept copy alone.
TEST_F(KeyValueStores, UnreadableFilesGiveDefaultsAndAreKeptAside) {
  const std::string good = R"({"format":1,"values":{"rules":{"type":"int","value":12}}})";
  // The third case passes its length, 3 bytes plus the 7 of "garbage", because the leading zero
  // byte would otherwise end the string at once.
  const std::string cases[] = {
      good.substr(0, good.size() / 2),                                  // cut short
      "",                                                               // empty
      std::string("\x00\xff\x13garbage", 10),                           // not text
      "[1,2,3]",                                                        // not our layout
      R"({"format":2,"values":{}})",                                    // a later format
      R"({"format":1,"values":{"rules":{"type":"int","value":1e40}}})",   // out of range
      R"({"format":1,"values":{"rules":{"type":"float","value":1}}})",    // float without bits
      R"({"format":1,"values":{"rules":{"type":"blob","value":1}}})",     // unknown type
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    // Clears the copy kept by the previous case, so that each case finds its own under bad-1.
    std::filesystem::remove_all(home());
    writeText(prefsFile(), content);
    // Without the reset, a warning from an earlier case would satisfy the check below.
    platform::log::resetCounts();
    {
      PreferencesStore prefs(prefsFile());
      // The fallback 3 differs from the 12 in the cut-short content, so a value salvaged from a
      // damaged file would show.
      EXPECT_EQ(prefs.getInt("rules", 3), 3);
      EXPECT_GE(platform::log::warningCount(), 1);
      EXPECT_FALSE(std::filesystem::exists(prefsFile()));
      EXPECT_EQ(readText(home() / "prefs.json.bad-1"), content);
      prefs.setInt("rules", 5);
      ASSERT_TRUE(prefs.save());
    }
    // Reading 5 back proves that the path is usable again after the old file was moved away.
    EXPECT_EQ(PreferencesStore(prefsFile()).getInt("rules", 0), 5);
    EXPECT_EQ(readText(home() / "prefs.json.bad-1"), content);
  }
}

TEST_F(KeyValueStores, KeptAsideCopiesNeverReplaceEarlierOnes) {
  writeText(saveFile(), "first bad");
  { SaveGameStore save(saveFile()); }
  // The first store has moved its file to bad-1, so this writes a new file under the old name and
  // the next store has to choose a free number.
  writeText(saveFile(), "second bad");
  SaveGameStore save(saveFile());
  EXPECT_EQ(save.loadIntArray("types", {0, 1, -1, -1}), (std::vector<std::int32_t>{0, 1, -1, -1}));
  EXPECT_EQ(readText(home() / "save.json.bad-1"), "first bad");
  EXPECT_EQ(readText(home() / "save.json.bad-2"), "second bad");
  EXPECT_EQ(keptAsideCount(saveFile()), 2);
}

// flushAll takes no argument and finds the open stores itself. Both stores are alive at the call,
// but only one has a change.
TEST_F(KeyValueStores, FlushAllSavesEveryDirtyStoreAndOnlyThose) {
  PreferencesStore prefs(prefsFile());
  PreferencesStore other(home() / "other.json");
  prefs.setInt("games", 4);
  EXPECT_TRUE(prefs.dirty());
  // Unlike the save-game store, setting a preference only marks the store dirty; the file appears
  // with the flush.
  EXPECT_FALSE(std::filesystem::exists(prefsFile()));
  EXPECT_TRUE(flushAll());
  EXPECT_FALSE(prefs.dirty());
  EXPECT_FALSE(std::filesystem::exists(home() / "other.json"));  // nothing to write there
  EXPECT_EQ(PreferencesStore(prefsFile()).getInt("games"), 4);
}

TEST_F(KeyValueStores, AFailedWriteKeepsTheOldFileAndStaysPending) {
  const std::filesystem::path folder = home() / "gone";
  std::filesystem::create_directories(folder);
  PreferencesStore prefs(folder / "prefs.json");
  prefs.setInt("a", 1);
  ASSERT_TRUE(prefs.save());
  std::filesystem::remove_all(folder);  // the next write has nowhere to go
  prefs.setInt("a", 2);
  EXPECT_FALSE(prefs.save());
  // The store must stay dirty after a failure, since that is what makes the later flushAll try
  // again.
  EXPECT_TRUE(prefs.dirty());
  EXPECT_FALSE(flushAll());
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(flushAll());
  // 2 is the value whose first write failed; 1 was saved before the folder went.
  EXPECT_EQ(PreferencesStore(folder / "prefs.json").getInt("a"), 2);
}

TEST_F(KeyValueStores, DefaultStoresLiveInTheDataFolder) {
  EXPECT_EQ(dataFolderPath(), home() / "hingefight");
  preferences().setInt("mode", 4);
  // This store writes at once, while the preference above waits for flushAll.
  EXPECT_TRUE(saveGame().saveIntArray("teams", {0, 1, 2, 3}));
  EXPECT_TRUE(flushAll());
  // Opens the files by their literal paths, which pins the names that the default stores use.
  EXPECT_EQ(PreferencesStore(home() / "hingefight" / "prefs.json").getInt("mode"), 4);
  EXPECT_TRUE(SaveGameStore(home() / "hingefight" / "savegame.json").exists("teams"));
}

TEST(DataFolder, FallsBackToHomeWhenTheDataHomeIsUnsetOrRelative) {
  const char* saved = std::getenv("HOME");
  // Copied into a string first, because setenv may invalidate the pointer that getenv returned.
  const std::string home = saved ? saved : "";
  ::setenv("HOME", "/nonexistent-home", 1);
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(dataFolderPath(), std::filesystem::path("/nonexistent-home/.local/share/hingefight"));
  ::setenv("XDG_DATA_HOME", "relative/path", 1);
  // The XDG base directory rules call for absolute paths, so a relative value counts as unset.
  EXPECT_EQ(dataFolderPath(), std::filesystem::path("/nonexistent-home/.local/share/hingefight"));
  ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
