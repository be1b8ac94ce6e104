#pragma once
// ParamManager: the rules panel of the menu. Four on/off rules (gravity, instant KO, the energy
// shield, bullets against walls) flipped by touching their toggles, three sliders (damage
// multiplier, jump time, jump force) and a defaults button. It edits the store's fields at once;
// they are stored when the menu closes the panel (MenuManager::returnParam).
//
// The component sits on the panel object, so its enable handler runs each time the panel shows:
// it finds the store, shows every rule and binds the three bars (once; a later enable refreshes
// with the bars bound, so their handlers run on the values they are given).
//
// Jump times are whole physics steps: the fight fires a jump when its charge count equals the
// store's jump time, so a slider value between two steps is taken to the nearest step.
#include <array>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace platform

namespace core {
class GameManager;
}

namespace menus {

class MenuManager;

class ParamManager : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;
  using TextRef = platform::Ref<platform::Text>;
  using ImageRef = platform::Ref<platform::Image>;
  using Pair = std::array<ObjectRef, 2>;

  ObjectRef iconKoOn, iconKoOff;          // shown while instant KO is on / off
  ObjectRef iconShieldOn, iconShieldOff;  // shown while the shield is off / on
  TextRef gravityOn, instantKo, energyShieldOn, bulletCollOn;  // state words
  TextRef Gravity, Damage, Shield, bullet;                      // row captions
  Pair ON_OFF_G, ON_OFF_D, ON_OFF_S, ON_OFF_B;  // [0] shown while the rule is on, [1] while off
  std::array<TextRef, 2> DamMult, JumpTime, JumpForce;  // each value shown twice
  platform::Ref<platform::Slider> DamMultbar, JumpTimebar, JumpForcebar;  // 0 to 1
  ImageRef DamBar, JumpTimeBar, JumpForceBar;  // the filled part of each track
  platform::Ref<MenuManager> Menumanaj;        // its effects source plays Bip1 and ButtonPress1
  platform::Ref<core::GameManager> Gmanaj;     // found at each enable
  platform::Ref<platform::AudioSource> source; // plays the toggle click
  platform::AudioClipRef clickSound;
  float pastVal = 0.0f;  // the last value any of the three sliders wrote

  void defaultSettings();
  void setDamageMultiplier(float v);
  void setJumpTime(float v);
  void setJumpForce(float v);
  void refreshRulesPanel();
  void handleRulesTouch(platform::Vec2 screen);

  // The damage multiplier of a slider value: to the nearest tenth of v x 5, in single precision,
  // halves to the even tenth (0.05 gives 0.2, 0.15 gives 0.8).
  static float damageOf(float v);
  // Jump time in whole steps, 5 to 55.
  static float jumpTimeOf(float v);
  // Plain decimal form without fixed decimals: 175, 2.5, 1.2.
  static std::string plainNumber(float value);

  void onEnabled() override;
  void onFrame() override;

 private:
  void afterSlider(float written);
  void playMenu(const platform::AudioClipRef& clip);
  bool bound_ = false;
};

}  // namespace menus
