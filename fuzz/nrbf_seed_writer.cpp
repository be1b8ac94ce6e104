// Writes a seed corpus for the fuzz target: map files of several shapes, made by the writer, one
// with a tile that is not finite, and one written without member types as other writers do.
// Usage: nrbf_seed_writer <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_settings.hpp"
#include "editor/map_file_format.hpp"
#include "tests/platform/storage/nrbf_bytes.hpp"

namespace {

// Builds a map of `tiles` different tiles; tile 2, for instance, is {2, {3.0, 0.5}, {4.0, -2.0},
// 60.0}. Room and version go to the TileList as given, so a seed can hold a room that adding tiles
// one by one would not produce.
SaveData map(int tiles, std::size_t room, std::int32_t version) {
  std::vector<std::shared_ptr<TileData>> records;
  for (int i = 0; i < tiles; ++i) {
    const float f = static_cast<float>(i);
    // The first value would start again at 0 from the thirteenth tile on.
    records.push_back(std::make_shared<TileData>(TileData{i % 12, {1.0f + f, 0.5f}, {f * 2.0f, -f}, f * 30.0f}));
  }
  SaveData data;
  data.tiles = TileList(std::move(records), room, version);
  return data;
}

// Two tiles, every class record without member types (kinds 3, 2 and 3 again).
std::vector<std::uint8_t> untypedMap() {
  namespace s = editor_settings;
  NrbfBytes b;
  b.header(1).u8(12).i32(2).str(s::kMapLibraryDisplayName);
  // The root, record 1, holds one member that refers to the list, record 3. Records may be
  // referred to before they appear, so the order here follows the references downwards.
  b.u8(3).i32(1).str(s::kSaveDataClassName).i32(1).str(s::kTilesMember).i32(2).ref(3);
  // The list's own values: its items are array 4, its size is 2 and its version 5. The size must
  // agree with the tiles that array 4 refers to.
  b.u8(2).i32(3).str(s::kListTypeName).i32(3).str(s::kListItemsMember).str(s::kListSizeMember)
      .str(s::kListVersionMember).ref(4).i32(2).i32(5);
  b.u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).str(s::kTileDataClassName).i32(2).ref(5).ref(6);
  b.u8(3).i32(5).str(s::kTileDataClassName).i32(4).str(s::kTileIdMember).str(s::kTileScaleMember)
      .str(s::kTilePositionMember).str(s::kTileRotationMember).i32(2);
  b.i32(1).ref(7).ref(8).f32(90.0f);
  // Kind 1 borrows the class layout of record 5, so the second tile gives only its own id, that
  // record's id and the values.
  b.u8(1).i32(6).i32(5).i32(2).ref(9).ref(10).f32(0.0f);
  // The pairs that the two tiles refer to as 7 to 10, each an array of two floats: record 7 holds
  // 1.0 and 7.0.
  for (std::int32_t id = 7; id <= 10; ++id) b.u8(15).i32(id).i32(2).u8(11).f32(1.0f).f32(static_cast<float>(id));
  return b.end().bytes;
}

void writeSeed(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(folder / ("seed-" + name), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const struct {
    const char* name;
    int tiles;
    std::size_t room;
  } seeds[] = {{"empty", 0, 0}, {"one", 1, 4}, {"three-in-four", 3, 4}, {"three-in-eight", 3, 8},
               {"full", 4, 4}, {"wide", 5, 300}};
  for (const auto& seed : seeds)
    writeSeed(folder, seed.name, map_file_format::encode(map(seed.tiles, seed.room, seed.tiles + 1)));
  SaveData notFinite = map(3, 4, 1);
  // The list hands out shared pointers, so this changes the record that notFinite itself holds and
  // encode sees it.
  notFinite.tiles[1]->position[0] = std::numeric_limits<float>::quiet_NaN();
  writeSeed(folder, "not-finite", map_file_format::encode(notFinite));
  const std::vector<std::uint8_t> untyped = untypedMap();
  // This seed is put together by hand rather than by encode, so it is decoded before it is
  // written; a mismatch ends the run with 1, after the other seeds are already in the folder.
  const map_file_format::Decoded check = map_file_format::decode(untyped);
  if (check.status != map_file_format::DecodeStatus::Map || check.map->tiles.size() != 2) {
    std::fprintf(stderr, "the untyped seed does not read as a map: %s\n", check.error.c_str());
    return 1;
  }
  writeSeed(folder, "untyped", untyped);
  return 0;
}
