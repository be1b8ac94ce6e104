// Loading a map costs a small multiple of its file: any file the size cap admits loads or is
// refused within 64 MB. The program counts every allocation (operator new is replaced below),
// so the bound is checked on the real load, file read and decoding included.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "editor/editor_settings.hpp"
#include "editor/map_file_format.hpp"
#include "editor/map_file_store.hpp"
#include "tests/platform/storage/nrbf_bytes.hpp"
#include "tests/support/data_home_test.hpp"

namespace {

// Replaces the global allocation operators with versions that keep a running total of live heap
// bytes and its highest value, then loads awkward map files and checks the answer and the memory
// growth. For a case, the encoded bytes are written as map 1, the peak is reset to the current
// total, and LoadTile runs. The peak minus that starting total is what the load cost, whether it
// succeeded or was refused.
std::atomic<std::size_t> g_current{0};
std::atomic<std::size_t> g_peak{0};

void* counted(std::size_t size) {
  // malloc(0) may return null, which the next line would report as exhausted memory, so a zero
  // request asks for one byte.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  // Adds the block's usable size, not the requested one, because uncounted can get the same figure
  // from the pointer alone; the unsized delete has no size to subtract.
  const std::size_t now = g_current += malloc_usable_size(p);
  std::size_t peak = g_peak.load();
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void uncounted(void* p) {
  if (p == nullptr) return;
  g_current -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

namespace s = editor_settings;
constexpr std::size_t kMemoryBound = 64u * 1024 * 1024;

std::vector<std::uint8_t> manyTiles(int count) {
  SaveData map;
  for (int i = 0; i < count; ++i)
    map.tiles.Add(std::make_shared<TileData>(TileData{i % 7, {1.0f, 1.0f}, {static_cast<float>(i), 0.0f}, 0.0f}));
  return map_file_format::encode(map);
}

// Every stream is at most the size cap.
struct Case {
  const char* name;
  std::vector<std::uint8_t> (*bytes)();
  // False means LoadTile must return null.
  bool loads;
};

const Case kCases[] = {
    {"one class declaring 8.3 million members",
     [] {
       NrbfBytes b;
       b.header().u8(4).i32(1).str("C").i32(8300000);
       // Two bytes follow for each declared member, 16,600,000 in all, so the declared count comes
       // with a body of matching length.
       b.bytes.resize(b.bytes.size() + 2 * 8300000, 0);
       return b.end().bytes;
     },
     false},
    {"2.7 million empty strings",
     [] {
       NrbfBytes b;
       b.header();
       for (int i = 1; i <= 2700000; ++i) b.u8(6).i32(i).u8(0);
       return b.end().bytes;
     },
     false},
    {"a million nulls in one run",
     [] { return NrbfBytes{}.header().u8(16).i32(1).i32(1000000).u8(14).i32(1000000).end().bytes; }, false},
    {"a map of 240,000 tiles", [] { return manyTiles(240000); }, false},
    {"a map of 20,000 tiles", [] { return manyTiles(20000); }, true},
};

using MapMemory = test_support::DataHomeTest;

TEST_F(MapMemory, AnyFileTheSizeCapAdmitsLoadsOrIsRefusedWithin64MB) {
  ASSERT_TRUE(map_files::ensureMapsFolder());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      const std::vector<std::uint8_t> bytes = c.bytes();
      ASSERT_LE(bytes.size(), s::kMaxMapFileBytes);
      writeText(map_files::mapFilePath(1), std::string(bytes.begin(), bytes.end()));
    }
    const std::size_t before = g_current.load();
    // Without this reset, the higher peak left by building the case or by an earlier load would be
    // charged to this one.
    g_peak = before;
    const bool loaded = MapFileStore::LoadTile("01") != nullptr;
    EXPECT_EQ(loaded, c.loads);
    EXPECT_LE(g_peak.load() - before, kMemoryBound) << (g_peak.load() - before) / (1024 * 1024) << " MB";
  }
}

}  // namespace
