/*
 * Colours sprites in two passes: parts first, from a code or a team colour, then joints, which
 * copy what their parts now show. The part and joint lists are matched to the code and to
 * kJointSource by index alone, so their order and their empty entries matter. SetColour does this
 * for the four slots at start, from lists that setFighter must have filled before;
 * applyFighterColours does it for one fighter and gathers the lists itself.
 */
#include "core/fighter/set_colour.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/fighter/colour_settings.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogNoSettingsStore = "SetColour: no settings store in the scene";
constexpr std::string_view kLogTeamOutOfRange = "SetColour: no team colour for team ";
constexpr std::string_view kLogCodeTooLong = "SetColour: colour code longer than the fighter's parts, slot ";
}  // namespace

namespace cs = colour_settings;

namespace {

// The colour-code alphabet (red, green, blue); lower- and upper-case letters differ.
struct CodeSymbol {
  char symbol;
  platform::Color colour;
};
constexpr CodeSymbol kAlphabet[] = {
    {'0', {0.4528f, 0.1728f, 0.0f, 1.0f}}, {'1', {0.7f, 0.0f, 0.0f, 1.0f}},
    {'2', {1.0f, 0.0f, 0.0f, 1.0f}},       {'3', {1.0f, 0.384f, 0.0f, 1.0f}},
    {'4', {1.0f, 0.7f, 0.0f, 1.0f}},       {'5', {1.0f, 1.0f, 0.0f, 1.0f}},
    {'6', {0.5f, 1.0f, 0.5f, 1.0f}},       {'7', {0.0f, 1.0f, 0.0f, 1.0f}},
    {'8', {0.0f, 0.5283f, 0.0f, 1.0f}},    {'9', {0.0f, 1.0f, 1.0f, 1.0f}},
    {'a', {0.0f, 0.5f, 1.0f, 1.0f}},       {'A', {0.0f, 0.0f, 1.0f, 1.0f}},
    {'b', {0.1f, 0.2f, 0.5f, 1.0f}},       {'B', {0.5f, 0.0f, 1.0f, 1.0f}},
    {'c', {0.5f, 0.0f, 0.5f, 1.0f}},       {'C', {1.0f, 0.0f, 1.0f, 1.0f}},
    {'d', {1.0f, 0.514151f, 1.0f, 1.0f}},  {'D', {1.0f, 0.6557f, 0.45754f, 1.0f}},
    {'e', {1.0f, 1.0f, 1.0f, 1.0f}},       {'E', {0.8f, 0.8f, 0.8f, 1.0f}},
    {'f', {0.368f, 0.368f, 0.368f, 1.0f}}, {'F', {0.0f, 0.0f, 0.0f, 1.0f}},
};

platform::Sprite* spriteOn(const platform::SceneObject* o) {
  return o ? o->getComponent<platform::Sprite>() : nullptr;
}

platform::Ref<platform::Sprite> refTo(platform::Sprite* s) {
  return s ? s->ref<platform::Sprite>() : platform::Ref<platform::Sprite>();
}

// Joint sprites sit on a part: a child of a child of the root.
const platform::SceneObject* findJoint(const platform::SceneObject& root, std::string_view name) {
  // The first part, in kPartNames order, that has a child of this name wins.
  for (std::string_view part : cs::kPartNames)
    if (const platform::SceneObject* p = root.findChild(part))
      if (const platform::SceneObject* j = p->findChild(name)) return j;
  return nullptr;
}

}  // namespace

std::optional<platform::Color> codeColour(char symbol) {
  // Compares exactly, so 'b' and 'B' find different entries.
  for (const CodeSymbol& s : kAlphabet)
    if (s.symbol == symbol) return s.colour;
  return std::nullopt;
}

bool colourParts(const SpriteList& parts, std::string_view code, const platform::Color* teamColour) {
  // The code's length limits the team colour too: a three-character code colours three parts, and
  // an empty one colours none and still returns true.
  const std::size_t n = std::min(code.size(), parts.size());
  for (std::size_t k = 0; k < n; ++k) {
    platform::Sprite* sprite = parts[k].get();
    // A missing sprite still uses up its character, so the later parts keep theirs.
    if (!sprite) continue;
    if (teamColour) {
      sprite->color = *teamColour;
    } else if (std::optional<platform::Color> c = codeColour(code[k])) {
      sprite->color = *c;
    }
  }
  return code.size() <= parts.size();
}

void colourJoints(const SpriteList& parts, const SpriteList& joints) {
  // The second bound keeps k inside kJointSource when a list holds more joints than the table
  // describes.
  for (std::size_t k = 0; k < joints.size() && k < static_cast<std::size_t>(cs::kJointCount); ++k) {
    const auto source = static_cast<std::size_t>(cs::kJointSource[k]);
    platform::Sprite* joint = joints[k].get();
    platform::Sprite* part = source < parts.size() ? parts[source].get() : nullptr;
    if (joint && part) joint->color = part->color;
  }
}

SpriteList fighterPartSprites(const platform::SceneObject& root) {
  SpriteList parts;
  // Pushes an entry even when the part is missing; skipping it would shift every later part to the
  // wrong code character.
  for (std::string_view name : cs::kPartNames) parts.push_back(refTo(spriteOn(root.findChild(name))));
  return parts;
}

SpriteList fighterJointSprites(const platform::SceneObject& root) {
  SpriteList joints;
  for (std::string_view name : cs::kJointNames) joints.push_back(refTo(spriteOn(findJoint(root, name))));
  return joints;
}

void applyFighterColours(PlayerDirection& fighter, std::string_view code, int teamColourIndex,
                         std::span<const platform::Color> teamColours) {
  const platform::SceneObject& root = fighter.object();
  SpriteList parts = fighterPartSprites(root);
  if (teamColourIndex >= 0) {
    // With the default empty table, any index of 0 or more ends here; the joints below are still
    // matched to the unchanged parts.
    if (static_cast<std::size_t>(teamColourIndex) >= teamColours.size()) {
      platform::log::warning(kLogTeamOutOfRange, teamColourIndex);
    } else {
      colourParts(parts, code, &teamColours[static_cast<std::size_t>(teamColourIndex)]);
    }
  } else {
    colourParts(parts, code, nullptr);
  }
  colourJoints(parts, fighterJointSprites(root));
}

SetColour::SetColour() : TeamColor(std::begin(cs::kTeamColors), std::end(cs::kTeamColors)) {}

void SetColour::setFighter(int slot, const platform::SceneObject& fighterRoot) {
  // partsOf and jointsOf index their tables unchecked, so the slot has to be tested here.
  if (slot < 0 || slot >= settings::kSlotCount) return;
  partsOf(slot) = fighterPartSprites(fighterRoot);
  jointsOf(slot) = fighterJointSprites(fighterRoot);
}

// A shared team matters only in versus modes; modes above kFourSlots use codes whatever teamGame
// says.
bool SetColour::usesIndividualColours(int m, bool teamGame) {
  return (!teamGame && mode::isVersus(m)) || m > mode::kFourSlots;
}

void SetColour::onStart() {
  gameManager = findGameManager(world());
  if (!gameManager) {
    platform::log::warning(kLogNoSettingsStore);
    return;
  }
  const GameManager& gm = *gameManager;

  for (int slot = 0; slot < settings::kSlotCount; ++slot) teamOf(slot) = gm.TeamPl[static_cast<std::size_t>(slot)];
  teamGame = false;
  // Compares each pair of slots once. With teams 0, 1, 0, 2 the first and third slots make it a
  // team game, but only if neither is absent.
  for (int i = 0; i < settings::kSlotCount; ++i)
    for (int j = i + 1; j < settings::kSlotCount; ++j)
      if (teamOf(i) == teamOf(j) && gm.TypePl[static_cast<std::size_t>(i)] != player_type::kAbsent &&
          gm.TypePl[static_cast<std::size_t>(j)] != player_type::kAbsent)
        teamGame = true;
  const bool individual = usesIndividualColours(gm.Mode, teamGame);

  for (int slot = 0; slot < settings::kSlotCount; ++slot) {
    // Null tells colourParts to use the code, which is why a team without a colour has to leave
    // the loop early below.
    const platform::Color* team = nullptr;
    if (!individual) {
      team = teamColour(teamOf(slot));
      // Without a colour for the team the parts stay as authored rather than take a code's colours.
      if (!team) {
        platform::log::warning(kLogTeamOutOfRange, teamOf(slot));
        continue;
      }
    }
    const SpriteList& parts = partsOf(slot);
    // An empty list means the slot was never filled, so it is not reported as a code that is too
    // long.
    if (!colourParts(parts, gameManager->colorOf(slot), team) && !parts.empty())
      platform::log::warning(kLogCodeTooLong, slot + 1);
  }
  // Runs after the parts because joints copy their colours; slots skipped above are included and
  // take the authored ones.
  for (int slot = settings::kSlotCount - 1; slot >= 0; --slot) colourJoints(partsOf(slot), jointsOf(slot));
}

// This and the two accessors below return the member itself, so writes through them stick; the
// slot must be 0 to 3.
SpriteList& SetColour::partsOf(int slot) {
  SpriteList* lists[] = {&player1, &player2, &player3, &player4};
  return *lists[slot];
}

SpriteList& SetColour::jointsOf(int slot) {
  SpriteList* lists[] = {&player1Art, &player2Art, &player3Art, &player4Art};
  return *lists[slot];
}

int& SetColour::teamOf(int slot) {
  int* teams[] = {&player1Team, &player2Team, &player3Team, &player4Team};
  return *teams[slot];
}

// The pointer goes into TeamColor and holds only until that vector is resized or replaced.
const platform::Color* SetColour::teamColour(int team) const {
  if (team < 0 || static_cast<std::size_t>(team) >= TeamColor.size()) return nullptr;
  return &TeamColor[static_cast<std::size_t>(team)];
}

}  // namespace core
