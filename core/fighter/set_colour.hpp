#pragma once
// SetColour: colours the four fighters' body-part sprites when the fight scene starts. Each fighter
// takes its own colour code (one character per body part) or, in a versus fight where two present
// fighters share a team (and in modes 0 and -1), its team's colour on every coded part. The joint
// sprites then take the colour of a neighbouring part. Outlines are the fight set-up's (GameBegin).
//
// All four fighters are coloured, present or not. Nothing reaches past a list: a code longer than
// the fighter's parts stops at the last part, and a team without a colour leaves the parts as they
// are (the menu writes TeamPl directly, so the store's range check is not the only gate).
//
// The sprite lists are scene values; setFighter fills them from a fighter by its parts' names.
//
//   auto* colours = scene.createObject("SetColour")->addComponent<core::SetColour>();
//   for (int slot = 0; slot < 4; ++slot) colours->setFighter(slot, *fighterRoot[slot]);
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace core {

class GameManager;
class PlayerDirection;

using SpriteList = std::vector<platform::Ref<platform::Sprite>>;

// The colour of one colour-code symbol (0-9, a-f, A-F); none for any other character.
std::optional<platform::Color> codeColour(char symbol);

// Colours parts[k] by code[k] for every k within both; with a team colour every such part takes it.
// Returns false when the code is longer than the list (the rest is not applied).
bool colourParts(const SpriteList& parts, std::string_view code, const platform::Color* teamColour);
// Joint k takes the colour of part kJointSource[k] (see colour_settings.hpp), where both exist.
void colourJoints(const SpriteList& parts, const SpriteList& joints);

// A fighter's body-part sprites in colour-code order, and its joint sprites, found by object name
// under its root; a missing part leaves an empty entry.
SpriteList fighterPartSprites(const platform::SceneObject& root);
SpriteList fighterJointSprites(const platform::SceneObject& root);

// Colours one fighter outside the fight start (a level fight's opponent, the editor's test fighter):
// its parts by `code`, or every coded part in teamColours[teamColourIndex] when that index is 0 or
// more (an index outside the table leaves the parts as they are); then its joints.
void applyFighterColours(PlayerDirection& fighter, std::string_view code, int teamColourIndex = -1,
                         std::span<const platform::Color> teamColours = {});

class SetColour : public platform::Component {
 public:
  GameManager* gameManager = nullptr;  // the settings store, found at start
  SpriteList player1, player2, player3, player4;              // body-part sprites, colour-code order
  SpriteList player1Art, player2Art, player3Art, player4Art;  // joint sprites (11 each)
  bool teamGame = false;  // run-time; two present slots share a team
  int player1Team = 0, player2Team = 0, player3Team = 0, player4Team = 0;  // run-time; from TeamPl
  std::vector<platform::Color> TeamColor;  // one colour per team number (defaults: colour_settings)

  SetColour();

  // Fills slot's (0 to 3) part and joint lists from a fighter's root object.
  void setFighter(int slot, const platform::SceneObject& fighterRoot);

  // Individual codes in modes 1 to 4 without a shared team, and always in survival and level fights.
  static bool usesIndividualColours(int mode, bool teamGame);

  void onStart() override;

 private:
  SpriteList& partsOf(int slot);
  SpriteList& jointsOf(int slot);
  int& teamOf(int slot);
  const platform::Color* teamColour(int team) const;  // null outside TeamColor
};

}  // namespace core
