#include "scenes/fight/level_codes.hpp"

#include "core/modes/level_data.hpp"

namespace scenes::fight {

// Each code: colours (11), first-hand weapon (2), second-hand weapon (2), foot weapon (2),
// accessory (2), health letter, size letter, player type, map (2). The later levels use the
// weapons only level fights hand out (42 to 45) and grow the opponent.
const core::LevelData& levelCodes() {
  static const core::LevelData data{{
      "22222222222" "01" "00" "00" "01" "n" "n" "1" "00",
      "FFFFFFFFFFF" "14" "00" "00" "01" "o" "n" "2" "03",
      "77777777777" "19" "00" "00" "01" "h" "H" "2" "10",
      "CCCCCCCCCCC" "06" "06" "00" "01" "n" "g" "3" "24",
      "55555555555" "09" "00" "11" "01" "o" "n" "2" "15",
      "eeeeeeeeeee" "42" "00" "00" "01" "h" "n" "3" "33",
      "bbbbbbbbbbb" "43" "00" "00" "01" "o" "n" "3" "35",
      "33333333333" "44" "00" "00" "01" "M" "M" "3" "40",
      "AAAAAAAAAAA" "45" "00" "00" "01" "H" "n" "3" "26",
  }};
  return data;
}

}  // namespace scenes::fight
