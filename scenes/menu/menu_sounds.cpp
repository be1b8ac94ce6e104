// The menu's sounds, made by the clip generator: short blips for the buttons, a low buzz for a
// refused action, a coin chime, and a slow arpeggio that loops as the menu music.
#include <string>
#include <vector>

#include "menus/menu_manager.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/audio/note_curves.hpp"
#include "platform/runtime/curve.hpp"
#include "scenes/menu/menu_scene_parts.hpp"

namespace scenes::menu {

using platform::AudioClipRef;
using platform::Curve;
using platform::CurveKey;

namespace {

constexpr int kSampleRate = 22050;


AudioClipRef blip(std::string_view name, std::vector<float> hertz, float noteSeconds, float loudness) {
  const float length = noteSeconds * static_cast<float>(hertz.size());
  const Curve volume({{0.0f, loudness}, {length * 0.7f, loudness * 0.8f}, {length, 0.0f}});
  return platform::generateClip(str(name), volume, platform::heldNotes(hertz, noteSeconds, 0.005f, length), {}, kSampleRate);
}

AudioClipRef music() {
  // Two bars of a minor arpeggio, soft attack and release on every note.
  const std::vector<float> line = {220.0f, 261.63f, 329.63f, 392.0f, 329.63f, 261.63f, 196.0f, 246.94f,
                                   293.66f, 392.0f, 293.66f, 246.94f, 174.61f, 220.0f, 261.63f, 349.23f};
  constexpr float note = 0.3f;
  std::vector<CurveKey> loud;
  for (size_t i = 0; i < line.size(); ++i) {
    const float t = static_cast<float>(i) * note;
    loud.push_back({t, 0.05f});
    loud.push_back({t + 0.04f, 0.6f});
    loud.push_back({t + note - 0.02f, 0.25f});
  }
  const float length = note * static_cast<float>(line.size());
  loud.push_back({length, 0.05f});
  return platform::generateClip("menuMusic", Curve(loud), platform::heldNotes(line, note, 0.01f, length), {0.004f, 5.0f, 0.0f},
                                kSampleRate);
}

}  // namespace

void buildMenuSounds(menus::MenuManager& menu) {
  menu.wrongSound = blip("menuWrong", {140.0f, 110.0f}, 0.12f, 0.8f);
  menu.clickSound1 = blip("menuClick", {1400.0f}, 0.04f, 0.6f);
  menu.ButtonPress1 = blip("menuPress1", {660.0f, 990.0f}, 0.06f, 0.7f);
  menu.ButtonPress2 = blip("menuPress2", {880.0f}, 0.06f, 0.6f);
  menu.ButtonPress3 = blip("menuPress3", {523.25f, 783.99f, 1046.5f}, 0.06f, 0.7f);
  menu.ButtonPress5 = blip("menuPress5", {990.0f}, 0.05f, 0.6f);
  menu.ButtonPress6 = blip("menuPress6", {740.0f}, 0.05f, 0.6f);
  menu.ButtonPress7 = blip("menuPress7", {587.33f, 698.46f}, 0.045f, 0.6f);
  menu.Bip1 = blip("menuBip1", {1200.0f}, 0.03f, 0.5f);
  menu.Bip2 = blip("menuBip2", {1000.0f}, 0.03f, 0.5f);
  menu.Coin = blip("menuCoin", {988.0f, 1319.0f}, 0.08f, 0.7f);
}

AudioClipRef makeMenuMusic() { return music(); }

}  // namespace scenes::menu
