#pragma once
// animeFightData: sets up a level fight (mode 6). When the fight scene's objects are created it
// draws one level code from its LevelData, decodes it and writes the opponent (slot 3) into the
// settings store and into fighter 3, before the map choice and the weapon equipping start.
//
// A level code, by character position:
//   0-10  colour code of fighter 3 (one character per body part)
//   11-12 weapon31 (first hand)   13-14 weapon32 (second hand, 0 none)   15-16 weapon33 (first foot, 0 none)
//   17-18 skin3 (accessory)       19 hp3 (size letter)   20 size3 (size letter)
//   21    level3 (player type)    22-23 Map
// Digits: '1' to '9' count 1 to 9, any other character 0. Size letters: l 0.5, g 0.75, n 1,
// o 1.25, h 1.5, H 2, m 2.5, M 3, any other 0. A health or size of 0 would leave the opponent dead
// or without a body, so an unknown letter keeps full health and normal size (logged).
#include <string>
#include <string_view>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace core {

class GameManager;
class PlayerDirection;
struct LevelData;

class animeFightData : public platform::Component {
 public:
  int Map = 0;                         // the decoded map number (added to this scene value)
  const LevelData* lvlData = nullptr;  // the level codes
  GameManager* Gmanag = nullptr;       // the settings store, found when created
  std::string Data;                    // the chosen level code
  std::string color3;                  // the decoded colour code (put in front of this scene value)
  int weapon31 = 0;                    // first-hand weapon number (added)
  int weapon32 = 0;                    // second-hand weapon number, 0 none (added)
  int weapon33 = 0;                    // first-foot weapon number, 0 none (added)
  int skin3 = 0;                       // accessory number (added)
  float hp3 = 0.0f;                    // starting health, 1 full
  float size3 = 0.0f;                  // the opponent's scale
  int level3 = 0;                      // the opponent's player type (1 to 3: computer level 0 to 2)
  PlayerDirection* charact3 = nullptr; // fighter 3's hub
  platform::Vec3 depPl3{};             // a displacement of fighter 3, metres

  // The digit value of `c` times `multiplier`.
  static int charToInt(char c, int multiplier);
  // The size-letter value of `c` (0 for a character outside the table).
  static float charToFloat(char c);

  void onCreated() override;

  // Decodes `code` into the fields above (steps 3 and 4); false, logged, for a code shorter than
  // 24 characters, which then changes nothing.
  bool decode(std::string_view code);

 private:
  void writeStore();
  void placeFighter();
};

}  // namespace core
