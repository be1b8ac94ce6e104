#pragma once
// The user's map files: where they lie, how they are named and listed, and MapFileStore, which
// writes and reads them.
//
// A map is known by its number 1 to 99; its bare name is the number in two digits ("07"), its
// file "<bare name>.map" directly inside <data folder>/maps/. File paths are only ever built from
// numbers: a bare name that is not the two-digit name of a map number is refused, so no name can
// lead outside the maps folder. Reading also takes any other name the listing gives.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/save_data.hpp"

namespace map_files {

struct MapFileEntry {
  std::filesystem::path path;  // full path of the file
  std::string fileName;        // name with extension
  std::string bareName;        // name without its last extension
};

std::filesystem::path mapsFolder();    // <data folder>/maps (the path only)
bool ensureMapsFolder();               // creates the maps folder when missing; true when it exists
// Every file directly inside the maps folder, whatever its name, sorted by file name (byte
// order). The one listing of the game: the editor's list and dropdown, and maps 42 + k of the menu
// and the fight all take entry k of it. Empty when the folder is missing.
std::vector<MapFileEntry> listMapFiles();
// The number for a new map over a listing: walking n from 1, the first n past the listing's end
// or whose sorted entry n-1 is not named n; a number whose file exists is stepped over. Nothing
// when all of 1 to 99 are taken.
std::optional<int> firstFreeMapNumber(const std::vector<MapFileEntry>& listing);
std::string mapName(int number);                         // 7 -> "07"; number must be 1 to 99
std::optional<int> mapNumber(std::string_view bareName);  // "07" -> 7; nothing for any other text
std::filesystem::path mapFilePath(int number);           // maps folder / "07.map"
// The file that a listed bare name stands for: "<name>.map" when the listing holds it, else the
// first listed file of that bare name. Nothing for a name the listing does not give, so no name
// can reach outside the maps folder.
std::optional<std::filesystem::path> listedMapPath(std::string_view bareName);

}  // namespace map_files

class MapFileStore {
 public:
  MapFileStore() = delete;

  // Writes SaveData::current to the file of bare name `name`, replacing it only once the new file
  // is complete and verified. False, with an error line, when nothing was written (no map in
  // memory, not a map name, a map that would not read back, no room or no access); the old file
  // is then untouched.
  static bool Save(std::string_view name);
  // Reads the file that the listed bare name `name` stands for (listedMapPath). Nothing, with an error line naming the path, when the file
  // is missing or cannot be read; nothing, silently, when its root is not a SaveData.
  static std::shared_ptr<SaveData> LoadTile(std::string_view name);
  // Removes the map file of map number `number` ("07.map"), and no other file: a file of another
  // extension that shares the bare name stays. False, with a log line, when there was none to remove.
  static bool Delete(int number);
};
