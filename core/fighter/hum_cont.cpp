/*
 * Links the on-screen sticks to one fighter's PlayerDirection. onStart fills the references the
 * set-up left empty and schedules Init, whose count of human fighters then decides which stick
 * onFrame reads. Two static functions choose the side, one for the stick that is shown and
 * coloured, one for the per-frame reading. Both the live stick and the released stick of a dead
 * fighter go through steer, which writes the hub's steering fields.
 */
#include "core/fighter/hum_cont.hpp"

#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/fight_modes.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace core {

namespace {
constexpr std::string_view kLogHumanCount = "humCont: human fighters: ";
constexpr std::string_view kLogStickLeft = "humCont: left stick for slot ";
constexpr std::string_view kLogStickRight = "humCont: right stick for slot ";
}  // namespace

namespace {

constexpr float kStickToUnit = 4.0f;       // a stick's longest vector (0.25) times this is 1
constexpr float kShortestSteer = 0.00001f;  // shorter steering vectors count as none
constexpr float kInitDelay = 0.02f;        // seconds: every present fighter has entered the list by then

// Very short vectors become zero, which also avoids dividing by a zero length when the stick is at
// rest.
platform::Vec2 normalisedOrZero(platform::Vec2 v) {
  const float length = v.length();
  return length <= kShortestSteer ? platform::Vec2{} : v / length;
}

}  // namespace

// The second-player flag picks the colour slot in every case, but the side only when the count is
// not 1. A lone human with the flag set and leftUser false gets the right stick in the colours of
// slot 1; with two humans, the fighter without the flag gets the left stick and slot 0.
StickChoice humCont::chooseStick(bool playerOneOrTwo, int humans, bool leftUser, int m) {
  const int slot = playerOneOrTwo ? 1 : 0;
  if (humans == 1) {
    const bool left = leftUser && m != mode::kEditorTest;
    return {left ? platform::StickSide::Left : platform::StickSide::Right, slot};
  }
  return {playerOneOrTwo ? platform::StickSide::Right : platform::StickSide::Left, slot};
}

// Until Init has counted, humans is 0 and the left stick is read whatever the flags say. With
// exactly one human the side follows leftUser alone, even on a fighter marked as second player.
platform::StickSide humCont::frameStick(bool playerOneOrTwo, int humans, bool leftUser) {
  if (playerOneOrTwo && humans > 1) return platform::StickSide::Right;
  if (humans == 1) return leftUser ? platform::StickSide::Left : platform::StickSide::Right;
  return platform::StickSide::Left;
}

void humCont::onStart() {
  if (GameManager* store = findGameManager(world())) GameManag = store->ref<GameManager>();
  // The sticks, the list of living fighters and the fighter's own parts belong to the scene, not
  // to the fighter's template: found here when the set-up did not hand them in.
  if (!leftJoystick || !rightJoystick)
    for (platform::Joystick* stick : world().findObjectsOfType<platform::Joystick>(true)) {
      // Only an empty slot is filled, so a stick handed in by the set-up is kept, and of several
      // sticks on one side the first one found wins.
      auto& slot = stick->side() == platform::StickSide::Left ? leftJoystick : rightJoystick;
      if (!slot) slot = stick->ref<platform::Joystick>();
    }
  if (!sMan)
    if (StickmanManag* sm = findStickmanManag(world())) sMan = sm->ref<StickmanManag>();
  if (!playDir)
    if (auto* hub = object().getComponent<PlayerDirection>()) playDir = hub->ref<PlayerDirection>();
  if (!CharData)
    if (auto* hp = object().getComponent<CharHP>()) CharData = hp->ref<CharHP>();
  numHumanJoueur = 0;
  // The count has to wait: fighters that have not yet entered sMan->targets would be missed, and a
  // count of 1 in place of 2 changes the stick chosen.
  invoke(settings::kInvokeHumanInit, kInitDelay, &humCont::Init);
}

void humCont::Init() {
  const int m = GameManag ? GameManag->Mode : mode::kNone;
  // The editor test does not look at the list and always counts one human.
  if (m == mode::kEditorTest) {
    numHumanJoueur = 1;
  } else {
    numHumanJoueur = 0;
    if (sMan)
      for (const auto& fighter : sMan->targets)
        if (fighter && fighter->Type == player_type::kHuman) ++numHumanJoueur;
  }
  platform::log::info(kLogHumanCount, numHumanJoueur);

  const StickChoice choice = chooseStick(PlayerOneOrTwo, numHumanJoueur, GameManag && GameManag->LeftUser, m);
  const bool left = choice.side == platform::StickSide::Left;
  platform::log::info(std::string(left ? kLogStickLeft : kLogStickRight) +
                      std::to_string(choice.colourSlot));
  platform::Joystick* stick = left ? leftJoystick.get() : rightJoystick.get();
  // Kept so that onFrame can hide this same stick when the fighter dies; it stays empty when there
  // is no stick on the chosen side.
  JoystickInput = stick ? stick->object().ref() : platform::Ref<platform::SceneObject>();
  if (left)
    SetColorJoyLeft(choice.colourSlot);
  else
    SetColorJoyRight(choice.colourSlot);

  if (m != mode::kEditorTest && JoystickInput) JoystickInput->setActive(true);
}

void humCont::SetColorJoyLeft(int slot) { setStickColours(leftJoystick.get(), slot); }

void humCont::SetColorJoyRight(int slot) { setStickColours(rightJoystick.get(), slot); }

// The slot leads to a team through TeamPl, and the team to a pair of colours: team 2 uses entries
// 4 and 5. A slot or team outside the tables leaves the stick's colours as they are.
void humCont::setStickColours(platform::Joystick* stick, int slot) {
  if (!stick || !GameManag || slot < 0 || slot >= static_cast<int>(GameManag->TeamPl.size())) return;
  const int team = GameManag->TeamPl[static_cast<size_t>(slot)];
  const size_t base = static_cast<size_t>(2 * team);
  // A negative team makes base wrap to a huge value, so the sign is tested before base is compared
  // with the table size.
  if (team < 0 || base + 1 >= teamColor.size()) return;
  stick->definition().baseColor = teamColor[base];
  stick->definition().knobColor = teamColor[base + 1];
}

// The tilt's strength survives only in directionJoy. With no Devx or Devy, a stick at (0.1, 0)
// gives directionJoy (0.4, 0), but direction has the full length of ability.
void humCont::steer(platform::Vec2 stick, PlayerDirection& hub) const {
  hub.direction = stick;
  hub.directionJoy = stick * kStickToUnit;
  hub.direction = normalisedOrZero(hub.direction + platform::Vec2{hub.Devx, hub.Devy}) * hub.ability;
  // Tests the stick and not direction, because Devx and Devy can make direction non-zero with the
  // stick at rest; dirPower must keep the last real aim.
  if (hub.directionJoy != platform::Vec2{}) hub.dirPower = hub.direction;
}

void humCont::onFrame() {
  PlayerDirection* hub = playDir.get();
  if (!hub) return;
  const bool leftUser = GameManag && GameManag->LeftUser;
  const bool left = frameStick(PlayerOneOrTwo, numHumanJoueur, leftUser) == platform::StickSide::Left;
  const platform::Joystick* stick = left ? leftJoystick.get() : rightJoystick.get();

  hub->JoystickTouch = stick && stick->held();
  steer(stick ? stick->vector() : platform::Vec2{}, *hub);

  // A dead fighter outside survival and the editor test reads as a released stick from now on.
  const bool survival = GameManag && GameManag->Survival;
  const bool editorTest = GameManag && GameManag->Mode == mode::kEditorTest;
  // Runs after the normal steering so that it overrides it within the same frame. The empty stick
  // leaves dirPower alone, and Devx and Devy still count in direction.
  if (CharData && CharData->Hp < 0.0f && !survival && !editorTest) {
    if (JoystickInput) JoystickInput->setActive(false);
    steer({}, *hub);
  }
}

}  // namespace core
