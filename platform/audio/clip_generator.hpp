#pragma once
// Makes a short sound clip from two curves, for blips that need no sound file (the logo's).
//
// - The clip lasts as long as the volume curve: from 0 to its last key's time, in seconds,
//   ceil(length x sampleRate) mono frames (0.5 s at 11025 Hz: 5513).
// - The volume curve gives the wave's amplitude at each time.
// - The frequency curve gives the length of one wave, in seconds, at each time: 0.0077 is about
//   130 Hz and 0.0024 about 410 Hz. The wave is a sine whose phase advances by 1/sampleRate over
//   that length per frame, so a changing length glides the pitch without clicks. A length below
//   two frames is taken as two frames (the highest pitch the rate can carry).
// - The vibrato (x, y, z) wobbles the amplitude: x is the wobble's period in seconds, y its depth
//   (0 none, 1 down to silence at each trough), z the time it begins. A period of 0 or less, or a
//   depth of 0, means none.
// Samples are not clamped; the mixer clamps what it sends out.
#include <string>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

AudioClipRef generateClip(std::string name, const Curve& volume, const Curve& frequency, Vec3 vibrato,
                          int sampleRate);

}  // namespace platform
