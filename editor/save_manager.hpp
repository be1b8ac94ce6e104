#pragma once
// SaveManager: the editor's listing of the map files, in the editor's sorted order (the store's
// one listing). It creates the maps folder and lists it once when the editor scene starts.
#include <string>
#include <vector>

#include "editor/map_file_store.hpp"
#include "platform/runtime/component.hpp"

namespace editor {

class SaveManager : public platform::Component {
 public:
  std::vector<std::string> saveFiles;  // full paths, entry k is the dropdown's entry k

  void onCreated() override;  // creates the maps folder, then lists it
  void GetLoadFiles();        // lists again (does not create the folder)

  // The listing behind saveFiles, with the bare names (same order).
  const std::vector<map_files::MapFileEntry>& entries() const { return entries_; }

 private:
  std::vector<map_files::MapFileEntry> entries_;
};

}  // namespace editor
