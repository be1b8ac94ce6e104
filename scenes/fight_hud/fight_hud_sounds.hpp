#pragma once
// The fight interface's sounds, generated from volume and pitch curves (there are no sound files).
#include "platform/audio/audio_clip.hpp"

namespace scenes::fight_hud {

platform::AudioClipRef makeCoinClip();     // a bright two-note chime, with the gold total
platform::AudioClipRef makeLevelUpClip();  // a rising four-note arpeggio, with the level-up banner
platform::AudioClipRef makeKoClip();       // a falling growl, at each knock-out
platform::AudioClipRef makeReadyClip();    // a short beep, at the countdown's "ready"
platform::AudioClipRef makeIntroClip();          // a rising fanfare before the two-slot fights' music
platform::AudioClipRef makeDuelMusicClip();      // the two-slot fights' looping music
platform::AudioClipRef makeCrowdMusicClip();     // the three- and four-slot fights' looping music
platform::AudioClipRef makeSurvivalMusicClip();  // the survival run's looping music

}  // namespace scenes::fight_hud
