#pragma once
// Registers the 41 built-in map templates ("Map1" ... "Map41", named by the map table) with the
// process-wide template registry. Safe to call more than once (later calls replace the entries).
namespace scenes {

void registerMapTemplates();

}  // namespace scenes
