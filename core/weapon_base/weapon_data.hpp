#pragma once
// The weapon family's data assets: tuning arrays, colour tables, sounds and effect templates.
// They are authored once with the game's data and shared read-only by pointer between every
// template that uses them, so a field that holds one is a `const T*` (null when none is set).
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
struct Template;
}  // namespace platform

namespace core {

// Per power number of one weapon.
struct WeaponData {
  std::vector<int> ActiveDuration;     // how long the power lasts, physics steps
  std::vector<int> Cooldown;           // cooldown after it fires, physics steps
  std::vector<platform::Color> col;    // the indicator's colour while that power is ready
};

// A colour table: a colour receiver indexes it by team (0 to 3), a multi-power controller by power.
struct ColorSheme {
  std::vector<platform::Color> Colors;
};

// The clips of weapon contacts (the kill zones also play soundHit).
struct ArmeObject {
  std::vector<platform::AudioClipRef> soundClash;  // a clash of two weapons
  std::vector<platform::AudioClipRef> soundHit;    // a weapon striking a body part
};

// The effect and projectile templates of one power, indexed by the power's variant number.
struct ParticleConteneur {
  std::vector<const platform::Template*> PartEclat;
};

}  // namespace core
