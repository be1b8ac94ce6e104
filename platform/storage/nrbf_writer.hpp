#pragma once
// An MS-NRBF writer: appends records one by one, exactly as asked, to a byte buffer. The caller
// lays out the stream (which records, in which order, with which ids); the writer gets the bytes
// of each record right: little-endian Int32 and Single, LengthPrefixedString texts, and runs of
// empty array slots in their shortest form.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf_document.hpp"
#include "platform/storage/nrbf_types.hpp"

namespace platform::storage::nrbf {

class Writer {
 public:
  void header(std::int32_t rootId, std::int32_t headerId);     // SerializationHeader, version 1.0
  void library(std::int32_t libraryId, std::string_view name);  // BinaryLibrary
  // ClassWithMembersAndTypes: a user class in libraryId; member values follow.
  void classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                std::span<const MemberInfo> members, std::int32_t libraryId);
  // SystemClassWithMembersAndTypes: a class of the system library; member values follow.
  void systemClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                      std::span<const MemberInfo> members);
  void classWithId(std::int32_t objectId, std::int32_t metadataId);  // member values follow
  // BinaryArray of rank 1 and array type Single; length element records follow.
  void binaryArray(std::int32_t objectId, std::int32_t length, const MemberInfo& element);
  void arraySingleSingle(std::int32_t objectId, std::span<const float> values);  // ArraySinglePrimitive
  void memberReference(std::int32_t idRef);
  // count empty slots as one record: nothing for 0, ObjectNull for 1, ObjectNullMultiple256 for
  // 2 to 255, ObjectNullMultiple for 256 and more.
  void nullSlots(std::int32_t count);
  void int32(std::int32_t value);  // an Int32 member value
  void single(float value);        // a Single member value
  void messageEnd();

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  void record(RecordType type);
  void byte(std::uint8_t value);
  void string(std::string_view text);  // LengthPrefixedString
  void memberTypes(std::span<const MemberInfo> members);
  void typeExtra(const MemberInfo& info);
  void classInfo(std::int32_t objectId, std::string_view className, std::span<const MemberInfo> members);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::storage::nrbf
