#pragma once
// The sounds of held weapons, generated once (there are no sound files): the clash and hit clips
// every hit component plays, and the whoosh of a dash.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"

namespace weapons {

// The clash and hit clips shared by the weapons' hit components.
const core::ArmeObject& weaponContactSounds();
// A short falling whoosh.
const platform::AudioClipRef& dashWhoosh();

}  // namespace weapons
