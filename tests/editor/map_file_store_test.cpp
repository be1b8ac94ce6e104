// The map file store on disk: names from numbers only, the one sorted listing, the first free
// number, saves that replace a file only when complete, and loads that never trust the file.
#include "editor/map_file_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <random>

#include "editor/editor_settings.hpp"
#include "editor/map_file_format.hpp"
#include "tests/platform/storage/fifo_guard.hpp"
#include "tests/platform/storage/nrbf_bytes.hpp"
#include "tests/support/data_home_test.hpp"
#include "tests/support/killed_writer.hpp"

namespace {

class MapFiles : public test_support::DataHomeTest {
 protected:
  void SetUp() override {
    DataHomeTest::SetUp();
    SaveData::current.reset();
  }
  void TearDown() override {
    SaveData::current.reset();
    DataHomeTest::TearDown();
  }
  std::filesystem::path maps() const { return home() / "hingefight" / "maps"; }
  void touch(const std::string& fileName) const { writeText(maps() / fileName, "x"); }
  static SaveData& freshCurrent() {
    SaveData::current = std::make_shared<SaveData>();
    return *SaveData::current;
  }
  static void addTile(SaveData& map, std::int32_t id, float x) {
    map.tiles.Add(std::make_shared<TileData>(TileData{id, {1.0f, 2.0f}, {x, -x}, 45.0f}));
  }
};

TEST_F(MapFiles, NamesAreTwoDigitsOfNumbersOneTo99) {
  EXPECT_EQ(map_files::mapName(7), "07");
  EXPECT_EQ(map_files::mapName(42), "42");
  EXPECT_EQ(map_files::mapFilePath(7), maps() / "07.map");
  const struct {
    const char* name;
    std::optional<int> number;
  } cases[] = {{"07", 7}, {"42", 42}, {"99", 99}, {"01", 1}, {"7", {}},   {"00", {}},
               {"100", {}}, {"ab", {}}, {"", {}},  {"/1", {}}, {"..", {}}, {"0x", {}}};
  for (const auto& c : cases) EXPECT_EQ(map_files::mapNumber(c.name), c.number) << c.name;
}

TEST_F(MapFiles, ListingTakesEveryFileSortedByName) {
  EXPECT_TRUE(map_files::listMapFiles().empty());  // no folder yet
  ASSERT_TRUE(map_files::ensureMapsFolder());
  for (const char* name : {"10.map", "notes", "02.map", "01.map", "a.b.txt"}) touch(name);
  std::filesystem::create_directories(maps() / "05.map");  // a folder is no map
  const auto listing = map_files::listMapFiles();
  std::vector<std::string> bare;
  for (const auto& entry : listing) bare.push_back(entry.bareName);
  EXPECT_EQ(bare, (std::vector<std::string>{"01", "02", "10", "a.b", "notes"}));
  EXPECT_EQ(listing[0].path, maps() / "01.map");
}

TEST_F(MapFiles, FirstFreeNumberTable) {
  auto range = [](int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(map_files::mapName(n) + ".map");
    return names;
  };
  const struct {
    const char* name;
    std::vector<std::string> files;
    std::optional<int> number;
  } cases[] = {
      {"gap", {"01.map", "02.map", "04.map"}, 3},
      {"none missing", range(1, 10), 11},
      {"empty folder", {}, 1},
      {"all taken", range(1, 99), std::nullopt},
      {"first missing", {"02.map", "03.map"}, 1},
      {"file without extension", {"notes"}, 1},
      // Files the store did not write: a number whose map file exists is never handed out.
      {"foreign file shifts the walk", {"01.map", "01.txt", "02.map"}, 3},
      {"foreign 00", {"00.map", "01.map"}, 2},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(maps());
    ASSERT_TRUE(map_files::ensureMapsFolder());
    for (const std::string& file : c.files) touch(file);
    EXPECT_EQ(map_files::firstFreeMapNumber(map_files::listMapFiles()), c.number) << c.name;
  }
}

TEST_F(MapFiles, SaveAndLoadRoundTripTheCurrentMap) {
  SaveData& map = freshCurrent();
  for (int i = 0; i < 5; ++i) addTile(map, i, static_cast<float>(i) * 1.5f);
  ASSERT_TRUE(MapFileStore::Save("07"));
  EXPECT_TRUE(std::filesystem::exists(maps() / "07.map"));
  EXPECT_EQ(map_files::listMapFiles().size(), 1u);  // no temporary file left in the maps folder

  const std::shared_ptr<SaveData> loaded = MapFileStore::LoadTile("07");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->tiles.size(), 5u);
  EXPECT_EQ(loaded->tiles.capacity(), 8u);
  EXPECT_EQ(loaded->tiles.version(), map.tiles.version());
  EXPECT_EQ(loaded->tiles[4]->position[0], 6.0f);
  EXPECT_EQ(loaded->tiles[4]->position[1], -6.0f);
  EXPECT_EQ(platform::log::errorCount(), 0);

  map.tiles.Clear();  // a second save replaces the file
  ASSERT_TRUE(MapFileStore::Save("07"));
  EXPECT_TRUE(MapFileStore::LoadTile("07")->tiles.empty());
}

TEST_F(MapFiles, SaveRefusesWhatCannotBeWrittenSafelyAndKeepsTheOldFile) {
  EXPECT_FALSE(MapFileStore::Save("07"));  // no map in memory
  SaveData& map = freshCurrent();
  addTile(map, 1, 1.0f);
  ASSERT_TRUE(MapFileStore::Save("07"));
  const std::string good = readText(maps() / "07.map");

  for (const char* name : {"7", "../07", "00", "100", "07.map", ""}) EXPECT_FALSE(MapFileStore::Save(name)) << name;
  map.tiles[0]->rotation = std::nanf("");  // would never read back
  EXPECT_FALSE(MapFileStore::Save("07"));
  map.tiles[0]->rotation = 0.0f;
  EXPECT_EQ(readText(maps() / "07.map"), good);
  EXPECT_EQ(map_files::listMapFiles().size(), 1u);
  EXPECT_GE(platform::log::errorCount(), 8);
}

TEST_F(MapFiles, LoadGivesNothingForMissingUnreadableAndForeignFiles) {
  ASSERT_TRUE(map_files::ensureMapsFolder());
  EXPECT_FALSE(MapFileStore::LoadTile("03"));
  EXPECT_EQ(platform::log::errorCount(), 1);  // missing: an error line

  writeText(maps() / "04.map", "garbage, not a map");
  EXPECT_FALSE(MapFileStore::LoadTile("04"));
  EXPECT_EQ(platform::log::errorCount(), 2);  // unreadable: an error line, the file stays
  EXPECT_TRUE(std::filesystem::exists(maps() / "04.map"));

  NrbfBytes stringRoot;
  stringRoot.header(1).u8(6).i32(1).str("hello").end();
  writeText(maps() / "05.map", std::string(stringRoot.bytes.begin(), stringRoot.bytes.end()));
  EXPECT_FALSE(MapFileStore::LoadTile("05"));
  EXPECT_EQ(platform::log::errorCount(), 2);  // a root of another kind: silently nothing

  touch("notes");  // listed like a map, but its name names no map file
  EXPECT_FALSE(MapFileStore::LoadTile("notes"));
  EXPECT_FALSE(MapFileStore::LoadTile("../../prefs"));
  EXPECT_EQ(platform::log::errorCount(), 4);
}

TEST_F(MapFiles, AKilledSaveLeavesTheOldOrTheNewMapWhole) {
  // Generation g is a map of g + 400 tiles that all carry id g, so a mix of two would show.
  constexpr std::int32_t kBaseTiles = 400;
  auto saveGeneration = [](std::int32_t generation) {
    SaveData& map = freshCurrent();
    for (std::int32_t i = 0; i < generation + kBaseTiles; ++i) addTile(map, generation, static_cast<float>(i));
    return MapFileStore::Save("01");
  };
  ASSERT_TRUE(saveGeneration(0));
  std::mt19937 random(99);
  std::int32_t lastSeen = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    ASSERT_TRUE(test_support::killMidWrite(
        [&](const std::function<void()>& ready) {
          for (std::int32_t generation = lastSeen + 1;; ++generation) {
            saveGeneration(generation);
            ready();
          }
        },
        random, 3000))
        << "attempt " << attempt;

    platform::log::resetCounts();
    const std::shared_ptr<SaveData> survivor = MapFileStore::LoadTile("01");
    ASSERT_TRUE(survivor) << "attempt " << attempt;
    const std::int32_t generation = survivor->tiles[0]->id;
    ASSERT_GT(generation, lastSeen) << "attempt " << attempt;
    EXPECT_EQ(survivor->tiles.size(), static_cast<std::size_t>(generation + kBaseTiles));
    for (const auto& t : survivor->tiles) ASSERT_EQ(t->id, generation);
    EXPECT_EQ(map_files::listMapFiles().size(), 1u);  // nothing half-written shows as a map
    lastSeen = generation;
  }
}

}  // namespace

namespace {

// Anything but a regular file under a map's name is refused, with a log line, before it is opened:
// a FIFO would make the load wait for a writer for ever.
TEST_F(MapFiles, LoadRefusesAnythingButARegularFileWithoutBlocking) {
  std::filesystem::create_directories(maps());
  const std::filesystem::path fifo = home() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((maps() / "01.map").c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, maps() / "02.map");
  std::filesystem::create_directory(maps() / "03.map");
  std::filesystem::create_symlink("/dev/zero", maps() / "04.map");
  const struct {
    const char* name;
    std::filesystem::path fifo;
  } cases[] = {{"01", maps() / "01.map"}, {"02", fifo}, {"03", {}}, {"04", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::log::resetCounts();
    std::shared_ptr<SaveData> loaded = std::make_shared<SaveData>();
    EXPECT_TRUE(returnsWithoutBlocking([&] { loaded = MapFileStore::LoadTile(c.name); }, c.fifo));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(platform::log::errorCount(), 1);
  }
}

// A tile that cannot be placed is skipped with a log line; the rest of the map loads.
TEST_F(MapFiles, ATileWithANumberThatIsNotFiniteIsSkippedWithALogLine) {
  SaveData map;
  for (std::int32_t i = 0; i < 3; ++i) addTile(map, i, static_cast<float>(i));
  map.tiles[1]->position[0] = std::numeric_limits<float>::infinity();
  const std::vector<std::uint8_t> bytes = map_file_format::encode(map);
  writeText(maps() / "05.map", std::string(bytes.begin(), bytes.end()));
  const std::shared_ptr<SaveData> loaded = MapFileStore::LoadTile("05");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->tiles.size(), 2u);
  EXPECT_EQ(loaded->tiles[0]->id, 0);
  EXPECT_EQ(loaded->tiles[1]->id, 2);
  EXPECT_EQ(platform::log::warningCount(), 1);
  EXPECT_EQ(platform::log::errorCount(), 0);
}

}  // namespace
