/*
 * Turns map names and numbers into paths and carries maps between SaveData::current and the disk.
 * A name given to Save goes through mapNumber and comes out as a path built from the number, while
 * a name given to LoadTile is looked up in a fresh listing. Save encodes the map in memory,
 * decodes the bytes again as a check and then replaces the file. LoadTile reads and decodes, and
 * hands the map to its caller without touching SaveData::current.
 */
#include "editor/map_file_store.hpp"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "editor/editor_settings.hpp"
#include "editor/map_file_format.hpp"
#include "platform/runtime/log.hpp"
#include "platform/storage/atomic_file.hpp"
#include "platform/storage/data_folder.hpp"

namespace s = editor_settings;


namespace map_files {

std::filesystem::path mapsFolder() { return platform::storage::dataFolderPath() / s::kMapsFolderName; }

// create_directories also returns false when the folder already exists, so its result is not used;
// the answer comes from looking at the path afterwards. A plain file of that name gives false.
bool ensureMapsFolder() {
  std::error_code error;
  std::filesystem::create_directories(mapsFolder(), error);
  return std::filesystem::is_directory(mapsFolder(), error);
}

std::vector<MapFileEntry> listMapFiles() {
  std::vector<MapFileEntry> entries;
  std::error_code error;
  // For a missing folder the constructor sets error and the loop does not start. An error while
  // advancing ends the walk with the entries found so far.
  std::filesystem::directory_iterator it(mapsFolder(), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    // Kept apart from error, so an entry whose status cannot be read is skipped without ending the
    // walk.
    std::error_code statusError;
    if (!it->is_regular_file(statusError)) continue;
    MapFileEntry entry;
    entry.path = it->path();
    entry.fileName = it->path().filename().string();
    // The last dot counts: "a.b.map" has the bare name "a.b", and a name without a dot is its own
    // bare name.
    const std::size_t dot = entry.fileName.rfind('.');
    entry.bareName = dot == std::string::npos ? entry.fileName : entry.fileName.substr(0, dot);
    entries.push_back(std::move(entry));
  }
  // The directory walk has no defined order, while firstFreeMapNumber and others rely on an
  // entry's position. The comparison is by bytes, so "10.map" comes before "7.map".
  std::sort(entries.begin(), entries.end(),
            [](const MapFileEntry& a, const MapFileEntry& b) { return a.fileName < b.fileName; });
  return entries;
}

// With 01.map, 02.map and 04.map listed, 1 and 2 match entries 0 and 1, entry 2 is "04" and not
// "03", so the result is 3. The match is on bare names, so a lone 01.txt also uses up number 1 and
// gives 2. The listing must be sorted as listMapFiles leaves it.
std::optional<int> firstFreeMapNumber(const std::vector<MapFileEntry>& listing) {
  std::unordered_set<std::string> fileNames;
  for (const MapFileEntry& entry : listing) fileNames.insert(entry.fileName);
  for (int n = s::kFirstMapNumber; n <= s::kLastMapNumber; ++n) {
    const std::string name = mapName(n);
    const auto index = static_cast<std::size_t>(n - 1);
    const bool matchesEntry = index < listing.size() && listing[index].bareName == name;
    if (matchesEntry) continue;
    // Files the store did not write can shift the walk onto a number in use: never hand that out,
    // a save would replace the player's map.
    if (fileNames.contains(name + std::string(s::kMapFileExtension))) continue;
    return n;
  }
  return std::nullopt;
}

// Out-of-range numbers are clamped to keep the name at two digits, so 120 would give "99". A
// caller for whom that would mean the wrong map has to check the range first, as Delete does.
std::string mapName(int number) {
  const int n = std::clamp(number, s::kFirstMapNumber, s::kLastMapNumber);
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// The length is tested first, so both characters exist when they are read. "7" fails on length,
// and "00" passes the digit test but fails the range test.
std::optional<int> mapNumber(std::string_view bareName) {
  if (bareName.size() != 2 || bareName[0] < '0' || bareName[0] > '9' || bareName[1] < '0' || bareName[1] > '9')
    return std::nullopt;
  const int n = (bareName[0] - '0') * 10 + (bareName[1] - '0');
  if (n < s::kFirstMapNumber || n > s::kLastMapNumber) return std::nullopt;
  return n;
}

std::filesystem::path mapFilePath(int number) {
  return mapsFolder() / (mapName(number) + std::string(s::kMapFileExtension));
}

std::optional<std::filesystem::path> listedMapPath(std::string_view bareName) {
  const std::string withExtension = std::string(bareName) + std::string(s::kMapFileExtension);
  std::optional<std::filesystem::path> found;
  // An exact file name wins even when another extension sorts earlier: for "07", 07.bak is
  // remembered, but the loop goes on and returns 07.map.
  for (const MapFileEntry& entry : listMapFiles()) {
    if (entry.fileName == withExtension) return entry.path;
    if (!found && entry.bareName == bareName) found = entry.path;
  }
  return found;
}

}  // namespace map_files

bool MapFileStore::Save(std::string_view name) {
  const std::optional<int> number = map_files::mapNumber(name);
  if (!number) {
    platform::log::error(std::string(s::kLogNotAMapName) + std::string(name));
    return false;
  }
  if (!SaveData::current) {
    platform::log::error(std::string(s::kLogNoCurrentMap) + std::string(name));
    return false;
  }
  if (!map_files::ensureMapsFolder()) {
    platform::log::error(std::string(s::kLogMapSaveFailed) + map_files::mapsFolder().string());
    return false;
  }
  // The path comes from the parsed number and not from the caller's text. Up to the write below, a
  // failure leaves the old file as it was.
  const std::filesystem::path path = map_files::mapFilePath(*number);
  const std::vector<std::uint8_t> bytes = map_file_format::encode(*SaveData::current);
  // A map that our own reader would refuse (a non-finite number, beyond the reader's bounds) is
  // not written: it would replace a good file with one that never loads.
  const map_file_format::Decoded check = map_file_format::decode(bytes);
  // A skipped tile counts as failure here, though LoadTile accepts it, because saving would lose
  // that tile for good. The size limit is the one LoadTile reads with, so a bigger file could not
  // be loaded again.
  if (check.status != map_file_format::DecodeStatus::Map || check.skippedTiles > 0 || bytes.size() > s::kMaxMapFileBytes) {
    platform::log::error(std::string(s::kLogMapSaveFailed) + path.string() + ": " +
                         (check.error.empty() ? std::string(s::kLogMapWouldNotReadBack) : check.error));
    return false;
  }
  // The new file replaces the old one only once it is whole on disk. The temporary file lies in
  // the data folder, out of the listed maps folder, so a cut-short save never shows as a map.
  std::string reason;
  const std::filesystem::path temporaryFolder = map_files::mapsFolder().parent_path();
  if (!platform::storage::writeFileAtomically(path, bytes, &reason, temporaryFolder)) {
    platform::log::error(std::string(s::kLogMapSaveFailed) + reason);
    return false;
  }
  const std::string bareName = map_files::mapName(*number);
  platform::log::info(std::string(s::kLogMapSaved) + bareName);
  platform::log::info(bareName);
  return true;
}

std::shared_ptr<SaveData> MapFileStore::LoadTile(std::string_view name) {
  platform::log::info(std::string(s::kLogMapLoading) + std::string(name));
  const std::optional<std::filesystem::path> listed = map_files::listedMapPath(name);
  if (!listed) {
    platform::log::error(std::string(s::kLogMapMissing) + map_files::mapsFolder().string() + "/" + std::string(name) +
                         std::string(s::kMapFileExtension));
    return nullptr;
  }
  const std::filesystem::path path = *listed;
  std::string reason;
  const std::optional<std::string> content = platform::storage::readWholeFile(path, s::kMaxMapFileBytes, &reason);
  if (!content) {
    platform::log::error(std::string(s::kLogMapMissing) + path.string() + (reason.empty() ? "" : " (" + reason + ")"));
    return nullptr;
  }
  // The decoder gets a view into content, which must stay alive until decode returns.
  const auto* data = reinterpret_cast<const std::uint8_t*>(content->data());
  const map_file_format::Decoded decoded = map_file_format::decode({data, content->size()});
  switch (decoded.status) {
    case map_file_format::DecodeStatus::Map:
      // One warning for each tile left out; the rest of the map is still returned.
      for (int i = 0; i < decoded.skippedTiles; ++i)
        platform::log::warning(std::string(s::kLogTileSkipped) + path.string());
      return decoded.map;
    case map_file_format::DecodeStatus::NotSaveData: return nullptr;
    // Leaves the switch for the error line below, which adds the decoder's reason.
    case map_file_format::DecodeStatus::Unreadable: break;
  }
  platform::log::error(std::string(s::kLogMapMissing) + path.string() + " (" + decoded.error + ")");
  return nullptr;
}

bool MapFileStore::Delete(int number) {
  // Needed because mapFilePath clamps: without this test, 0 would delete 01.map and 120 would
  // delete 99.map.
  if (number < s::kFirstMapNumber || number > s::kLastMapNumber) return false;
  const std::filesystem::path path = map_files::mapFilePath(number);
  std::error_code error;
  // The file test comes first because remove would also delete an empty directory of that name.
  // remove itself returns false if the file has gone in the meantime.
  if (!std::filesystem::is_regular_file(path, error) || !std::filesystem::remove(path, error)) {
    platform::log::warning(std::string(s::kLogMapNotDeleted) + path.string() +
                           (error ? " (" + error.message() + ")" : ""));
    return false;
  }
  platform::log::info(std::string(s::kLogMapDeleted) + map_files::mapName(number));
  return true;
}
