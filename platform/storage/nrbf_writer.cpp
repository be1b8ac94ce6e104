/*
 * Builds an MS-NRBF stream by appending to one byte buffer, where nothing written is revisited.
 * Record calls put the type byte first and then the fields in stream order, using the small
 * private helpers for numbers, texts and member types. Ids, counts and order are taken as given,
 * so the caller opens with header(), follows a class or array record with exactly the values it
 * announced, and closes with messageEnd().
 */
#include "platform/storage/nrbf_writer.hpp"

#include <bit>

namespace platform::storage::nrbf {

void Writer::byte(std::uint8_t value) { bytes_.push_back(value); }

// Lowest byte first whatever the host's byte order. Negative values go out in two's complement: -2
// is 0xFFFFFFFE and becomes FE FF FF FF.
void Writer::int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The bits are copied, not the value converted: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
void Writer::single(float value) { int32(std::bit_cast<std::int32_t>(value)); }

void Writer::record(RecordType type) { byte(static_cast<std::uint8_t>(type)); }

void Writer::string(std::string_view text) {
  // The length in 7-bit groups, lowest first, the top bit set when another group follows.
  auto length = static_cast<std::uint32_t>(text.size());
  // The loop body runs at least once, so an empty text still gets its length byte 0. A text of 300
  // bytes gets AC 02: the low group 0x2C with the top bit set, then 300 >> 7 = 2. The length
  // counts bytes, not characters.
  do {
    const auto group = static_cast<std::uint8_t>(length & 0x7F);
    length >>= 7;
    byte(length != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
  } while (length != 0);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void Writer::header(std::int32_t rootId, std::int32_t headerId) {
  record(RecordType::SerializationHeader);
  int32(rootId);
  int32(headerId);
  int32(1);  // major version
  int32(0);  // minor version
}

void Writer::library(std::int32_t libraryId, std::string_view name) {
  record(RecordType::BinaryLibrary);
  int32(libraryId);
  string(name);
}

void Writer::typeExtra(const MemberInfo& info) {
  switch (info.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(info.primitive)); break;
    case BinaryType::SystemClass: string(info.className); break;
    case BinaryType::Class:
      string(info.className);
      int32(info.libraryId);
      break;
    default: break;
  }
}

// Two passes, because the format wants the type bytes of all members before the first extra. An
// Int32 member followed by a String member gives 00 01 08.
void Writer::memberTypes(std::span<const MemberInfo> members) {
  for (const MemberInfo& m : members) byte(static_cast<std::uint8_t>(m.binaryType));
  for (const MemberInfo& m : members) typeExtra(m);
}

void Writer::classInfo(std::int32_t objectId, std::string_view className, std::span<const MemberInfo> members) {
  int32(objectId);
  string(className);
  int32(static_cast<std::int32_t>(members.size()));
  for (const MemberInfo& m : members) string(m.name);
}

void Writer::classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                      std::span<const MemberInfo> members, std::int32_t libraryId) {
  record(RecordType::ClassWithMembersAndTypes);
  classInfo(objectId, className, members);
  memberTypes(members);
  // The library id comes after the member types; the system class record has the same layout
  // without it.
  int32(libraryId);
}

void Writer::systemClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                            std::span<const MemberInfo> members) {
  record(RecordType::SystemClassWithMembersAndTypes);
  classInfo(objectId, className, members);
  memberTypes(members);
}

// metadataId is the object id of an earlier class record whose name and members are reused, so the
// values that follow must keep that record's member order.
void Writer::classWithId(std::int32_t objectId, std::int32_t metadataId) {
  record(RecordType::ClassWithId);
  int32(objectId);
  int32(metadataId);
}

void Writer::binaryArray(std::int32_t objectId, std::int32_t length, const MemberInfo& element) {
  record(RecordType::BinaryArray);
  int32(objectId);
  byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  int32(1);  // rank
  int32(length);
  byte(static_cast<std::uint8_t>(element.binaryType));
  typeExtra(element);
}

void Writer::arraySingleSingle(std::int32_t objectId, std::span<const float> values) {
  record(RecordType::ArraySinglePrimitive);
  int32(objectId);
  int32(static_cast<std::int32_t>(values.size()));
  byte(static_cast<std::uint8_t>(PrimitiveType::Single));
  // The elements are bare four-byte values with no record byte of their own.
  for (float v : values) single(v);
}

void Writer::memberReference(std::int32_t idRef) {
  record(RecordType::MemberReference);
  int32(idRef);
}

void Writer::nullSlots(std::int32_t count) {
  if (count <= 0) return;
  if (count == 1) {
    record(RecordType::ObjectNull);
  } else if (count <= 255) {
    // The count must fit one byte here; 256 would be cut to 0, hence the wider record below.
    record(RecordType::ObjectNullMultiple256);
    byte(static_cast<std::uint8_t>(count));
  } else {
    record(RecordType::ObjectNullMultiple);
    int32(count);
  }
}

void Writer::messageEnd() { record(RecordType::MessageEnd); }

}  // namespace platform::storage::nrbf
