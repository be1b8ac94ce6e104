/*
 * Converts a map to and from the binary object stream of .NET's BinaryFormatter. Encoding writes a
 * fixed chain of numbered objects, from the SaveData root through the list and its storage array
 * to the tiles and their number pairs, linked by id. Decoding first parses the whole stream into a
 * document, with a callback here supplying member types where the stream has none, and then
 * follows the references from the root. Faults found on that walk are thrown and become the error
 * text of the result.
 */
#include "editor/map_file_format.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "editor/editor_settings.hpp"
#include "platform/storage/nrbf_reader.hpp"
#include "platform/storage/nrbf_writer.hpp"

namespace map_file_format {
namespace {

namespace nrbf = platform::storage::nrbf;
namespace s = editor_settings;
using nrbf::BinaryType;
using nrbf::MemberInfo;
using nrbf::PrimitiveType;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListId = 3;
constexpr std::int32_t kItemsId = 4;
// From here on the ids depend on the number of tiles n: first n tiles, then two arrays per tile.
// With 3 tiles, the tiles are 5 to 7 and the arrays 8 to 13.
constexpr std::int32_t kFirstTileId = 5;

MemberInfo member(std::string_view name, BinaryType type, PrimitiveType primitive = PrimitiveType::None,
                  std::string_view className = {}, std::int32_t libraryId = 0) {
  return MemberInfo{std::string(name), type, primitive, std::string(className), libraryId};
}

// The member layouts of the map's three classes, as encode writes them and as decode reads them
// from class records written without member types.
std::vector<MemberInfo> saveDataMembers() {
  return {member(s::kTilesMember, BinaryType::SystemClass, PrimitiveType::None, s::kListTypeName)};
}
std::vector<MemberInfo> listMembers(std::int32_t libraryId) {
  return {member(s::kListItemsMember, BinaryType::Class, PrimitiveType::None, s::kTileDataArrayClassName, libraryId),
          member(s::kListSizeMember, BinaryType::Primitive, PrimitiveType::Int32),
          member(s::kListVersionMember, BinaryType::Primitive, PrimitiveType::Int32)};
}
std::vector<MemberInfo> tileMembers() {
  return {member(s::kTileIdMember, BinaryType::Primitive, PrimitiveType::Int32),
          member(s::kTileScaleMember, BinaryType::PrimitiveArray, PrimitiveType::Single),
          member(s::kTilePositionMember, BinaryType::PrimitiveArray, PrimitiveType::Single),
          member(s::kTileRotationMember, BinaryType::Primitive, PrimitiveType::Single)};
}

// ---- decoding ----

struct Failure {
  // Thrown while MapReader walks the document and caught in decode, so it does not reach callers.
  std::string text;
};

// The simple name of a library display name ("Name, Version=..." gives "Name").
std::string_view simpleName(std::string_view displayName) {
  // A name without a comma is returned whole, because substr accepts npos as its length.
  return displayName.substr(0, displayName.find(','));
}

// Compares the simple name alone, so files whose display name differs in version, culture or key
// are still accepted.
bool isOurLibrary(const nrbf::Document& doc, std::int32_t libraryId) {
  const nrbf::Library* lib = doc.library(libraryId);
  return lib != nullptr && simpleName(lib->name) == s::kMapLibraryName;
}

// The list's full name includes the display name of its element's library, so it is matched by its
// beginning. The character after the library name must end that name, otherwise a longer name
// starting the same way would pass.
bool isTileListName(std::string_view name) {
  if (!name.starts_with(s::kListTypePrefix)) return false;
  const std::string_view rest = name.substr(s::kListTypePrefix.size());
  if (!rest.starts_with(s::kMapLibraryName)) return false;
  const std::string_view after = rest.substr(s::kMapLibraryName.size());
  return after.starts_with(",") || after.starts_with("]");
}

// Takes the types of `known` for the members of `layout`, matched by name: the same names, each
// once, in any order.
bool takeTypes(nrbf::ClassLayout& layout, const std::vector<MemberInfo>& known) {
  // Equal counts together with the used flags make the match one to one: a repeated or foreign
  // name finds no free partner and fails. The members keep the order of the file, since their
  // values follow in that order.
  if (layout.members.size() != known.size()) return false;
  std::vector<bool> used(known.size(), false);
  for (MemberInfo& m : layout.members) {
    std::size_t k = 0;
    while (k < known.size() && (used[k] || known[k].name != m.name)) ++k;
    if (k == known.size()) return false;
    used[k] = true;
    m = known[k];
  }
  return true;
}

// Class records without member types: only the map's own classes, whose layout is fixed.
bool resolveMemberTypes(nrbf::ClassLayout& layout, const nrbf::Document& doc) {
  // Library id 0 marks a system class, and the tile list is the one such class whose layout is
  // known here.
  if (layout.libraryId == 0) {
    if (!isTileListName(layout.name)) return false;
    // The list's storage is a TileData[] of the maps' library, which must be known by now.
    for (const nrbf::Library& lib : doc.libraries)
      if (simpleName(lib.name) == s::kMapLibraryName) return takeTypes(layout, listMembers(lib.id));
    return false;
  }
  if (!isOurLibrary(doc, layout.libraryId)) return false;
  if (layout.name == s::kSaveDataClassName) return takeTypes(layout, saveDataMembers());
  if (layout.name == s::kTileDataClassName) return takeTypes(layout, tileMembers());
  return false;
}

class MapReader {
 public:
  explicit MapReader(const nrbf::Document& doc) : doc_(doc) {}

  bool isOurs(const nrbf::ClassLayout& layout) const { return isOurLibrary(doc_, layout.libraryId); }

  // Every user class in the stream must be one of ours: .NET refuses a stream naming a class
  // that does not exist.
  void checkClassesExist() const {
    // System classes, with library id 0, are passed over. The names are checked for the whole
    // document, so an unknown class is refused even if the map never refers to it.
    for (const nrbf::ClassLayout& layout : doc_.classes) {
      if (layout.libraryId == 0) continue;
      if (!isOurs(layout) || (layout.name != s::kSaveDataClassName && layout.name != s::kTileDataClassName))
        throw Failure{"unknown class " + layout.name};
    }
  }

  // A library id other than 0 is enough here, because checkClassesExist has already refused
  // classes from other libraries. The same holds for the tile records.
  bool isSaveData(const nrbf::Object& object) const {
    const nrbf::ClassLayout* layout = doc_.classOf(object);
    return layout != nullptr && layout->libraryId != 0 && layout->name == s::kSaveDataClassName;
  }

  // Follows the root to the list and its storage and builds the tile list. Structural faults throw
  // and lose the whole map, while a tile that cannot be placed is merely counted and left out.
  std::shared_ptr<SaveData> saveData(const nrbf::Object& root) {
    auto map = std::make_shared<SaveData>();
    const nrbf::Value& tiles = required(root, s::kTilesMember);
    if (tiles.isNull()) return map;  // a map without a list reads as an empty one
    const nrbf::Object& list = object(tiles, "tiles");
    const nrbf::ClassLayout* layout = doc_.classOf(list);
    if (layout == nullptr || !isTileListName(layout->name)) throw Failure{"tiles is no list of TileData"};

    const std::int32_t size = int32(required(list, s::kListSizeMember), "_size");
    const std::int32_t version = int32(required(list, s::kListVersionMember), "_version");
    const nrbf::Value& itemsValue = required(list, s::kListItemsMember);
    std::vector<std::shared_ptr<TileData>> items;
    std::size_t capacity = 0;
    if (!itemsValue.isNull()) {
      const nrbf::Object& array = object(itemsValue, "_items");
      const nrbf::ArrayLayout* arrayLayout = doc_.arrayOf(array);
      if (arrayLayout == nullptr || arrayLayout->lengths.size() != 1) throw Failure{"_items is no list storage"};
      // The storage is usually longer than the list: with 4 slots and _size 3, the fourth is spare
      // and is not read. Capacity and version are passed on to the TileList, from which encode
      // writes them again.
      capacity = array.values.size();
      if (size < 0 || static_cast<std::size_t>(size) > capacity) throw Failure{"_size beyond the storage"};
      for (std::int32_t i = 0; i < size; ++i) {
        std::shared_ptr<TileData> record = tile(array.values[static_cast<std::size_t>(i)]);
        if (record)
          items.push_back(std::move(record));
        else
          ++skippedTiles_;
      }
    } else if (size != 0) {
      // A list without storage is accepted if it claims no entries.
      throw Failure{"_size without storage"};
    }
    map->tiles = TileList(std::move(items), capacity, version);
    return map;
  }

  int skippedTiles() const { return skippedTiles_; }

 private:
  const nrbf::Value& required(const nrbf::Object& object, std::string_view name) const {
    const nrbf::Value* value = doc_.member(object, name);
    if (value == nullptr) throw Failure{"member " + std::string(name) + " missing"};
    return *value;
  }

  const nrbf::Object& object(const nrbf::Value& value, std::string_view what) const {
    const nrbf::Object* target = doc_.referenced(value);
    if (target == nullptr) throw Failure{std::string(what) + " is no object"};
    return *target;
  }

  static std::int32_t int32(const nrbf::Value& value, std::string_view what) {
    if (!value.is(PrimitiveType::Int32)) throw Failure{std::string(what) + " is no Int32"};
    return static_cast<std::int32_t>(value.integer);
  }

  static float single(const nrbf::Value& value, std::string_view what) {
    if (!value.is(PrimitiveType::Single)) throw Failure{std::string(what) + " is no Single"};
    return static_cast<float>(value.real);
  }

  // The fight and the editor index x and y directly. An array of fewer than two Singles gives
  // nothing (its tile is skipped); anything else but two Singles is refused.
  std::optional<std::array<float, 2>> pair(const nrbf::Value& value, std::string_view what) const {
    const nrbf::Object& array = object(value, what);
    const nrbf::ArrayLayout* layout = doc_.arrayOf(array);
    if (layout == nullptr || layout->lengths.size() != 1 || array.values.size() > 2)
      throw Failure{std::string(what) + " is no pair of Singles"};
    // Checks the type of the elements before the length, so a short array holding something other
    // than a Single is refused, not skipped.
    for (const nrbf::Value& v : array.values) single(v, what);
    if (array.values.size() < 2) return std::nullopt;
    return std::array<float, 2>{single(array.values[0], what), single(array.values[1], what)};
  }

  // The same TileData object listed twice stays one record, as it was when saved. A tile with a
  // value that is not finite, or a scale or position of fewer than two numbers, has no place in the
  // world: nothing (it is skipped, the map loads).
  std::shared_ptr<TileData> tile(const nrbf::Value& value) {
    const nrbf::Object& record = object(value, "tile");
    const nrbf::ClassLayout* layout = doc_.classOf(record);
    if (layout == nullptr || layout->libraryId == 0 || layout->name != s::kTileDataClassName)
      throw Failure{"list entry is no TileData"};
    // Finds skipped records too, stored as null, so an unplaceable tile listed twice is read once
    // but counted twice.
    if (const auto it = tiles_.find(record.id); it != tiles_.end()) return it->second;
    auto data = std::make_shared<TileData>();
    // All four members are read before the tile is judged, so a missing member or a wrong type
    // fails the map even when the tile would have been skipped.
    data->id = int32(required(record, s::kTileIdMember), "id");
    const auto scale = pair(required(record, s::kTileScaleMember), "scale");
    const auto position = pair(required(record, s::kTilePositionMember), "position");
    data->rotation = single(required(record, s::kTileRotationMember), "rotation");
    if (scale && position) {
      data->scale = *scale;
      data->position = *position;
    }
    const bool placeable = scale && position && std::isfinite(data->scale[0]) && std::isfinite(data->scale[1]) &&
                           std::isfinite(data->position[0]) && std::isfinite(data->position[1]) &&
                           std::isfinite(data->rotation);
    if (!placeable) data = nullptr;
    tiles_.emplace(record.id, data);
    return data;
  }

  // Held by reference: the document must outlive the reader, as it does in decode.
  const nrbf::Document& doc_;
  std::unordered_map<std::int32_t, std::shared_ptr<TileData>> tiles_;
  int skippedTiles_ = 0;
};

}  // namespace

// Writes the objects in the order of their ids; references may point to objects that come later.
// The list must hold no null record, since the entries are dereferenced, and its capacity must not
// be below its size.
std::vector<std::uint8_t> encode(const SaveData& map) {
  const auto n = static_cast<std::int32_t>(map.tiles.size());
  const auto c = static_cast<std::int32_t>(map.tiles.capacity());
  nrbf::Writer w;
  w.header(kRootId, kHeaderId);
  w.library(kLibraryId, s::kMapLibraryDisplayName);

  w.classWithMembersAndTypes(kRootId, s::kSaveDataClassName, saveDataMembers(), kLibraryId);
  w.memberReference(kListId);

  w.systemClassWithMembersAndTypes(kListId, s::kListTypeName, listMembers(kLibraryId));
  w.memberReference(kItemsId);
  w.int32(n);
  w.int32(map.tiles.version());

  // The array is as long as the capacity, not the size: 3 tiles with a capacity of 4 give three
  // references and one null slot.
  w.binaryArray(kItemsId, c, member({}, BinaryType::Class, PrimitiveType::None, s::kTileDataClassName, kLibraryId));
  for (std::int32_t i = 0; i < n; ++i) w.memberReference(kFirstTileId + i);
  w.nullSlots(c - n);

  const std::vector<MemberInfo> tileLayout = tileMembers();
  for (std::int32_t i = 0; i < n; ++i) {
    const TileData& tile = *map.tiles[static_cast<std::size_t>(i)];
    // The first tile carries the full class layout and the others name its id instead of repeating
    // it. An empty map therefore contains no TileData layout at all.
    if (i == 0) {
      w.classWithMembersAndTypes(kFirstTileId, s::kTileDataClassName, tileLayout, kLibraryId);
    } else {
      w.classWithId(kFirstTileId + i, kFirstTileId);
    }
    w.int32(tile.id);
    // These two ids must match those given to the arrays in the last loop. For n = 3, tile 1
    // refers to 10 for its scale and 11 for its position.
    w.memberReference(kFirstTileId + n + 2 * i);
    w.memberReference(kFirstTileId + 1 + n + 2 * i);
    w.single(tile.rotation);
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const TileData& tile = *map.tiles[static_cast<std::size_t>(i)];
    w.arraySingleSingle(kFirstTileId + n + 2 * i, tile.scale);
    w.arraySingleSingle(kFirstTileId + 1 + n + 2 * i, tile.position);
  }
  w.messageEnd();
  return w.take();
}

// Reports problems through the result: a stream that cannot be parsed gives an error with its byte
// offset, and a fault in the map's structure gives the text of the Failure.
Decoded decode(std::span<const std::uint8_t> bytes) {
  Decoded result;
  const nrbf::ReadResult read = nrbf::readStream(bytes, {}, resolveMemberTypes);
  if (!read.ok()) {
    result.error = read.error + " at byte " + std::to_string(read.errorOffset);
    return result;
  }
  try {
    MapReader reader(*read.document);
    // Runs before the root is looked at, so a stream with a foreign class ends as an error and not
    // as NotSaveData.
    reader.checkClassesExist();
    const nrbf::Object& root = *read.document->root();
    if (!reader.isSaveData(root)) {
      result.status = DecodeStatus::NotSaveData;
      return result;
    }
    result.map = reader.saveData(root);
    result.skippedTiles = reader.skippedTiles();
    // Set last: if saveData throws, the result has neither a map nor the Map status.
    result.status = DecodeStatus::Map;
  } catch (const Failure& failure) {
    result.error = failure.text;
  }
  return result;
}

}  // namespace map_file_format
