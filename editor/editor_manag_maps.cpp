// EditorManag's map operations: a new map, save, load from the dropdown, and delete after the
// confirmation. Each operation that changes files ends with a fresh listing, so the dropdown always
// shows the folder as it is.
#include <string>

#include "editor/editor_manag.hpp"
#include "editor/editor_settings.hpp"
#include "editor/level_input_test.hpp"
#include "editor/map_file_store.hpp"
#include "editor/save_manager.hpp"
#include "editor/tile.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text.hpp"

namespace editor {

namespace s = editor_settings;

namespace {
constexpr float kNewMapDelay = 0.4f;
constexpr float kSaveDelay = 0.1f;
constexpr float kLoadDelay = 0.1f;
constexpr float kDeleteDelay = 0.4f;
constexpr float kConfirmLoadDelay = 0.03f;
constexpr float kSuspendSeconds = 0.5f;

// A missing manager counts as zero files, so callers can compare the result without a null check.
int listedCount(const SaveManager* manager) {
  return manager ? static_cast<int>(manager->entries().size()) : 0;
}
}  // namespace

void EditorManag::relist() {
  if (saveManag) saveManag->GetLoadFiles();
}

// Entries keep the order of the listing, because lMap uses the dropdown's index to pick the file.
// The listing is taken as last read, so relist must run first when files have changed.
void EditorManag::rebuildEntries() {
  mapsOption.clear();
  if (saveManag)
    for (const map_files::MapFileEntry& entry : saveManag->entries())
      mapsOption.push_back(std::string(s::kMapEntryPrefix) + entry.bareName);
  if (mapList) mapList->setOptions(mapsOption);
}

void EditorManag::showMapName(std::string_view name) {
  if (MapNum) MapNum->text = std::string(name);
}

void EditorManag::setDropdownShown(bool shown) {
  if (!mapList) return;
  // The open list is closed while its object is still active, before the object is switched off.
  if (!shown && mapList->isExpanded()) mapList->hide();
  mapList->object().setActive(shown);
}

void EditorManag::setmap() {
  totMap = listedCount(saveManag);
  rebuildEntries();
}

// ---- New map

void EditorManag::CreateNewMap(int keep) {
  // Zero clears the tiles now, well before cNMap saves 0.4 s later. Any other value keeps them, so
  // they are saved into the new map.
  if (keep == 0) destroyAllTile();
  invoke(s::kInvokeNewMap, kNewMapDelay, &EditorManag::cNMap);
  invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
}

void EditorManag::cNMap() {
  // With the default limit of 99, 98 listed files still allow one more map and 99 do not.
  if (listedCount(saveManag) >= MAP_LIMIT) {
    platform::log::info(std::string(s::kLogNewMapRefused) + std::to_string(listedCount(saveManag)));
    play(buttonerror);
    return;
  }
  play(button_option);
  clearSelection();
  totMap = listedCount(saveManag);
  const std::optional<int> n =
      map_files::firstFreeMapNumber(saveManag ? saveManag->entries() : std::vector<map_files::MapFileEntry>{});
  if (!n) {
    platform::log::warning(s::kLogNoFreeNumber);
    return;
  }
  const std::string name = map_files::mapName(*n);
  // MapToSave and load change only after a successful save, so a failure leaves the earlier map as
  // the one under edit.
  if (!Methods || !Methods->Save(name)) return;
  MapToSave = name;
  load = true;
  relist();
  totMap = listedCount(saveManag);
  rebuildEntries();
  // Number 3 sets index 2. The options are rebuilt first so that they include the new file.
  if (mapList) mapList->setValue(*n - 1);
  showMapName(MapToSave);
}

// ---- Save

void EditorManag::SaveMap() {
  invoke(s::kInvokeSaveMap, kSaveDelay, &EditorManag::sMap);
  invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
  SetObject(s::kToolNeutral);
}

void EditorManag::sMap() {
  const bool anyTile = !world().findObjectsOfType<Tile>(true).empty();
  // A map that already has a file can be saved at the limit, because it adds none. Without tiles
  // nothing is saved in either case.
  if (!anyTile || (!load && listedCount(saveManag) >= MAP_LIMIT)) {
    play(button_select);
    return;
  }
  play(button_option);
  // Saving under the same name adds no file, so the listing and the dropdown are left as they are.
  if (load) {
    if (Methods) Methods->Save(MapToSave);
    return;
  }
  totMap = listedCount(saveManag);
  const std::optional<int> n =
      map_files::firstFreeMapNumber(saveManag ? saveManag->entries() : std::vector<map_files::MapFileEntry>{});
  if (!n) {
    platform::log::warning(s::kLogNoFreeNumber);
    return;
  }
  const std::string name = map_files::mapName(*n);
  showMapName(name);
  if (!Methods || !Methods->Save(name)) return;
  MapToSave = name;
  load = true;
  relist();
  totMap = listedCount(saveManag);
  rebuildEntries();
  if (mapList) mapList->setValue(*n - 1);
}

// ---- Load

void EditorManag::LoadMap() {
  if (mapList && mapList->object().activeSelf()) {
    setDropdownShown(false);
  } else {
    confirmLoad = false;
    // The check runs 0.03 s later, by which time confirmLoad is true again, so the dropdown stays
    // open.
    invoke(s::kInvokeConfirmLoad, kConfirmLoadDelay, &EditorManag::confLoadFunct);
    setDropdownShown(true);
    if (mapList) mapList->show();
    confirmLoad = true;
  }
  SetObject(s::kToolNeutral);
}

void EditorManag::confLoadFunct() {
  if (!confirmLoad) setDropdownShown(false);
}

// The index is ignored because lMap reads the dropdown's value itself when it runs 0.1 s later.
void EditorManag::mapChosen(int) {
  SetObject(s::kToolNeutral);
  invoke(s::kInvokeLoadMap, kLoadDelay, &EditorManag::lMap);
  invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
  if (mapList && mapList->isExpanded()) mapList->hide();
  play(button_option);
}

void EditorManag::lMap() {
  setDropdownShown(false);
  if (totMap <= 0) {
    play(buttonerror);
    return;
  }
  play(button_option);
  clearSelection();
  relist();
  const int index = mapList ? mapList->value() : 0;
  // The index is checked against the fresh listing, since the folder may hold fewer files than
  // when the dropdown was filled.
  if (!saveManag || index < 0 || static_cast<std::size_t>(index) >= saveManag->entries().size()) return;
  const std::string name = saveManag->entries()[static_cast<std::size_t>(index)].bareName;
  // As with saving, the edited map's name changes only once the load has succeeded.
  if (!Methods || !Methods->Load(name)) return;
  load = true;
  MapToSave = name;
  showMapName(MapToSave);
}

// ---- Delete

void EditorManag::ShowDeleteMapScreen() {
  if (DeleteMapScreen) DeleteMapScreen->setActive(true);
  OPTION = s::kToolHand;
  play(button_option);
}

void EditorManag::RemoveDeleteMapScreen() {
  if (DeleteMapScreen) DeleteMapScreen->setActive(false);
  play(button_option);
}

void EditorManag::DeleteMap() {
  // The panel closes at once, while the file is deleted 0.4 s later in DMap.
  invoke(s::kInvokeDeleteMap, kDeleteDelay, &EditorManag::DMap);
  invoke(s::kInvokeDeselect, kSuspendSeconds, &EditorManag::deselect);
  if (DeleteMapScreen) DeleteMapScreen->setActive(false);
}

void EditorManag::DMap() {
  if (listedCount(saveManag) == 0 || !load) {
    play(buttonerror);
    return;
  }
  // Only a map of the store's own naming can be deleted: a loaded file of another name has no
  // map number, and the number's rule would read past a name shorter than two characters.
  const std::optional<int> n = map_files::mapNumber(MapToSave);
  if (!n) {
    platform::log::warning(std::string(s::kLogDeleteNotAMapName) + MapToSave);
    play(buttonerror);
    return;
  }
  play(button_option);
  clearSelection();
  relist();
  totMap = listedCount(saveManag);
  MapFileStore::Delete(*n);
  // Read before rebuildEntries replaces the options, so that the selection can step back from it
  // below.
  const int noted = mapList ? mapList->value() : 0;
  relist();
  rebuildEntries();
  totMap = listedCount(saveManag);
  if (saveManag && saveManag->entries().empty()) {
    showMapName(s::kNoMapText);
    // With load cleared, the next save picks a free number instead of reusing the deleted map's
    // name.
    load = false;
  }
  // A noted index of 3 selects 2; index 0 is left alone because nothing comes before it.
  if (noted > 0 && mapList) mapList->setValue(noted - 1);
  // The deleted map's tiles go before lMap loads the chosen neighbour. If no map is left, lMap
  // stops at its count check and the editor stays empty.
  destroyAllTile();
  lMap();
}

}  // namespace editor
