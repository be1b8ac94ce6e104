#pragma once
// The storage service: the data folder, the game's two stores, and the flush of pending writes.
//   dataFolder()   $XDG_DATA_HOME/hingefight/ (else ~/.local/share/hingefight/), created on demand
//   preferences()  the preferences store (prefs.json in the data folder)
//   saveGame()     the save-game store (savegame.json in the data folder)
//   flushAll()     saves every store with unsaved writes; the runtime calls it at scene load,
//                  pause and quit
// Map files use the MS-NRBF reader and writer (nrbf_reader.hpp, nrbf_writer.hpp).
#include "platform/storage/data_folder.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"

namespace platform::storage {

PreferencesStore& preferences();  // made on first use, in the data folder of that moment
SaveGameStore& saveGame();        // made on first use, in the data folder of that moment
bool flushAll();                  // true when every pending write reached the disk
// Drops both stores (unsaved writes are lost, as when the app is killed) so that the next use
// loads them again from the data folder of that moment: a restart of the app, for tests.
void reopenStores();

}  // namespace platform::storage
