// Writes a seed corpus for the fuzz target: map files of several shapes, made by the writer.
// Usage: nrbf_seed_writer <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editor/map_file_format.hpp"

namespace {

SaveData map(int tiles, std::size_t room, std::int32_t version) {
  std::vector<std::shared_ptr<TileData>> records;
  for (int i = 0; i < tiles; ++i) {
    const float f = static_cast<float>(i);
    records.push_back(std::make_shared<TileData>(TileData{i % 12, {1.0f + f, 0.5f}, {f * 2.0f, -f}, f * 30.0f}));
  }
  SaveData data;
  data.tiles = TileList(std::move(records), room, version);
  return data;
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
  for (const auto& seed : seeds) {
    const std::vector<std::uint8_t> bytes = map_file_format::encode(map(seed.tiles, seed.room, seed.tiles + 1));
    std::ofstream out(folder / (std::string("seed-") + seed.name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
