/*
 * Synthesizes the editor's short interface sounds when asked, so no audio assets are loaded. Each
 * sound is one call to a shared helper that turns two frequencies, a length and a volume into a
 * level curve and a pitch curve for the clip generator.
 */
#include "scenes/editor/editor_sounds.hpp"

#include <string>

#include "platform/audio/clip_generator.hpp"
#include "platform/runtime/curve.hpp"

namespace scenes::editor_scene {

namespace {

constexpr int kSampleRate = 22050;

// The level falls to 70% of the volume at 60% of the length, then to zero, so a clip does not end
// on an abrupt cut. For 0.06 s at 0.5 the points are 0.5 at 0 s, 0.35 at 0.036 s and 0 at 0.06 s.
platform::AudioClipRef blip(const char* name, float fromHertz, float toHertz, float seconds, float volume) {
  const platform::Curve level({{0.0f, volume}, {seconds * 0.6f, volume * 0.7f}, {seconds, 0.0f}});
  // The curve holds periods in seconds, not hertz: 880 Hz goes in as about 0.00114. Both
  // frequencies must therefore be above zero.
  const platform::Curve pitch({{0.0f, 1.0f / fromHertz}, {seconds, 1.0f / toHertz}});
  return platform::generateClip(name, level, pitch, {}, kSampleRate);
}

}  // namespace

EditorSounds makeEditorSounds() {
  EditorSounds out;
  out.option = blip("button_option", 880.0f, 990.0f, 0.06f, 0.5f);
  out.place1 = blip("button_place1", 440.0f, 660.0f, 0.08f, 0.5f);
  out.place2 = blip("button_place2", 660.0f, 520.0f, 0.08f, 0.5f);
  out.zoom = blip("button_zoom", 600.0f, 800.0f, 0.1f, 0.4f);
  out.test = blip("button_test1", 520.0f, 1040.0f, 0.2f, 0.5f);
  out.select = blip("button_select", 1200.0f, 1400.0f, 0.05f, 0.45f);
  out.error = blip("buttonerror", 220.0f, 140.0f, 0.25f, 0.6f);
  out.none = blip("button_null", 300.0f, 280.0f, 0.1f, 0.35f);
  return out;
}

}  // namespace scenes::editor_scene
