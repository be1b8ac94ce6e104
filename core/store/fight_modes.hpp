#pragma once
// The fight's modes (GameManager::Mode) and player types (GameManager::TypePl,
// PlayerDirection::Type), named once. Both stay plain ints: they are stored as ints and the menus
// write them as such.
namespace core {

namespace mode {
inline constexpr int kEditorTest = -1;     // the map editor's test fighter: not listed, never dies
inline constexpr int kNone = 0;            // a fresh store: no mode chosen yet
inline constexpr int kTwoSlots = 1;        // two-slot fights (1 and 2)
inline constexpr int kTwoSlotsOther = 2;
inline constexpr int kThreeSlots = 3;
inline constexpr int kFourSlots = 4;
inline constexpr int kSurvival = 5;
inline constexpr int kLevelFights = 6;
inline constexpr int kMin = kEditorTest;   // the range a stored mode is read within
inline constexpr int kMax = kLevelFights;

constexpr bool isTwoSlot(int m) { return m == kTwoSlots || m == kTwoSlotsOther; }
constexpr bool isVersus(int m) { return m >= kTwoSlots && m <= kFourSlots; }  // fights with a score per slot
}  // namespace mode

namespace player_type {
inline constexpr int kAbsent = -1;
inline constexpr int kHuman = 0;
inline constexpr int kComputerLevel0 = 1;  // types 1 to 3: a computer fighter of level 0 to 2
inline constexpr int kComputerLevel2 = 3;
inline constexpr int kMin = kAbsent;
inline constexpr int kMax = kComputerLevel2;

constexpr bool isComputer(int t) { return t >= kComputerLevel0 && t <= kComputerLevel2; }
constexpr int computerLevel(int t) { return t - kComputerLevel0; }  // 0 to 2
}  // namespace player_type

}  // namespace core
