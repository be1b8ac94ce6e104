// MS-NRBF reader.
//
// Design notes on the bounds. Input is whatever lies in a file the player can edit, so every
// number taken from the stream is checked before it sizes anything:
// - The stream itself is at most ReaderLimits::maxStreamBytes; every read checks the bytes left.
// - A string length (7-bit groups, at most five bytes, below 2^31) must fit in the bytes left
//   before anything is allocated.
// - Counts (members, rank, array lengths) must be non-negative. Everything that becomes a stored
//   value (class members, array elements) is charged to one budget for the whole stream,
//   maxTotalValues, before it is allocated: null runs (ObjectNullMultiple) let a few bytes stand
//   for millions of elements, so bytes alone cannot bound object arrays. Arrays of primitives must
//   also fit in the bytes left at their smallest element size. Rank products are checked step by
//   step against the budget, so they cannot overflow. A class record's member count is checked
//   against the same budget before its member list is made.
// - Memory: every object, layout, member, value and text is charged at its size in memory to
//   maxDocumentBytes before it is made. A record of six bytes becomes an object of about a hundred,
//   so without this a file of small records would cost many times its own size.
// - Records written inline inside member values recurse; the depth is capped at maxNesting.
// - Object ids and library ids must be non-zero and unique; a ClassWithId must name the metadata
//   of a class read before it; null runs must not overrun their array.
// - A Char must be one well-formed UTF-8 sequence. Single and Double values are kept as they
//   are, NaN and infinities included: what they may be is the reader of the document's business.
// - Class records without member types (SystemClassWithMembers, ClassWithMembers) are read only
//   when the caller's MemberTypeResolver knows the class; the stream cannot say how to read them.
// - After MessageEnd the graph is checked: every reference must name an object (no dangling
//   references), the graph must have no cycle (checked with an explicit stack, as a chain of a
//   million references would overflow a recursive walk), every library id used must be defined,
//   and the root must exist.
// Objects are kept in one vector and addressed by index, never by pointer, while reading: inline
// records append to it and may move it.
#include "platform/storage/nrbf_reader.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace platform::storage::nrbf {
namespace {

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

bool isValuePrimitive(std::uint8_t t) {
  return (t >= 1 && t <= 16 && t != 4);  // 4 is unused; Null and String carry no primitive value
}

bool isOffsetArray(BinaryArrayType t) {
  return t == BinaryArrayType::SingleOffset || t == BinaryArrayType::JaggedOffset ||
         t == BinaryArrayType::RectangularOffset;
}

// Smallest encoded size of one primitive, for bounding primitive arrays by the bytes left.
std::size_t smallestSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;
  }
}

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReaderLimits& limits, const MemberTypeResolver& resolver)
      : bytes_(bytes), limits_(limits), resolver_(resolver) {}

  ReadResult run() {
    ReadResult result;
    if (bytes_.size() > limits_.maxStreamBytes) {
      fail("stream too long");
    } else if (readAll() && checkGraph()) {
      result.document = std::move(doc_);
      return result;
    }
    result.error = error_;
    result.errorOffset = errorOffset_;
    return result;
  }

 private:
  // ---- error and byte reading ----
  bool fail(const char* message) {
    if (error_.empty()) {
      error_ = message;
      errorOffset_ = pos_;
    }
    return false;
  }
  std::size_t left() const { return bytes_.size() - pos_; }
  bool need(std::size_t n) { return n <= left() ? true : fail("stream cut short"); }

  template <typename T>
  bool little(T& out) {
    static_assert(std::is_integral_v<T>);
    if (!need(sizeof(T))) return false;
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      v |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes_[pos_ + i]) << (8 * i));
    pos_ += sizeof(T);
    out = static_cast<T>(v);
    return true;
  }
  bool byte(std::uint8_t& out) { return little(out); }
  bool int32(std::int32_t& out) { return little(out); }
  bool count(std::int32_t& out) {  // a length or count: never negative
    if (!int32(out)) return false;
    return out >= 0 ? true : fail("negative length");
  }
  bool id(std::int32_t& out) {
    if (!int32(out)) return false;
    return out != 0 ? true : fail("zero id");
  }

  bool string(std::string& out) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      if (shift == 28 && (b & 0xF8) != 0) return fail("string length too large");
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (!need(length) || !chargeBytes(length)) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool charge(std::size_t values) {
    if (values > limits_.maxTotalValues - totalValues_) return fail("too many values");
    totalValues_ += values;
    return chargeBytes(values * sizeof(Value));
  }
  bool chargeBytes(std::size_t bytes) {
    if (bytes > limits_.maxDocumentBytes - documentBytes_) return fail("document too large");
    documentBytes_ += bytes;
    return true;
  }
  // One more entry of a vector of T that grows by doubling (room for twice the entries at worst)
  // and, where given, of an id index.
  template <typename T>
  bool chargeEntry(std::size_t indexBytes = 0) {
    return chargeBytes(2 * sizeof(T) + indexBytes);
  }

  bool utf8Char(std::int64_t& codePoint) {
    std::uint8_t first = 0;
    if (!byte(first)) return false;
    int extra = 0;
    std::uint32_t cp = 0;
    if (first < 0x80) {
      cp = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
      extra = 1, cp = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
      extra = 2, cp = first & 0x0F;
    } else if (first >= 0xF0 && first <= 0xF4) {
      extra = 3, cp = first & 0x07;
    } else {
      return fail("bad UTF-8 char");
    }
    for (int i = 0; i < extra; ++i) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      if ((b & 0xC0) != 0x80) return fail("bad UTF-8 char");
      cp = (cp << 6) | (b & 0x3F);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail("bad UTF-8 char");
    codePoint = cp;
    return true;
  }

  bool primitive(PrimitiveType type, Value& out) {
    out = Value{};
    out.kind = Value::Kind::Primitive;
    out.type = type;
    switch (type) {
      case PrimitiveType::Boolean: {
        std::uint8_t b = 0;
        if (!byte(b)) return false;
        out.integer = b != 0;
        return true;
      }
      case PrimitiveType::Byte: return readUnsigned<std::uint8_t>(out);
      case PrimitiveType::UInt16: return readUnsigned<std::uint16_t>(out);
      case PrimitiveType::UInt32: return readUnsigned<std::uint32_t>(out);
      case PrimitiveType::UInt64: return readUnsigned<std::uint64_t>(out);
      case PrimitiveType::SByte: return readSigned<std::int8_t>(out);
      case PrimitiveType::Int16: return readSigned<std::int16_t>(out);
      case PrimitiveType::Int32: return readSigned<std::int32_t>(out);
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: return readSigned<std::int64_t>(out);
      case PrimitiveType::Char: return utf8Char(out.integer);
      case PrimitiveType::Single: {
        std::uint32_t bits = 0;
        if (!little(bits)) return false;
        out.real = std::bit_cast<float>(bits);
        return true;
      }
      case PrimitiveType::Double: {
        std::uint64_t bits = 0;
        if (!little(bits)) return false;
        out.real = std::bit_cast<double>(bits);
        return true;
      }
      case PrimitiveType::Decimal: {
        std::string text;
        if (!chargeEntry<std::string>() || !string(text)) return false;
        out.integer = static_cast<std::int64_t>(doc_.texts.size());
        doc_.texts.push_back(std::move(text));
        return true;
      }
      default: return fail("not a primitive type");
    }
  }
  template <typename T>
  bool readUnsigned(Value& out) {
    T v = 0;
    if (!little(v)) return false;
    out.unsignedInteger = v;
    return true;
  }
  template <typename T>
  bool readSigned(Value& out) {
    T v = 0;
    if (!little(v)) return false;
    out.integer = v;
    return true;
  }
  bool primitiveType(PrimitiveType& out) {
    std::uint8_t t = 0;
    if (!byte(t)) return false;
    if (!isValuePrimitive(t)) return fail("bad primitive type");
    out = static_cast<PrimitiveType>(t);
    return true;
  }

  // ---- records ----
  bool readAll() {
    std::uint8_t type = 0;
    if (!byte(type)) return false;
    if (type != static_cast<std::uint8_t>(RecordType::SerializationHeader)) return fail("no stream header");
    std::int32_t major = 0, minor = 0;
    if (!int32(doc_.rootId) || !int32(doc_.headerId) || !int32(major) || !int32(minor)) return false;
    if (major != kMajorVersion || minor != kMinorVersion) return fail("unknown format version");
    for (;;) {
      if (!byte(type)) return false;
      const auto record = static_cast<RecordType>(type);
      if (record == RecordType::MessageEnd) return true;
      if (record == RecordType::BinaryLibrary) {
        if (!library()) return false;
      } else {
        std::int32_t ignored = 0;
        if (!objectRecord(record, 0, ignored)) return false;
      }
    }
  }

  bool library() {
    Library lib;
    if (!chargeEntry<Library>(kIndexEntryBytes) || !id(lib.id) || !string(lib.name)) return false;
    if (!doc_.libraryIndex.emplace(lib.id, doc_.libraries.size()).second) return fail("duplicate library id");
    doc_.libraries.push_back(std::move(lib));
    return true;
  }

  bool typeExtra(MemberInfo& info) {
    switch (info.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return primitiveType(info.primitive);
      case BinaryType::SystemClass: return string(info.className);
      case BinaryType::Class: return string(info.className) && id(info.libraryId);
      default: return true;
    }
  }
  bool binaryType(BinaryType& out) {
    std::uint8_t t = 0;
    if (!byte(t)) return false;
    if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return fail("bad binary type");
    out = static_cast<BinaryType>(t);
    return true;
  }

  // ClassInfo: the object id, the class name and the member names.
  bool classInfo(std::int32_t& objectId, ClassLayout& layout, bool withTypes) {
    std::int32_t memberCount = 0;
    if (!chargeEntry<ClassLayout>() || !id(objectId) || !string(layout.name) || !count(memberCount)) return false;
    // Each member needs at least a name byte (and a type byte when types follow), and is a value
    // of every object of the class: both bound the count before the list is made.
    const auto members = static_cast<std::size_t>(memberCount);
    if (members > left() / (withTypes ? 2 : 1)) return fail("member count beyond the stream");
    if (members > limits_.maxTotalValues - totalValues_) return fail("too many values");
    if (!chargeBytes(members * sizeof(MemberInfo))) return false;
    layout.members.resize(members);
    for (MemberInfo& m : layout.members)
      if (!string(m.name)) return false;
    return true;
  }

  // ClassInfo, then MemberTypeInfo, then (for user classes) the library id.
  bool classLayout(std::int32_t& objectId, ClassLayout& layout, bool withLibrary) {
    if (!classInfo(objectId, layout, true)) return false;
    for (MemberInfo& m : layout.members)
      if (!binaryType(m.binaryType)) return false;
    for (MemberInfo& m : layout.members)
      if (!typeExtra(m)) return false;
    if (withLibrary) return id(layout.libraryId);
    return true;
  }

  // ClassInfo, then (for user classes) the library id; the member types come from the resolver.
  bool untypedClassLayout(std::int32_t& objectId, ClassLayout& layout, bool withLibrary) {
    if (!resolver_) return fail("class record without member types");
    if (!classInfo(objectId, layout, false)) return false;
    if (withLibrary && !id(layout.libraryId)) return false;
    if (!resolver_(layout, doc_)) return fail("class without member types not known");
    for (const MemberInfo& m : layout.members)
      if (m.binaryType == BinaryType::Primitive && !isValuePrimitive(static_cast<std::uint8_t>(m.primitive)))
        return fail("class without member types not known");
    return true;
  }

  std::size_t addObject(Object::Kind kind, std::int32_t objectId, std::size_t layout) {
    if (!doc_.objectIndex.emplace(objectId, doc_.objects.size()).second) {
      fail("duplicate object id");
      return std::numeric_limits<std::size_t>::max();
    }
    if (!chargeEntry<Object>(kIndexEntryBytes)) return std::numeric_limits<std::size_t>::max();
    Object object;
    object.kind = kind;
    object.id = objectId;
    object.layout = layout;
    doc_.objects.push_back(std::move(object));
    return doc_.objects.size() - 1;
  }

  bool objectRecord(RecordType record, int depth, std::int32_t& objectId) {
    if (depth > limits_.maxNesting) return fail("records nested too deep");
    switch (record) {
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes: {
        ClassLayout layout;
        if (!classLayout(objectId, layout, record == RecordType::ClassWithMembersAndTypes)) return false;
        doc_.classes.push_back(std::move(layout));
        return classObject(objectId, doc_.classes.size() - 1, depth);
      }
      case RecordType::ClassWithId: {
        std::int32_t metadataId = 0;
        if (!id(objectId) || !int32(metadataId)) return false;
        const Object* metadata = doc_.find(metadataId);
        if (metadata == nullptr || metadata->kind != Object::Kind::Class) return fail("unknown metadata id");
        return classObject(objectId, metadata->layout, depth);
      }
      case RecordType::BinaryObjectString: {
        std::string text;
        if (!id(objectId) || !string(text)) return false;
        const std::size_t index = addObject(Object::Kind::String, objectId, 0);
        if (!error_.empty()) return false;
        doc_.objects[index].text = std::move(text);
        return true;
      }
      case RecordType::BinaryArray: return binaryArray(objectId, depth);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        ArrayLayout layout;
        std::int32_t length = 0;
        if (!chargeEntry<ArrayLayout>() || !id(objectId) || !count(length)) return false;
        layout.lengths = {length};
        layout.lowerBounds = {0};
        if (record == RecordType::ArraySinglePrimitive) {
          layout.element.binaryType = BinaryType::Primitive;
          if (!primitiveType(layout.element.primitive)) return false;
        } else {
          layout.element.binaryType =
              record == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
        }
        return arrayObject(objectId, std::move(layout), static_cast<std::size_t>(length), depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers: {
        ClassLayout layout;
        if (!untypedClassLayout(objectId, layout, record == RecordType::ClassWithMembers)) return false;
        doc_.classes.push_back(std::move(layout));
        return classObject(objectId, doc_.classes.size() - 1, depth);
      }
      default: return fail("unexpected record");
    }
  }

  bool classObject(std::int32_t objectId, std::size_t layoutIndex, int depth) {
    const std::size_t memberCount = doc_.classes[layoutIndex].members.size();
    if (!charge(memberCount)) return false;
    const std::size_t index = addObject(Object::Kind::Class, objectId, layoutIndex);
    if (!error_.empty()) return false;
    std::vector<Value> values(memberCount);
    for (std::size_t i = 0; i < memberCount; ++i) {
      // Copy what is needed: inline records below may add class layouts and move the vector.
      const BinaryType type = doc_.classes[layoutIndex].members[i].binaryType;
      const PrimitiveType primitiveKind = doc_.classes[layoutIndex].members[i].primitive;
      if (type == BinaryType::Primitive) {
        if (!primitive(primitiveKind, values[i])) return false;
      } else {
        std::int32_t nullRun = 0;
        if (!valueRecord(depth, values[i], nullptr, nullRun)) return false;
      }
    }
    doc_.objects[index].values = std::move(values);
    return true;
  }

  bool binaryArray(std::int32_t& objectId, int depth) {
    ArrayLayout layout;
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    if (!id(objectId) || !byte(arrayType)) return false;
    if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) return fail("bad array type");
    layout.arrayType = static_cast<BinaryArrayType>(arrayType);
    if (!int32(rank)) return false;
    if (rank < 1 || rank > limits_.maxRank) return fail("bad array rank");
    if (!chargeEntry<ArrayLayout>() || !chargeBytes(2 * sizeof(std::int32_t) * static_cast<std::size_t>(rank)))
      return false;
    std::size_t total = 1;
    for (std::int32_t r = 0; r < rank; ++r) {
      std::int32_t length = 0;
      if (!count(length)) return false;
      layout.lengths.push_back(length);
      // Bounded step by step, so the product cannot overflow.
      if (length != 0 && total > limits_.maxTotalValues / static_cast<std::size_t>(length))
        return fail("too many values");
      total *= static_cast<std::size_t>(length);
    }
    layout.lowerBounds.assign(static_cast<std::size_t>(rank), 0);
    if (isOffsetArray(layout.arrayType))
      for (std::int32_t& bound : layout.lowerBounds)
        if (!int32(bound)) return false;
    if (!binaryType(layout.element.binaryType) || !typeExtra(layout.element)) return false;
    return arrayObject(objectId, std::move(layout), total, depth);
  }

  bool arrayObject(std::int32_t objectId, ArrayLayout layout, std::size_t length, int depth) {
    const MemberInfo element = layout.element;
    if (element.binaryType == BinaryType::Primitive && length > left() / smallestSize(element.primitive))
      return fail("array longer than the stream");
    if (!charge(length)) return false;
    doc_.arrays.push_back(std::move(layout));
    const std::size_t index = addObject(Object::Kind::Array, objectId, doc_.arrays.size() - 1);
    if (!error_.empty()) return false;
    std::vector<Value> values;
    values.reserve(length);
    while (values.size() < length) {
      Value value;
      if (element.binaryType == BinaryType::Primitive) {
        if (!primitive(element.primitive, value)) return false;
        values.push_back(value);
        continue;
      }
      std::int32_t nullRun = 0;
      if (!valueRecord(depth, value, &nullRun, nullRun)) return false;
      if (nullRun > 0) {
        if (static_cast<std::size_t>(nullRun) > length - values.size()) return fail("null run beyond the array");
        values.resize(values.size() + static_cast<std::size_t>(nullRun));
      } else {
        values.push_back(value);
      }
    }
    doc_.objects[index].values = std::move(values);
    return true;
  }

  // One value written as a record: a reference, a null (or, in arrays, a run of nulls), a typed
  // primitive, or an object record written inline. Libraries may come first.
  bool valueRecord(int depth, Value& out, std::int32_t* nullRunAllowed, std::int32_t& nullRun) {
    out = Value{};
    nullRun = 0;
    for (;;) {
      std::uint8_t type = 0;
      if (!byte(type)) return false;
      const auto record = static_cast<RecordType>(type);
      switch (record) {
        case RecordType::BinaryLibrary:
          if (!library()) return false;
          continue;
        case RecordType::MemberReference: {
          std::int32_t target = 0;
          if (!id(target)) return false;
          out.kind = Value::Kind::Reference;
          out.integer = target;
          return true;
        }
        case RecordType::ObjectNull: return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (nullRunAllowed == nullptr) return fail("null run outside an array");
          if (record == RecordType::ObjectNullMultiple256) {
            std::uint8_t n = 0;
            if (!byte(n)) return false;
            nullRun = n;
          } else if (!count(nullRun)) {
            return false;
          }
          return nullRun > 0 ? true : fail("empty null run");
        }
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType primitiveKind = PrimitiveType::None;
          return primitiveType(primitiveKind) && primitive(primitiveKind, out);
        }
        default: {
          std::int32_t objectId = 0;
          if (!objectRecord(record, depth + 1, objectId)) return false;
          out.kind = Value::Kind::Reference;
          out.integer = objectId;
          return true;
        }
      }
    }
  }

  // ---- graph checks ----
  bool checkGraph() {
    if (doc_.root() == nullptr) return fail("root object missing");
    for (const ClassLayout& layout : doc_.classes) {
      if (layout.libraryId != 0 && doc_.library(layout.libraryId) == nullptr) return fail("unknown library id");
      for (const MemberInfo& m : layout.members)
        if (m.binaryType == BinaryType::Class && doc_.library(m.libraryId) == nullptr)
          return fail("unknown library id");
    }
    for (const ArrayLayout& layout : doc_.arrays)
      if (layout.element.binaryType == BinaryType::Class && doc_.library(layout.element.libraryId) == nullptr)
        return fail("unknown library id");
    for (const Object& object : doc_.objects)
      for (const Value& v : object.values)
        if (v.isReference() && doc_.find(v.referencedId()) == nullptr) return fail("dangling reference");
    return checkAcyclic();
  }

  // Iterative depth-first walk: an edge back to an object still on the path is a cycle.
  bool checkAcyclic() {
    enum : std::uint8_t { kUnseen, kOnPath, kDone };
    std::vector<std::uint8_t> state(doc_.objects.size(), kUnseen);
    std::vector<std::pair<std::size_t, std::size_t>> stack;  // object index, next value to follow
    for (std::size_t start = 0; start < doc_.objects.size(); ++start) {
      if (state[start] != kUnseen) continue;
      stack.emplace_back(start, 0);
      state[start] = kOnPath;
      while (!stack.empty()) {
        auto& [object, next] = stack.back();
        const std::vector<Value>& values = doc_.objects[object].values;
        if (next == values.size()) {
          state[object] = kDone;
          stack.pop_back();
          continue;
        }
        const Value& v = values[next++];
        if (!v.isReference()) continue;
        const std::size_t target = doc_.objectIndex.at(v.referencedId());
        if (state[target] == kOnPath) return fail("reference cycle");
        if (state[target] == kUnseen) {
          state[target] = kOnPath;
          stack.emplace_back(target, 0);
        }
      }
    }
    return true;
  }

  // An id index's share of one entry: its node and bucket.
  static constexpr std::size_t kIndexEntryBytes = 48;

  std::span<const std::uint8_t> bytes_;
  const ReaderLimits& limits_;
  const MemberTypeResolver& resolver_;
  std::size_t pos_ = 0;
  std::size_t totalValues_ = 0;
  std::size_t documentBytes_ = 0;
  Document doc_;
  std::string error_;
  std::size_t errorOffset_ = 0;
};

}  // namespace

const Object* Document::find(std::int32_t id) const {
  const auto it = objectIndex.find(id);
  return it == objectIndex.end() ? nullptr : &objects[it->second];
}

const Object* Document::referenced(const Value& value) const {
  return value.isReference() ? find(value.referencedId()) : nullptr;
}

const ClassLayout* Document::classOf(const Object& object) const {
  return object.kind == Object::Kind::Class && object.layout < classes.size() ? &classes[object.layout] : nullptr;
}

const ArrayLayout* Document::arrayOf(const Object& object) const {
  return object.kind == Object::Kind::Array && object.layout < arrays.size() ? &arrays[object.layout] : nullptr;
}

const Value* Document::member(const Object& object, std::string_view name) const {
  const ClassLayout* layout = classOf(object);
  if (layout == nullptr) return nullptr;
  for (std::size_t i = 0; i < layout->members.size() && i < object.values.size(); ++i)
    if (layout->members[i].name == name) return &object.values[i];
  return nullptr;
}

const Library* Document::library(std::int32_t id) const {
  const auto it = libraryIndex.find(id);
  return it == libraryIndex.end() ? nullptr : &libraries[it->second];
}

ReadResult readStream(std::span<const std::uint8_t> bytes, const ReaderLimits& limits,
                      const MemberTypeResolver& resolveMemberTypes) {
  return Parser(bytes, limits, resolveMemberTypes).run();
}

}  // namespace platform::storage::nrbf
