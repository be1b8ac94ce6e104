#pragma once
// inGameManag: the fight scene's music and in-fight controls. When the scene starts it picks the
// music by mode, sets the sound volumes from the store and the engine's time settings for the
// fight. Its public operations are bound to the scene's buttons.
//
// Replay and rating do not reload at once: they show the transition overlay and start a countdown
// of frames, so the overlay is drawn before the reload (the 48th frame after the press).
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {

class GameManager;

class inGameManag : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;
  using SourceRef = platform::Ref<platform::AudioSource>;

  ObjectRef Pause;       // the pause button
  ObjectRef Home;        // the home button
  ObjectRef PausePanel;  // the two pause panels
  ObjectRef PausePane2;
  ObjectRef StatCanvas;  // shown while paused
  SourceRef source1;     // effect sound sources (effect volume)
  SourceRef source2;
  SourceRef source3;     // the music source (music volume)
  platform::AudioClipRef Intro;                // the intro of modes 1 and 2, before the music
  platform::AudioClipRef PlayerMusic2;         // the music of modes 3 and 4
  platform::AudioClipRef PlayerMusicSurvival;  // the survival music
  ObjectRef transition;    // the scene-transition overlay
  ObjectRef ReplayButton;
  ObjectRef RateButton;
  int timeToReset = 1;     // the reload countdown in frames; below 2 it is idle
  platform::Ref<GameManager> gameManager;  // the store, found at start

  void Replay();         // reload the fight after the countdown
  void Rate(int open);   // store the rated flag, open the store page unless 0, and replay
  void HomeG();          // back to the menu scene
  void PauseG();         // time stands still, every sound source is muted
  void Continue();       // time runs again, every sound source is unmuted
  void Play();           // restarts the music source

  void onStart() override;
  void onFrame() override;  // the reload countdown

 private:
  void startMusic();
  void startReload();
  void muteAll(bool mute);
};

}  // namespace core
