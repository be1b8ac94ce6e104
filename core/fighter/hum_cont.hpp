#pragma once
// The human steering of one fighter. 0.02 s after it starts (when every present fighter has
// entered the list of living fighters) it counts the human fighters, picks the left or right
// on-screen stick, gives that stick its team colours and shows it; then every frame it turns the
// stick into the fighter's steering: `direction` (unit or zero, times `ability`), `directionJoy`
// (the raw stick times 4), `dirPower` (the last aim) and `JoystickTouch`. A dead fighter outside
// survival and the editor test loses its stick at once.
//
// The stick's two coloured graphics are its base and its knob, which the input service draws from
// the stick's definition; SetColorJoyLeft / SetColorJoyRight write those two colours.
#include <vector>

#include "platform/input/joystick.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class CharHP;
class GameManager;
class PlayerDirection;
class StickmanManag;

// The stick Init picks, and the slot whose team colours it takes.
struct StickChoice {
  platform::StickSide side = platform::StickSide::Left;
  int colourSlot = 0;  // 0 or 1
  constexpr bool operator==(const StickChoice&) const = default;
};

class humCont : public platform::Component {
 public:
  platform::Ref<GameManager> GameManag;               // the settings store, found when it starts
  platform::Ref<platform::Joystick> leftJoystick;     // the fight screen's sticks (found by side when unset)
  platform::Ref<platform::Joystick> rightJoystick;
  bool PlayerOneOrTwo = false;                        // set on the second player's fighter
  platform::Ref<PlayerDirection> playDir;             // the fighter (its own object when unset)
  platform::Ref<CharHP> CharData;                     // the fighter's health (its own object when unset)
  platform::Ref<platform::SceneObject> JoystickInput; // the chosen stick's object
  int numHumanJoueur = 0;                             // human fighters in the fight
  platform::Ref<StickmanManag> sMan;                  // the living fighters (found by type when unset)
  std::vector<platform::Color> teamColor;             // entries 2t and 2t + 1 for team t: base, knob

  void onStart() override;
  void onFrame() override;

  void Init();
  void SetColorJoyLeft(int slot);
  void SetColorJoyRight(int slot);

  // The stick choice of Init, by the second-player flag, the number of humans, the store's
  // LeftUser and Mode (-1 the editor test).
  static StickChoice chooseStick(bool playerOneOrTwo, int humans, bool leftUser, int mode);
  // The stick each frame reads (LeftUser counts in the editor test too).
  static platform::StickSide frameStick(bool playerOneOrTwo, int humans, bool leftUser);

 private:
  void setStickColours(platform::Joystick* stick, int slot);
  void steer(platform::Vec2 stick, PlayerDirection& hub) const;
};

}  // namespace core
