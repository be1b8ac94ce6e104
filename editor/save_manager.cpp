/*
 * Keeps saveFiles and entries_ filled from the same listing, so index k means the same file in
 * both.
 */
#include "editor/save_manager.hpp"

namespace editor {

void SaveManager::onCreated() {
  map_files::ensureMapsFolder();
  GetLoadFiles();
}

void SaveManager::GetLoadFiles() {
  entries_ = map_files::listMapFiles();
  saveFiles.clear();
  for (const map_files::MapFileEntry& entry : entries_) saveFiles.push_back(entry.path.string());
}

}  // namespace editor
