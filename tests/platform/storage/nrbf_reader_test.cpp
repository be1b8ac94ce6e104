// The MS-NRBF reader: reads the records of class and array graphs, and refuses every stream that
// lies about a length, a count or an id, without crashing or allocating what the stream claims.
#include "platform/storage/nrbf_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/storage/nrbf_bytes.hpp"

using namespace platform::storage::nrbf;

namespace {

// Reads with the default limits and without a type resolver.
ReadResult read(const NrbfBytes& stream) { return readStream(stream.bytes); }

// A user class "Point" {x: Int32, next: Object} in library 2, object id `id`.
NrbfBytes& point(NrbfBytes& s, std::int32_t id, std::int32_t x) {
  // The stream is left open after x: the caller must append the value of "next" as a reference, a
  // null or an inline record. Only x has a type byte (8) after the two member kinds, because
  // Object needs no further detail.
  return s.u8(5).i32(id).str("Point").i32(2).str("x").str("next").u8(0).u8(2).u8(8).i32(2).i32(x);
}

TEST(NrbfReader, ReadsClassesArraysStringsAndInlineRecords) {
  NrbfBytes s;
  s.header(1).u8(12).i32(2).str("Lib, Version=1.0.0.0");
  point(s, 1, 7).u8(6).i32(3).str("inline string");  // "next" written inline
  // Array 4 has 300 elements: indexes 0 to 298 come from the null run and 299 is the reference.
  // Record 14 carries a 32-bit count, needed as 299 does not fit the single byte of record 13. The
  // reference points at the string that was written inline above.
  s.u8(16).i32(4).i32(300).u8(14).i32(299).ref(3);    // 299 nulls, then a reference
  s.u8(15).i32(5).i32(2).u8(11).f32(1.5f).f32(-2.0f);
  s.u8(7).i32(6).u8(2).i32(2).i32(2).i32(3).u8(0).u8(7);  // rectangular 2 x 3 of Int16
  // Each Int16 is written low byte first, so element i holds the value i.
  for (int i = 0; i < 6; ++i) s.u8(i).u8(0);
  s.end();
  const ReadResult result = read(s);
  // Stops the test here on failure, because the lines below dereference the document.
  ASSERT_TRUE(result.ok()) << result.error << " at " << result.errorOffset;
  const Document& doc = *result.document;
  const Object& root = *doc.root();
  EXPECT_EQ(doc.classOf(root)->name, "Point");
  EXPECT_EQ(doc.library(doc.classOf(root)->libraryId)->name, "Lib, Version=1.0.0.0");
  EXPECT_EQ(doc.member(root, "x")->integer, 7);
  // A record written inline is reached through referenced() just like one written elsewhere and
  // pointed at.
  EXPECT_EQ(doc.referenced(*doc.member(root, "next"))->text, "inline string");
  const Object& nulls = *doc.find(4);
  ASSERT_EQ(nulls.values.size(), 300u);
  EXPECT_TRUE(nulls.values[298].isNull());
  EXPECT_EQ(nulls.values[299].referencedId(), 3);
  EXPECT_EQ(doc.find(5)->values[1].real, -2.0);
  EXPECT_EQ(doc.arrayOf(*doc.find(6))->lengths, (std::vector<std::int32_t>{2, 3}));
  // The values of a rectangular array are kept in one flat list, so index 5 is the last of the 2 x
  // 3.
  EXPECT_EQ(doc.find(6)->values[5].integer, 5);
}

TEST(NrbfReader, FollowsClassWithIdAndForwardReferences) {
  NrbfBytes s;
  s.header(1).u8(12).i32(2).str("Lib");
  // Object 10 does not exist yet at this point, so the reader can resolve the id only later.
  point(s, 1, 1).ref(10);
  // Record 1 carries its own id 10, then id 1, whose layout it borrows, then just the values: x =
  // 2 and a null.
  s.u8(1).i32(10).i32(1).i32(2).u8(10);  // same layout as object 1, "next" null
  s.end();
  const ReadResult result = read(s);
  ASSERT_TRUE(result.ok()) << result.error;
  const Object& second = *result.document->find(10);
  EXPECT_EQ(result.document->classOf(second)->name, "Point");
  EXPECT_EQ(result.document->member(second, "x")->integer, 2);
}

// The plain char pointers stay valid after refusedCases() returns because they point at string
// literals.
struct RefusedCase {
  const char* name;
  const char* reason;  // the reader's error text
  NrbfBytes stream;
};

// Each stream is built to be refused for one particular reason, and the test compares the error
// text exactly. A new check in the reader that fires earlier can therefore change the reason of an
// existing case.
std::vector<RefusedCase> refusedCases() {
  std::vector<RefusedCase> cases;
  // The chained calls return a reference to the temporary NrbfBytes, so the by-value parameter
  // copies the stream before the temporary dies at the end of the statement.
  auto add = [&cases](const char* name, const char* reason, NrbfBytes s) {
    cases.push_back({name, reason, std::move(s)});
  };
  add("empty", "stream cut short", NrbfBytes{});
  add("no header", "no stream header", NrbfBytes{}.u8(6).i32(1).str("x").end());
  add("unknown version", "unknown format version", NrbfBytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).u8(6).i32(1).str("x").end());
  add("no message end", "stream cut short", NrbfBytes{}.header().u8(6).i32(1).str("x"));
  // The header names 5 as the root, but only object 1 follows.
  add("root missing", "root object missing", NrbfBytes{}.header(5).u8(6).i32(1).str("x").end());
  add("unknown record", "unexpected record", NrbfBytes{}.header().u8(21).end());
  add("zero id", "zero id", NrbfBytes{}.header(0).u8(6).i32(0).str("x").end());
  add("duplicate id", "duplicate object id", NrbfBytes{}.header().u8(6).i32(1).str("x").u8(6).i32(1).str("y").end());
  add("duplicate library", "duplicate library id", NrbfBytes{}.header().u8(12).i32(2).str("L").u8(12).i32(2).str("M").u8(6).i32(1).str("x").end());
  add("dangling reference", "dangling reference", NrbfBytes{}.header().u8(16).i32(1).i32(1).ref(99).end());
  add("self reference", "reference cycle", NrbfBytes{}.header().u8(16).i32(1).i32(1).ref(1).end());
  add("two-object cycle", "reference cycle", NrbfBytes{}.header().u8(16).i32(1).i32(1).ref(2).u8(16).i32(2).i32(1).ref(1).end());
  {
    NrbfBytes c;  // a cycle through class members: 1 -> 2 -> 1
    c.header().u8(12).i32(2).str("Lib");
    point(c, 1, 0).ref(2);
    c.u8(1).i32(2).i32(1).i32(0).ref(1).end();
    add("class cycle", "reference cycle", std::move(c));
  }
  add("unknown metadata", "unknown metadata id", NrbfBytes{}.header().u8(1).i32(1).i32(7).end());
  add("unknown library", "unknown library id", NrbfBytes{}.header().u8(5).i32(1).str("C").i32(0).i32(9).end());
  // The array claims 2147483647 Int32 values, about 8 GB, with five bytes left in the stream.
  add("huge primitive array", "array longer than the stream", NrbfBytes{}.header().u8(15).i32(1).i32(0x7fffffff).u8(8).i32(1).end());
  add("negative length", "negative length", NrbfBytes{}.header().u8(15).i32(1).i32(-1).u8(8).end());
  // The null run matches the claimed length and takes only five bytes, so comparing the length
  // with the stream's size is not enough here; the limit on values has to refuse it.
  add("huge object array", "too many values", NrbfBytes{}.header().u8(16).i32(1).i32(0x7fffffff).u8(14).i32(0x7fffffff).end());
  // The product of the two lengths is about 4.6e18, far beyond 32 bits, so multiplying them in
  // 32-bit arithmetic would wrap.
  add("huge rank product", "too many values", NrbfBytes{}.header().u8(7).i32(1).u8(2).i32(2).i32(0x7fffffff).i32(0x7fffffff).u8(2).end());
  // At four bytes per length, a rank of 0x40000000 needs exactly 2^32 bytes, which wraps to 0 in
  // 32 bits and would look as if it fitted.
  add("bad rank", "bad array rank", NrbfBytes{}.header().u8(7).i32(1).u8(0).i32(0x40000000).end());
  // The five bytes decode to 0xFFFFFFFF: 28 one bits from the first four and four more from 0x0f.
  add("huge string length", "string length too large", NrbfBytes{}.header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x0f).end());
  // 0x80 0x01 means a length of 128, but only two bytes follow.
  add("string beyond the stream", "stream cut short", NrbfBytes{}.header().u8(6).i32(1).u8(0x80).u8(0x01).u8('x').end());
  add("huge member count", "member count beyond the stream", NrbfBytes{}.header().u8(4).i32(1).str("C").i32(0x7fffffff).end());
  // Four nulls for three elements.
  add("null run beyond the array", "null run beyond the array", NrbfBytes{}.header().u8(16).i32(1).i32(3).u8(13).u8(4).end());
  // The second run alone would fill the array, so the run of zero is the only fault.
  add("empty null run", "empty null run", NrbfBytes{}.header().u8(16).i32(1).i32(3).u8(14).i32(0).u8(13).u8(3).end());
  add("null run in a member", "null run outside an array", NrbfBytes{}.header().u8(4).i32(1).str("C").i32(1).str("m").u8(2).u8(13).u8(2).end());
  // A member count within the stream's bytes but beyond the value budget: refused before the
  // member list is made (one byte per member name when no types follow).
  {
    NrbfBytes members;
    // 0x100001 is 1048577, one more than 2^20.
    members.header().u8(4).i32(1).str("C").i32(0x100001);
    // Two bytes per member, one for the empty name and one for the type, so the count does not
    // exceed the bytes that are there.
    members.bytes.resize(members.bytes.size() + 2 * 0x100001, 0);  // empty names, Primitive types
    add("member count beyond the values", "too many values", std::move(members.end()));
  }
  add("bad primitive type", "bad primitive type", NrbfBytes{}.header().u8(15).i32(1).i32(1).u8(18).end());
  // 0xC0 0x80 is an overlong form of U+0000, which UTF-8 forbids.
  add("bad UTF-8 char", "bad UTF-8 char", NrbfBytes{}.header().u8(15).i32(1).i32(1).u8(3).u8(0xC0).u8(0x80).end());
  add("class record without types", "class record without member types", NrbfBytes{}.header().u8(3).i32(1).str("C").i32(0).i32(2).end());
  {
    NrbfBytes deep;  // arrays inline in arrays, far beyond the nesting cap
    deep.header();
    // Each array has one element, which is the next array written in place; the null below closes
    // the last one. Only the depth is at fault.
    for (int i = 1; i <= 200; ++i) deep.u8(16).i32(i).i32(1);
    deep.u8(10).end();
    add("nested too deep", "records nested too deep", std::move(deep));
  }
  return cases;
}

TEST(NrbfReader, RefusesStreamsThatLie) {
  for (const RefusedCase& c : refusedCases()) {
    const ReadResult result = read(c.stream);
    EXPECT_FALSE(result.ok()) << c.name;
    // Comparing the text catches a stream that is refused for some other reason than the intended
    // one.
    EXPECT_EQ(result.error, c.reason) << c.name;
  }
}

TEST(NrbfReader, KeepsNumbersThatAreNotFiniteForTheReaderOfTheDocument) {
  NrbfBytes s;
  // This class record has no library id, so the values follow directly after the two type bytes,
  // 11 for Single and 6 for Double.
  s.header().u8(4).i32(1).str("C").i32(2).str("f").str("d").u8(0).u8(0).u8(11).u8(6);
  s.f32(std::numeric_limits<float>::quiet_NaN()).f64(-std::numeric_limits<double>::infinity()).end();
  const ReadResult result = read(s);
  ASSERT_TRUE(result.ok()) << result.error;
  const Object& root = *result.document->root();
  EXPECT_TRUE(std::isnan(root.values[0].real));
  EXPECT_EQ(root.values[1].real, -std::numeric_limits<double>::infinity());
}

// Class records without member types take their types from the caller, who knows the class.
TEST(NrbfReader, ClassRecordsWithoutTypesAskTheResolver) {
  NrbfBytes user;  // ClassWithMembers "Point" {x, y} in library 2, then one more by ClassWithId
  // "y" is written before "x", so the values below are the Int32 first and then the Single. The
  // resolver has to go by member name, not by position.
  user.header().u8(12).i32(2).str("Lib").u8(3).i32(1).str("Point").i32(2).str("y").str("x").i32(2);
  user.i32(-4).f32(0.5f).end();
  NrbfBytes system;  // SystemClassWithMembers "Pair" {a}, its member an inline string
  system.header().u8(2).i32(1).str("Pair").i32(1).str("a").u8(6).i32(2).str("hi").end();

  std::vector<std::string> asked;
  const MemberTypeResolver resolver = [&asked](ClassLayout& layout, const Document& doc) {
    asked.push_back(layout.name + "@" + std::to_string(layout.libraryId));
    // A system class record names no library, and its layout shows library id 0.
    if (layout.name == "Pair" && layout.libraryId == 0) {
      layout.members[0].binaryType = BinaryType::String;
      return true;
    }
    // The library record precedes the class in the stream, so the resolver can already look it up
    // in the unfinished document.
    if (layout.name != "Point" || doc.library(layout.libraryId) == nullptr) return false;
    for (MemberInfo& m : layout.members) {
      m.binaryType = BinaryType::Primitive;
      m.primitive = m.name == "x" ? PrimitiveType::Single : PrimitiveType::Int32;
    }
    return true;
  };
  const ReadResult point = readStream(user.bytes, {}, resolver);
  ASSERT_TRUE(point.ok()) << point.error;
  EXPECT_EQ(point.document->member(*point.document->root(), "y")->integer, -4);
  EXPECT_EQ(point.document->member(*point.document->root(), "x")->real, 0.5);
  const ReadResult pair = readStream(system.bytes, {}, resolver);
  ASSERT_TRUE(pair.ok()) << pair.error;
  EXPECT_EQ(pair.document->referenced(*pair.document->member(*pair.document->root(), "a"))->text, "hi");
  // The resolver is asked once for each class record, with its name and library already filled in.
  EXPECT_EQ(asked, (std::vector<std::string>{"Point@2", "Pair@0"}));

  const MemberTypeResolver refuses = [](ClassLayout&, const Document&) { return false; };
  // A resolver that declines and a missing resolver give different errors.
  EXPECT_EQ(readStream(user.bytes, {}, refuses).error, "class without member types not known");
  EXPECT_EQ(readStream(user.bytes).error, "class record without member types");
}

// Small records cost many times their size as objects: a file of them is refused by the memory
// the document would take, not read into it.
TEST(NrbfReader, BoundsTheDocumentsMemory) {
  NrbfBytes s;  // 400,000 empty strings: 6 bytes each in the stream
  s.header();
  for (int i = 1; i <= 400000; ++i) s.u8(6).i32(i).u8(0);
  s.end();
  const ReadResult result = read(s);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "document too large");
  ReaderLimits roomy;
  // The same bytes pass under the larger limit, which shows that the refusal above came from
  // memory and not from the form of the stream.
  roomy.maxDocumentBytes = 256u * 1024 * 1024;
  EXPECT_TRUE(readStream(s.bytes, roomy).ok()) << "the same stream is well-formed";
}

TEST(NrbfReader, BoundsTheTotalOfValuesAcrossTheStream) {
  NrbfBytes s;  // four arrays of 400,000 nulls each: 15 bytes each, 1.6 million values in all
  s.header();
  // Each array alone has the same 400,000 values; it is the sum over the stream that must be
  // refused.
  for (int i = 1; i <= 4; ++i) s.u8(16).i32(i).i32(400000).u8(14).i32(400000);
  s.end();
  const ReadResult result = read(s);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, "too many values");
}

TEST(NrbfReader, WalksLongAcyclicChainsWithoutRecursion) {
  NrbfBytes s;
  s.header();
  constexpr int kChain = 100000;
  // Each array refers forward to the next instead of containing it, so the nesting cap does not
  // apply. The check for cycles still has to follow about 100,000 links, where one stack frame per
  // link could overflow the stack.
  for (int i = 1; i < kChain; ++i) s.u8(16).i32(i).i32(1).ref(i + 1);
  s.u8(16).i32(kChain).i32(1).u8(10).end();
  ReaderLimits roomy;  // a hundred thousand arrays take more memory than a map may
  roomy.maxDocumentBytes = 256u * 1024 * 1024;
  const ReadResult result = readStream(s.bytes, roomy);
  EXPECT_TRUE(result.ok()) << result.error;
}

TEST(NrbfReader, RefusesEveryCutShortPrefixAndSurvivesMutations) {
  NrbfBytes s;
  s.header(1).u8(12).i32(2).str("Lib");
  point(s, 1, 7).ref(4);
  s.u8(1).i32(4).i32(1).i32(8).u8(10);
  // The four elements are one reference, a run of two nulls and one inline string.
  s.u8(16).i32(5).i32(4).ref(1).u8(13).u8(2).u8(6).i32(6).str("s");
  s.u8(15).i32(7).i32(2).u8(11).f32(1.0f).f32(2.0f).end();
  ASSERT_TRUE(read(s).ok()) << read(s).error;
  // Even the longest prefix lacks the final end record, so none of them may be accepted.
  for (std::size_t cut = 0; cut < s.bytes.size(); ++cut) {
    const std::vector<std::uint8_t> prefix(s.bytes.begin(), s.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(readStream(prefix).ok()) << cut;
  }
  // The fixed seed repeats the same mutations on every run, so a failing round can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::uint8_t> mutated = s.bytes;
    const int flips = 1 + static_cast<int>(random() % 4);
    // A change may hit the same place twice or write back the old byte, so a mutated stream can
    // still be well-formed; that is why no result is expected.
    for (int f = 0; f < flips; ++f) mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
    (void)readStream(mutated);  // must return, whatever it says
  }
}

}  // namespace
