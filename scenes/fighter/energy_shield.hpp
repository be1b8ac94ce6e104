#pragma once
// The fighter's energy shield and the sounds of its two stick gestures.
#include "platform/audio/audio_clip.hpp"

namespace platform {
class SceneObject;
}

namespace scenes {

// Makes `shield` (the fighter's object on its team's weapon layer) the energy shield: a round
// static body that meets only the enemies' bodies and weapons, drawn as a see-through disc in the
// team's colour, with its growth, lifetime and colour components. The object is left switched off.
void buildEnergyShield(platform::SceneObject& shield);

platform::AudioClipRef jumpClip();    // a rising whoosh
platform::AudioClipRef shieldClip();  // a low hum that swells

}  // namespace scenes
