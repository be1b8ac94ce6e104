// Fuzz target: the MS-NRBF reader and the map file decoder on arbitrary bytes. Any crash,
// sanitizer report or broken round trip fails the run.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/map_file_format.hpp"
#include "platform/storage/nrbf_reader.hpp"

namespace nrbf = platform::storage::nrbf;

namespace {

// Touches everything a caller could look at in a document that was accepted.
void walk(const nrbf::Document& doc) {
  for (const nrbf::Object& object : doc.objects) {
    if (const nrbf::ClassLayout* layout = doc.classOf(object)) {
      if (layout->members.size() != object.values.size()) std::abort();
      for (const nrbf::MemberInfo& m : layout->members) (void)doc.member(object, m.name);
    }
    for (const nrbf::Value& v : object.values)
      if (v.isReference() && doc.referenced(v) == nullptr) std::abort();
  }
}

bool sameMap(const SaveData& a, const SaveData& b) {
  if (a.tiles.size() != b.tiles.size() || a.tiles.capacity() != b.tiles.capacity() ||
      a.tiles.version() != b.tiles.version())
    return false;
  for (std::size_t i = 0; i < a.tiles.size(); ++i) {
    const TileData& x = *a.tiles[i];
    const TileData& y = *b.tiles[i];
    if (x.id != y.id || x.scale != y.scale || x.position != y.position || x.rotation != y.rotation) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const nrbf::ReadResult read = nrbf::readStream(bytes);
  if (read.ok()) walk(*read.document);

  const map_file_format::Decoded decoded = map_file_format::decode(bytes);
  if (decoded.status != map_file_format::DecodeStatus::Map) return 0;
  // A map that was read writes back and reads again as the same map (shared records written
  // out one by one may exceed the reader's value or memory budget; that is the only excuse).
  const map_file_format::Decoded again = map_file_format::decode(map_file_format::encode(*decoded.map));
  if (again.status == map_file_format::DecodeStatus::Map) {
    if (!sameMap(*decoded.map, *again.map)) std::abort();
  } else if (!again.error.starts_with("too many values") && !again.error.starts_with("document too large")) {
    std::abort();
  }
  return 0;
}
