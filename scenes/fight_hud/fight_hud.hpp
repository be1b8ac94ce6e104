#pragma once
// The fight scene's interface: the pause button and panels, the end-of-fight replay and rating
// buttons, the reward panel, the no-connection warning, the countdown pop-ups, the transition
// overlay and the music source, wired to the in-fight menu (inGameManag), the reward panel
// (AfterGameUpgrade) and the ready sound (ReadyGo).
//
// The fight scene's builder calls buildFightHud and hands the pointers on: `rewards`, the two
// end-of-fight buttons and `koClip` to StickmanManag, `ready` and `go` to the countdown. The
// menu's effect sources (source1, source2) are the camera's and the shared sound object's when
// those exist already; a builder that makes them later sets them itself.
#include "platform/audio/audio_clip.hpp"

namespace platform {
class AudioSource;
class SceneObject;
class World;
}  // namespace platform

namespace core {
class AfterGameUpgrade;
class ReadyGo;
class inGameManag;
}  // namespace core

namespace scenes::fight_hud {

struct FightHud {
  platform::SceneObject* canvas = nullptr;        // the main canvas, 1280 x 720 reference
  core::inGameManag* menu = nullptr;              // pause, continue, home, replay, rating, music
  core::AfterGameUpgrade* rewards = nullptr;      // on the reward panel object (hidden at start)
  platform::SceneObject* replayButton = nullptr;  // hidden at start
  platform::SceneObject* rateButton = nullptr;    // hidden at start: a question with two buttons
  platform::SceneObject* wifiWarning = nullptr;   // hidden at start
  platform::SceneObject* ready = nullptr;         // countdown pop-ups, at scale 0 until the countdown
  platform::SceneObject* go = nullptr;
  core::ReadyGo* readyGo = nullptr;               // on `ready`: plays the ready sound at the start
  platform::AudioSource* music = nullptr;         // the menu's music source (source3)
  platform::SceneObject* transition = nullptr;    // the scene-transition overlay (hidden at start)
  platform::AudioClipRef koClip;                  // the knock-out sound for StickmanManag
};

FightHud buildFightHud(platform::World& world);

}  // namespace scenes::fight_hud
