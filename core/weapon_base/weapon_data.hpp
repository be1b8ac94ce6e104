#pragma once
// The weapon family's data assets: tuning arrays, colour tables, sounds and effect templates.
// They are authored once with the game's data and shared read-only by pointer between every
// template that uses them, so a field that holds one is a `const T*` (null when none is set).
//
// The reads by number are bounds-checked: a number outside an array gives the stated fallback, so
// a template that lists fewer entries than its controller asks for never reads past the end.
#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
struct Template;
}  // namespace platform

namespace core {

namespace weapon_data_detail {
template <class T>
T entryOr(const std::vector<T>& values, int index, T fallback) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                        : fallback;
}
}  // namespace weapon_data_detail

// Per power number of one weapon.
struct WeaponData {
  std::vector<int> ActiveDuration;     // how long the power lasts, physics steps
  std::vector<int> Cooldown;           // cooldown after it fires, physics steps
  std::vector<platform::Color> col;    // the indicator's colour while that power is ready

  // Entry `power` of each array; 0 steps, or `fallback`, outside it.
  int duration(int power) const { return weapon_data_detail::entryOr(ActiveDuration, power, 0); }
  int cooldown(int power) const { return weapon_data_detail::entryOr(Cooldown, power, 0); }
  platform::Color readyColour(int power, platform::Color fallback) const {
    return weapon_data_detail::entryOr(col, power, fallback);
  }
};

// A colour table: a colour receiver indexes it by team (0 to 3), a multi-power controller by power.
struct ColorSheme {
  std::vector<platform::Color> Colors;

  // Entry `index`, or `fallback` outside the table.
  platform::Color colour(int index, platform::Color fallback) const {
    return weapon_data_detail::entryOr(Colors, index, fallback);
  }
};

// The clips of weapon contacts (the kill zones also play soundHit).
struct ArmeObject {
  std::vector<platform::AudioClipRef> soundClash;  // a clash of two weapons
  std::vector<platform::AudioClipRef> soundHit;    // a weapon striking a body part
};

// The effect and projectile templates of one power, indexed by the power's variant number.
struct ParticleConteneur {
  std::vector<const platform::Template*> PartEclat;

  // Entry `variant`, or null outside the list (or where the entry is empty).
  const platform::Template* at(int variant) const {
    return weapon_data_detail::entryOr<const platform::Template*>(PartEclat, variant, nullptr);
  }
};

}  // namespace core
