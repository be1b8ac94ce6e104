#pragma once
// The enumerations of the MS-NRBF format (the .NET BinaryFormatter stream), by their byte values.
#include <cstdint>

namespace platform::storage::nrbf {

// First byte of every record.
enum class RecordType : std::uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// How a member or array element is typed.
enum class BinaryType : std::uint8_t {
  Primitive = 0,       // extra: a PrimitiveType
  String = 1,
  Object = 2,
  SystemClass = 3,     // extra: the class name
  Class = 4,           // extra: the class name and its library id
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,  // extra: the element PrimitiveType
};

enum class PrimitiveType : std::uint8_t {
  None = 0,  // not a primitive (our own marker; never in a stream)
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

}  // namespace platform::storage::nrbf
