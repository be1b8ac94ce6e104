#pragma once
// The object graph read from an MS-NRBF stream: every object by its id, with its class or array
// layout, and member or element values that are primitives, nulls or references to objects.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/storage/nrbf_types.hpp"

namespace platform::storage::nrbf {

// One member of a class layout (also used for the element type of an array).
struct MemberInfo {
  std::string name;                                 // member name (empty for array elements)
  BinaryType binaryType = BinaryType::Primitive;    // how the value is typed
  PrimitiveType primitive = PrimitiveType::None;    // for Primitive and PrimitiveArray
  std::string className;                            // for SystemClass and Class
  std::int32_t libraryId = 0;                       // for Class: the library of className
};

struct ClassLayout {
  std::string name;                 // full class name
  std::int32_t libraryId = 0;       // 0 for system classes (mscorlib)
  std::vector<MemberInfo> members;  // in stream order
};

struct ArrayLayout {
  BinaryArrayType arrayType = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;      // one per rank
  std::vector<std::int32_t> lowerBounds;  // one per rank (zeros unless an offset array)
  MemberInfo element;                     // element type
};

struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::None;  // for Primitive
  std::int64_t integer = 0;   // Boolean, Char (code point), signed ints, TimeSpan and DateTime
                              // ticks, the referenced id, or the Decimal's index in texts
  std::uint64_t unsignedInteger = 0;  // Byte, UInt16, UInt32, UInt64
  double real = 0.0;                  // Single (exact) and Double; NaN and infinities as written

  bool isNull() const { return kind == Kind::Null; }
  bool isReference() const { return kind == Kind::Reference; }
  bool is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
  std::int32_t referencedId() const { return static_cast<std::int32_t>(integer); }
};

struct Object {
  enum class Kind : std::uint8_t { Class, Array, String };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  std::size_t layout = 0;     // index into Document::classes or Document::arrays
  std::vector<Value> values;  // members in layout order, or array elements in row-major order
  std::string text;           // for String objects
};

struct Library {
  std::int32_t id = 0;
  std::string name;  // display name, e.g. "Name, Version=..., Culture=..., PublicKeyToken=..."
};

struct Document {
  std::int32_t rootId = 0;
  std::int32_t headerId = 0;
  std::vector<Object> objects;      // in stream order
  std::vector<ClassLayout> classes;
  std::vector<ArrayLayout> arrays;
  std::vector<Library> libraries;
  std::vector<std::string> texts;   // Decimal values, as written
  std::unordered_map<std::int32_t, std::size_t> objectIndex;   // id -> index in objects
  std::unordered_map<std::int32_t, std::size_t> libraryIndex;  // id -> index in libraries

  const Object* find(std::int32_t id) const;  // nullptr when no such object
  const Object* root() const { return find(rootId); }
  const Object* referenced(const Value& value) const;  // the object a reference names, else nullptr
  const ClassLayout* classOf(const Object& object) const;  // nullptr unless a class object
  const ArrayLayout* arrayOf(const Object& object) const;  // nullptr unless an array object
  const Value* member(const Object& object, std::string_view name) const;  // nullptr when absent
  const Library* library(std::int32_t id) const;
};

}  // namespace platform::storage::nrbf
