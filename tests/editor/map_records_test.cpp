// The map records: the list's room and counter rules, and angles brought into 0 up to 360.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/save_data.hpp"

namespace {

// Pins how a tile list grows, counts its changes and picks the entry to remove, and how angles are
// normalised. Capacity goes 0, 4, 8, 16, 32 as entries are added, and the change counter moves
// with successful changes only. Lists restored from a file take both numbers as given, unless the
// room is too small for the entries.
TEST(TileList, RoomStartsAtFourDoublesWhenFullAndSurvivesClear) {
  TileList list;
  EXPECT_EQ(list.capacity(), 0u);
  const struct {
    int tiles;
    std::size_t room;
  } steps[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}};
  int added = 0;
  for (const auto& step : steps) {
    while (added < step.tiles) {
      list.Add(std::make_shared<TileData>());
      ++added;
    }
    EXPECT_EQ(list.capacity(), step.room) << step.tiles;
  }
  EXPECT_EQ(list.version(), 17);
  list.Clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 32u);
  // Seventeen adds made 17; Clear counts as one more change, however many entries it drops.
  EXPECT_EQ(list.version(), 18);
  list.Add(std::make_shared<TileData>());
  EXPECT_EQ(list.capacity(), 32u);
}

TEST(TileList, RemoveTakesTheFirstEntryOfThatVeryRecord) {
  const auto a = std::make_shared<TileData>();
  const auto twin = std::make_shared<TileData>();  // equal content, another record
  TileList list;
  list.Add(a);
  list.Add(twin);
  list.Add(a);
  EXPECT_TRUE(list.Remove(a));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], twin);
  EXPECT_EQ(list[1], a);
  EXPECT_FALSE(list.Remove(std::make_shared<TileData>()));
  // Three adds and one removal make 4; the failed removal leaves the counter alone.
  EXPECT_EQ(list.version(), 4);
}

TEST(TileList, AListFromAFileKeepsItsRoomAndCounter) {
  const TileList list({std::make_shared<TileData>()}, 8, 123);
  EXPECT_EQ(list.capacity(), 8u);
  EXPECT_EQ(list.version(), 123);
  // A stated room of 0 cannot hold two entries, so the capacity becomes 2.
  EXPECT_EQ(TileList({std::make_shared<TileData>(), std::make_shared<TileData>()}, 0, 0).capacity(), 2u);
}

TEST(TileData, RotationIsStoredFromZeroUpTo360) {
  const struct {
    float degrees;
    // -720.5 plus three turns is 359.5. For -1e-6, adding 360 in float rounds to 360 itself, which
    // must still become 0.
    float stored;
  } cases[] = {{-90.0f, 270.0f}, {0.0f, 0.0f},    {90.0f, 90.0f},   {360.0f, 0.0f},   {450.0f, 90.0f},
               {-360.0f, 0.0f},  {-720.5f, 359.5f}, {359.5f, 359.5f}, {-1e-6f, 0.0f},  {-0.0f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    const float stored = wrapRotationDegrees(c.degrees);
    EXPECT_EQ(stored, c.stored) << c.degrees;
    // -0.0f compares equal to 0.0f, so only the sign bit shows a negative zero.
    EXPECT_FALSE(std::signbit(stored)) << c.degrees;
  }
}

}  // namespace
