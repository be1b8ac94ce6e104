#pragma once
// The editor's clicks and blips, made from curves (no sound files).
#include "platform/audio/audio_clip.hpp"

namespace scenes::editor_scene {

struct EditorSounds {
  platform::AudioClipRef option, place1, place2, zoom, test, select, error, none;
};

EditorSounds makeEditorSounds();

}  // namespace scenes::editor_scene
