// Map file bytes: the exact record layout for the list's room and ids, the empty-slot records,
// streams of another valid shape (or without member types) that load the same map, and tiles
// that cannot be placed left out.
#include "editor/map_file_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "editor/editor_settings.hpp"
#include "platform/storage/nrbf_writer.hpp"
#include "tests/platform/storage/nrbf_bytes.hpp"

namespace {

namespace s = editor_settings;

// Arguments run in file order: id, scale x and y, position x and y, rotation. Each call makes a
// new TileData, so a test may change one through its pointer without touching another map's tiles.
std::shared_ptr<TileData> tile(std::int32_t id, float sx, float sy, float px, float py, float rotation) {
  return std::make_shared<TileData>(TileData{id, {sx, sy}, {px, py}, rotation});
}

// The fixed records before the items array: header, library, SaveData 1, list 3.
NrbfBytes prologue(std::int32_t size, std::int32_t version) {
  // Record kinds and type codes are those of MS-NRBF: 12 is a library, 5 a class with member types
  // and library, 4 a system class with member types. Object ids are fixed here: 1 the root, 2 the
  // library, 3 the list, 4 its storage, so whatever is appended has to start at 5.
  NrbfBytes b;
  b.header(1).u8(12).i32(2).str(s::kMapLibraryDisplayName);
  b.u8(5).i32(1).str("SaveData").i32(1).str("tiles").u8(3).str(s::kListTypeName).i32(2).ref(3);
  // Member names come first, then one kind byte for each member, then the extra type data in the
  // same order: class TileData[] of library 2, then 8 and 8 for two Int32. The values follow on
  // the last line, _items as a reference to object 4.
  b.u8(4).i32(3).str(s::kListTypeName).i32(3).str("_items").str("_size").str("_version");
  b.u8(4).u8(0).u8(0).str("TileData[]").i32(2).u8(8).u8(8);
  b.ref(4).i32(size).i32(version);
  return b;
}

NrbfBytes& items(NrbfBytes& b, std::int32_t capacity) {
  // A BinaryArray with id 4, single-dimensional, rank 1. Its length is the list's room, not its
  // size, so the caller must append elements for every slot: references for the tiles and null
  // records for the rest.
  return b.u8(7).i32(4).u8(0).i32(1).i32(capacity).u8(4).str("TileData").i32(2);
}

NrbfBytes& firstTile(NrbfBytes& b) {
  // The full class record for object 5, stopping just before its values: the caller appends id,
  // scale reference, position reference and rotation. Later tiles can then be short ClassWithId
  // records (kind 1) that name object 5 for their layout.
  return b.u8(5).i32(5).str("TileData").i32(4).str("id").str("scale").str("position").str("rotation")
      .u8(0).u8(7).u8(7).u8(0).u8(8).u8(11).u8(11).u8(11).i32(2);
}

// One ArraySinglePrimitive of 18 bytes: kind at offset 0, id at 1, length at 5, element type 11
// (Single) at 9, the two floats at 10 and 14. Tests that patch saved bytes depend on these
// offsets.
NrbfBytes& pair(NrbfBytes& b, std::int32_t id, float x, float y) { return b.u8(15).i32(id).i32(2).u8(11).f32(x).f32(y); }

// Three tiles: ids 5, 6, 7; their arrays 8 to 13.
NrbfBytes threeTiles(std::int32_t capacity, std::int32_t version, const std::vector<std::uint8_t>& emptySlots) {
  // Records come level by level: the storage, the tiles it refers to, then the arrays those tiles
  // refer to. The ids follow the same order, so tile 5 owns arrays 8 and 9, tile 6 owns 10 and 11,
  // tile 7 owns 12 and 13.
  NrbfBytes b = prologue(3, version);
  items(b, capacity).ref(5).ref(6).ref(7);
  // The null records belong to the elements of array 4, so they must stand directly after its
  // three references and before the first tile record.
  b.bytes.insert(b.bytes.end(), emptySlots.begin(), emptySlots.end());
  firstTile(b).i32(3).ref(8).ref(9).f32(0.0f);
  b.u8(1).i32(6).i32(5).i32(1).ref(10).ref(11).f32(90.0f);
  b.u8(1).i32(7).i32(5).i32(12).ref(12).ref(13).f32(270.0f);
  pair(b, 8, 1.0f, 1.0f);
  pair(b, 9, -2.5f, 0.5f);
  pair(b, 10, 2.0f, 0.25f);
  pair(b, 11, 3.0f, -1.0f);
  pair(b, 12, 0.5f, 4.0f);
  pair(b, 13, 10.0f, 7.75f);
  return b.end();
}

// Builds new tiles on each call, so one result can be damaged while another serves as the expected
// value.
std::vector<std::shared_ptr<TileData>> threeTileRecords() {
  return {tile(3, 1.0f, 1.0f, -2.5f, 0.5f, 0.0f), tile(1, 2.0f, 0.25f, 3.0f, -1.0f, 90.0f),
          tile(12, 0.5f, 4.0f, 10.0f, 7.75f, 270.0f)};
}

// Compares the tiles field by field, since the two maps hold different objects. Room and version
// are left to the caller. The size check has to stop the helper before the loop indexes b with a's
// count.
void expectSameTiles(const SaveData& a, const SaveData& b) {
  ASSERT_EQ(a.tiles.size(), b.tiles.size());
  for (std::size_t i = 0; i < a.tiles.size(); ++i) {
    EXPECT_EQ(a.tiles[i]->id, b.tiles[i]->id) << i;
    EXPECT_EQ(a.tiles[i]->scale, b.tiles[i]->scale) << i;
    EXPECT_EQ(a.tiles[i]->position, b.tiles[i]->position) << i;
    EXPECT_EQ(a.tiles[i]->rotation, b.tiles[i]->rotation) << i;
  }
}

TEST(MapFileFormat, StreamStartsWithTheLittleEndianHeader) {
  const std::vector<std::uint8_t> bytes = map_file_format::encode(SaveData{});
  // Seventeen bytes of header: kind 0, root id 1, header id -1, major version 1, minor version 0.
  // Then come kind 12, library id 2 and the length of the library's name, 69, which fits in one
  // byte because it is below 128.
  const std::vector<std::uint8_t> header{0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x0C, 0x02, 0, 0, 0, 69};
  // Must be fatal: the comparison below forms an iterator header.size() bytes into the stream.
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
  EXPECT_EQ(bytes.back(), 0x0B);
}

TEST(MapFileFormat, ThreeTilesAddedOneByOneHaveRoomForFourAndOneObjectNull) {
  SaveData map;
  // Each Add raises the list's version by one, which is why the expected bytes carry version 3.
  // Growth to room for 4 leaves one spare slot, written as the single byte 0x0A.
  for (const auto& t : threeTileRecords()) map.tiles.Add(t);
  ASSERT_EQ(map.tiles.capacity(), 4u);
  EXPECT_EQ(map_file_format::encode(map), threeTiles(4, 3, {0x0A}).bytes);
}

TEST(MapFileFormat, ThreeTilesInRoomForEightWriteFiveEmptySlotsAsOneRecord) {
  SaveData map;
  // Size 3 in room for 8 leaves 5 empty slots: 0x0D, then the count in one byte. Version 41 is
  // given directly and must reach the file unchanged, not be recomputed from the number of tiles.
  map.tiles = TileList(threeTileRecords(), 8, 41);
  EXPECT_EQ(map_file_format::encode(map), threeTiles(8, 41, {0x0D, 0x05}).bytes);
}

// Array ids are not fixed: they begin after the last tile's id. With two tiles (5 and 6) the first
// array is 7, whereas with three it is 8.
TEST(MapFileFormat, TwoTilesUseIdsOneThreeFourFiveSixThenSevenToTen) {
  SaveData map;
  map.tiles = TileList({tile(4, 1, 2, 3, 4, 5), tile(6, 7, 8, 9, 10, 11)}, 2, 2);
  NrbfBytes b = prologue(2, 2);
  items(b, 2).ref(5).ref(6);  // no empty slot: nothing written
  firstTile(b).i32(4).ref(7).ref(8).f32(5);
  b.u8(1).i32(6).i32(5).i32(6).ref(9).ref(10).f32(11);
  pair(b, 7, 1, 2);
  pair(b, 8, 3, 4);
  pair(b, 9, 7, 8);
  pair(b, 10, 9, 10);
  b.end();
  EXPECT_EQ(map_file_format::encode(map), b.bytes);
}

TEST(MapFileFormat, EmptySlotRunsTakeTheirShortestRecord) {
  // The limits are where the record kind changes. 255 is the largest count that fits the one-byte
  // form; 256 needs kind 0x0E with a little-endian Int32. 70000 is 0x00011170, hence 70 11 01 00.
  const struct {
    std::int32_t count;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{0, {}},
               {1, {0x0A}},
               {2, {0x0D, 0x02}},
               {255, {0x0D, 0xFF}},
               {256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
               {70000, {0x0E, 0x70, 0x11, 0x01, 0x00}}};
  for (const auto& c : cases) {
    platform::storage::nrbf::Writer w;
    w.nullSlots(c.count);
    EXPECT_EQ(w.bytes(), c.bytes) << c.count;
  }
}

TEST(MapFileFormat, AMapWithoutTilesHasOnlyTheFixedRecords) {
  SaveData map;
  NrbfBytes b = prologue(0, 0);
  // The storage array is still written with length 0, because the list's _items refers to object 4
  // even when there is nothing in it.
  items(b, 0).end();
  EXPECT_EQ(map_file_format::encode(map), b.bytes);
  const map_file_format::Decoded decoded = map_file_format::decode(b.bytes);
  ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
  EXPECT_TRUE(decoded.map->tiles.empty());
}

// Room is read back from the storage array's length and version from the list's own member, so
// neither can be derived from the three tiles. The negative version shows that the counter is kept
// as a signed value.
TEST(MapFileFormat, DecodingKeepsTilesRoomAndCounter) {
  SaveData map;
  map.tiles = TileList(threeTileRecords(), 300, -7);  // 297 empty slots: ObjectNullMultiple
  const map_file_format::Decoded decoded = map_file_format::decode(map_file_format::encode(map));
  ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
  expectSameTiles(*decoded.map, map);
  EXPECT_EQ(decoded.map->tiles.capacity(), 300u);
  EXPECT_EQ(decoded.map->tiles.version(), -7);
}

// Other ids, records in another order, members in another order, arrays written inline,
// no empty slots: the same two tiles.
TEST(MapFileFormat, AnotherValidRecordOrderLoadsTheSameMap) {
  // The header names object 40 as the root, yet that record comes last. The reader therefore has
  // to find the root by id and resolve references after reading on, not expect SaveData first.
  NrbfBytes b;
  b.header(40).u8(12).i32(9).str("HingefightMaps, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
  pair(b, 70, 2.0f, 0.25f);  // tile 1's scale, before anything else
  b.u8(5).i32(61).str("TileData").i32(4).str("rotation").str("position").str("id").str("scale")
      .u8(0).u8(7).u8(0).u8(7).u8(11).u8(11).u8(8).u8(11).i32(9);
  // The values follow this record's member order: rotation 90, position in array 71, id 1, scale
  // in array 70. Array 70 has already been read, while 71 is still to come.
  b.f32(90.0f).ref(71).i32(1).ref(70);  // tile 1 first, with its position written later
  b.u8(16).i32(50).i32(2).ref(60).ref(61);  // the list storage as an ArraySingleObject, room 2
  b.u8(4).i32(45).str(s::kListTypeName).i32(3).str("_version").str("_size").str("_items");
  b.u8(0).u8(0).u8(4).u8(8).u8(8).str("TileData[]").i32(9).i32(77).i32(2).ref(50);
  // The layout comes from object 61, so the values are rotation, position, id, scale. Both arrays
  // stand in the member's place instead of a reference, which puts the id, 3, between them.
  b.u8(1).i32(60).i32(61).f32(0.0f);  // tile 0 by ClassWithId, its arrays inline
  pair(b, 80, -2.5f, 0.5f);
  b.i32(3);
  pair(b, 81, 1.0f, 1.0f);
  pair(b, 71, 3.0f, -1.0f);
  b.u8(5).i32(40).str("SaveData").i32(1).str("tiles").u8(3).str(s::kListTypeName).i32(9).ref(45);
  b.end();

  const map_file_format::Decoded decoded = map_file_format::decode(b.bytes);
  ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
  SaveData expected;
  const auto records = threeTileRecords();
  expected.tiles = TileList({records[0], records[1]}, 2, 77);
  expectSameTiles(*decoded.map, expected);
  EXPECT_EQ(decoded.map->tiles.capacity(), 2u);
  EXPECT_EQ(decoded.map->tiles.version(), 77);
}

TEST(MapFileFormat, SortsStreamsIntoMapsOtherRootsAndUnreadable) {
  SaveData good;
  good.tiles.Add(tile(1, 1, 1, 0, 0, 0));
  const std::vector<std::uint8_t> goodBytes = map_file_format::encode(good);

  // Root id 5 in the header matches the id that firstTile writes.
  NrbfBytes tileRoot;  // a TileData of our library as the root: a known class, but no map
  tileRoot.header(5).u8(12).i32(2).str(s::kMapLibraryDisplayName);
  firstTile(tileRoot).i32(1).ref(6).ref(7).f32(0);
  pair(tileRoot, 6, 1, 1);
  pair(tileRoot, 7, 1, 1);
  tileRoot.end();

  NrbfBytes stringRoot;
  stringRoot.header(1).u8(6).i32(1).str("hello").end();

  NrbfBytes unknownClass;  // a class of our library that does not exist
  unknownClass.header(1).u8(12).i32(2).str(s::kMapLibraryDisplayName).u8(5).i32(1).str("Nonsense").i32(0).i32(2).end();

  NrbfBytes otherLibrary;  // SaveData, but from another library
  otherLibrary.header(1).u8(12).i32(2).str("Elsewhere, Version=0.0.0.0").u8(5).i32(1).str("SaveData").i32(0).i32(2).end();

  std::vector<std::uint8_t> shortScale = goodBytes;  // tile 0's scale array of length 1
  {
    NrbfBytes tail;
    // Tile 5 is the one tile, so its scale is array 6. Searching for the whole record, id
    // included, finds the scale and not the position array 7.
    pair(tail, 6, 1, 1);
    auto at = std::search(shortScale.begin(), shortScale.end(), tail.bytes.begin(), tail.bytes.end());
    ASSERT_NE(at, shortScale.end());
    at[5] = 1;                       // length 2 -> 1
    // Length and data have to shrink together. If four bytes were left over, the reader would take
    // them for the next record and the stream would fail for another reason than the short pair.
    shortScale.erase(at + 10, at + 14);  // and one Single fewer
  }

  std::vector<std::uint8_t> oversized = goodBytes;  // _size 2 with room for 4 but one tile
  {
    NrbfBytes size;
    // A reference to object 4 followed by Int32 1 is the list's _items and _size. The reference
    // takes 5 bytes, so offset 5 is the low byte of the size. With size 2, the second tile falls
    // on an empty slot.
    size.ref(4).i32(1);
    auto at = std::search(oversized.begin(), oversized.end(), size.bytes.begin(), size.bytes.end());
    ASSERT_NE(at, oversized.end());
    at[5] = 2;
  }

  using map_file_format::DecodeStatus;
  // NotSaveData means a stream that reads well but has another root; Unreadable means it could not
  // be read as a whole. The file store depends on the difference: its tests expect no log line for
  // the first and an error line for the second.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    DecodeStatus status;
  } cases[] = {
      {"a map", goodBytes, DecodeStatus::Map},
      {"TileData root", tileRoot.bytes, DecodeStatus::NotSaveData},
      {"string root", stringRoot.bytes, DecodeStatus::NotSaveData},
      {"unknown class", unknownClass.bytes, DecodeStatus::Unreadable},
      {"other library", otherLibrary.bytes, DecodeStatus::Unreadable},
      {"cut short", std::vector<std::uint8_t>(goodBytes.begin(), goodBytes.end() - 3), DecodeStatus::Unreadable},
      {"not MS-NRBF", {'{', '}', '\n'}, DecodeStatus::Unreadable},
      {"scale of one Single (its tile is skipped)", shortScale, DecodeStatus::Map},
      {"null tile within the size", oversized, DecodeStatus::Unreadable},
  };
  for (const auto& c : cases) EXPECT_EQ(map_file_format::decode(c.bytes).status, c.status) << c.name;
}

TEST(MapFileFormat, ARecordListedTwiceStaysOneRecord) {
  SaveData map;
  const auto shared = tile(2, 1, 1, 0, 0, 0);
  NrbfBytes b = prologue(2, 2);
  // Both slots refer to object 5, which is written once.
  items(b, 2).ref(5).ref(5);
  firstTile(b).i32(2).ref(6).ref(7).f32(0);
  pair(b, 6, 1, 1);
  pair(b, 7, 0, 0);
  b.end();
  const map_file_format::Decoded decoded = map_file_format::decode(b.bytes);
  ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
  // Compares the shared pointers, not the values, so two equal copies of the tile would fail.
  EXPECT_EQ(decoded.map->tiles[0], decoded.map->tiles[1]);
}

}  // namespace

namespace {

// The three-tile map written as another writer does under other format settings: every class
// record without member types (SaveData and TileData as ClassWithMembers, the list as
// SystemClassWithMembers), the members of TileData in another order.
NrbfBytes untypedThreeTiles() {
  NrbfBytes b;
  b.header(1).u8(12).i32(2).str(s::kMapLibraryDisplayName);
  b.u8(3).i32(1).str("SaveData").i32(1).str("tiles").i32(2).ref(3);
  // Kind 2 carries no library id, so the values follow the names at once: storage 4, size 3,
  // version 9. In SaveData and TileData (kind 3) the library id 2 stands between names and values.
  b.u8(2).i32(3).str(s::kListTypeName).i32(3).str("_items").str("_size").str("_version").ref(4).i32(3).i32(9);
  items(b, 3).ref(5).ref(6).ref(7);
  b.u8(3).i32(5).str("TileData").i32(4).str("rotation").str("scale").str("id").str("position").i32(2);
  // Values in this record's order: rotation, scale, id, position. A reader that assumed the usual
  // order would take the bits of the rotation for the id.
  b.f32(0.0f).ref(8).i32(3).ref(9);
  b.u8(1).i32(6).i32(5).f32(90.0f).ref(10).i32(1).ref(11);
  b.u8(1).i32(7).i32(5).f32(270.0f).ref(12).i32(12).ref(13);
  pair(b, 8, 1.0f, 1.0f);
  pair(b, 9, -2.5f, 0.5f);
  pair(b, 10, 2.0f, 0.25f);
  pair(b, 11, 3.0f, -1.0f);
  pair(b, 12, 0.5f, 4.0f);
  pair(b, 13, 10.0f, 7.75f);
  return b.end();
}

// With no types in the stream, the reader must know each member's type by its class and name,
// while still taking the order from the record.
TEST(MapFileFormat, ClassRecordsWithoutMemberTypesLoadForTheMapsOwnClasses) {
  const map_file_format::Decoded decoded = map_file_format::decode(untypedThreeTiles().bytes);
  ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
  SaveData expected;
  expected.tiles = TileList(threeTileRecords(), 3, 9);
  expectSameTiles(*decoded.map, expected);
  EXPECT_EQ(decoded.map->tiles.version(), 9);
}

// Any other class without member types is refused: nothing says how to read its values.
TEST(MapFileFormat, ClassRecordsWithoutMemberTypesOfAnyOtherClassAreRefused) {
  // Returns by value, so each case extends its own copy of the header and library records.
  auto withLibrary = [] { return NrbfBytes{}.header(1).u8(12).i32(2).str(s::kMapLibraryDisplayName); };
  const struct {
    const char* name;
    NrbfBytes bytes;
  } cases[] = {
      {"another class of the maps' library",
       withLibrary().u8(3).i32(1).str("Nonsense").i32(1).str("tiles").i32(2).u8(10).end()},
      {"SaveData of another library",
       NrbfBytes{}.header(1).u8(12).i32(2).str("Elsewhere").u8(3).i32(1).str("SaveData").i32(1).str("tiles").i32(2)
           .u8(10).end()},
      {"a system class that is no list of tiles",
       withLibrary().u8(2).i32(1).str("System.Object").i32(1).str("tiles").u8(10).end()},
      {"SaveData with a member it does not have",
       withLibrary().u8(3).i32(1).str("SaveData").i32(1).str("walls").i32(2).u8(10).end()},
      {"SaveData with its member twice",
       withLibrary().u8(3).i32(1).str("SaveData").i32(2).str("tiles").str("tiles").i32(2).u8(10).u8(10).end()},
      {"a list before the maps' library is known",
       NrbfBytes{}.header(1).u8(2).i32(1).str(s::kListTypeName).i32(3).str("_items").str("_size").str("_version")
           .u8(10).i32(0).i32(0).end()},
  };
  for (const auto& c : cases) {
    const map_file_format::Decoded decoded = map_file_format::decode(c.bytes.bytes);
    EXPECT_EQ(decoded.status, map_file_format::DecodeStatus::Unreadable) << c.name;
    // Checks the reason as well as the status. Unreadable alone would also be met by a stream that
    // fails elsewhere, such as on the null values these cases carry.
    EXPECT_TRUE(decoded.error.starts_with("class without member types not known")) << c.name << ": " << decoded.error;
  }
}

// A tile with a value that is not finite cannot be placed: it is left out, the rest loads.
TEST(MapFileFormat, ATileWithANumberThatIsNotFiniteIsSkipped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* field;
    std::array<float, 5> values;  // scale x, y, position x, y, rotation of the middle tile
  } cases[] = {
      {"scale x", {nan, 0.25f, 3.0f, -1.0f, 90.0f}},  {"scale y", {2.0f, inf, 3.0f, -1.0f, 90.0f}},
      {"position x", {2.0f, 0.25f, -inf, -1.0f, 90.0f}}, {"position y", {2.0f, 0.25f, 3.0f, nan, 90.0f}},
      {"rotation", {2.0f, 0.25f, 3.0f, -1.0f, inf}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SaveData map;
    map.tiles = TileList(threeTileRecords(), 4, 1);
    // Changes the tile inside the map through its shared pointer. The records are rebuilt in each
    // pass, so a bad value does not carry over to the next case.
    TileData& middle = *map.tiles[1];
    middle.scale = {c.values[0], c.values[1]};
    middle.position = {c.values[2], c.values[3]};
    middle.rotation = c.values[4];
    // encode writes the bad number as it is; the tile is dropped on decoding. Refusing such a map
    // before it is written is left to MapFileStore::Save.
    const map_file_format::Decoded decoded = map_file_format::decode(map_file_format::encode(map));
    ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
    EXPECT_EQ(decoded.skippedTiles, 1);
    SaveData expected;
    const auto records = threeTileRecords();
    expected.tiles = TileList({records[0], records[2]}, 4, 1);
    expectSameTiles(*decoded.map, expected);
    // The room comes from the storage array's length, so it stays 4 although one tile fewer is
    // loaded.
    EXPECT_EQ(decoded.map->tiles.capacity(), 4u);
  }
}

// A scale or position stored as fewer than two numbers cannot be placed either: that tile is left
// out, the rest loads. The pair's array is cut short in the saved bytes.
TEST(MapFileFormat, ATileWithAShortPairIsSkipped) {
  const struct {
    const char* field;
    bool scale;       // cut the scale (else the position)
    int keep;         // numbers left in the array
  } cases[] = {{"scale, one number", true, 1}, {"scale, none", true, 0}, {"position, one number", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    SaveData map;
    map.tiles = TileList(threeTileRecords(), 4, 1);
    TileData& middle = *map.tiles[1];
    // These two numbers occur in no other tile, so their eight bytes mark one place in the stream.
    const std::array<float, 2> marker = {7.25f, -0.125f};
    (c.scale ? middle.scale : middle.position) = marker;
    std::vector<std::uint8_t> bytes = map_file_format::encode(map);
    // ArraySinglePrimitive: kind 15, object id, length, the primitive type, then the Singles.
    std::vector<std::uint8_t> pairBytes(8);
    // Copies the floats in the machine's own byte order, so the search needs a little-endian
    // machine to match the file.
    std::memcpy(pairBytes.data(), marker.data(), 8);
    auto at = std::search(bytes.begin(), bytes.end(), pairBytes.begin(), pairBytes.end());
    ASSERT_NE(at, bytes.end());
    // `at` points to the first Single. The type byte is 1 before it, the length 5 before and the
    // record kind 10 before; the two checks below confirm this before anything is changed.
    const auto lengthAt = at - 5;
    ASSERT_EQ(*(lengthAt - 5), 15);
    ASSERT_EQ(*lengthAt, 2);
    *lengthAt = static_cast<std::uint8_t>(c.keep);
    // Removes the Singles beyond the new length: with keep 1 the last four bytes, with keep 0 all
    // eight. The records behind then still start where the reader expects them.
    bytes.erase(at + 4 * c.keep, at + 8);
    const map_file_format::Decoded decoded = map_file_format::decode(bytes);
    ASSERT_EQ(decoded.status, map_file_format::DecodeStatus::Map) << decoded.error;
    EXPECT_EQ(decoded.skippedTiles, 1);
    SaveData expected;
    const auto records = threeTileRecords();
    expected.tiles = TileList({records[0], records[2]}, 4, 1);
    expectSameTiles(*decoded.map, expected);
  }
}

}  // namespace
