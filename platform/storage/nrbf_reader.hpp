#pragma once
// A general, bounded reader of MS-NRBF streams (the .NET BinaryFormatter format). It reads the
// records that class and array graphs are made of into a Document, and returns an error text for
// anything else: it never trusts a length, a count or an id from the stream.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/storage/nrbf_document.hpp"

namespace platform::storage::nrbf {

struct ReaderLimits {
  std::size_t maxStreamBytes = 64u * 1024 * 1024;  // longer input is refused unread
  std::size_t maxTotalValues = 1u << 20;  // class members + array elements over the whole stream
  // What the document may take in memory, by the reader's own count: objects, layouts, values,
  // texts. Files of many small records are refused here.
  std::size_t maxDocumentBytes = 32u * 1024 * 1024;
  int maxNesting = 64;                    // records written inline inside member values
  int maxRank = 32;                       // dimensions of a BinaryArray (the .NET limit)
};

struct ReadResult {
  std::optional<Document> document;  // set on success
  std::string error;                 // why the stream was refused
  std::size_t errorOffset = 0;       // byte offset at which it was refused
  bool ok() const { return document.has_value(); }
};

// Member types for a class record written without them (SystemClassWithMembers, ClassWithMembers):
// given the layout with its name, library id (0 for a system class) and member names, sets every
// member's type and returns true, or returns false to refuse the class. The document holds what was
// read so far (its libraries, for one). Without a resolver such records are refused.
using MemberTypeResolver = std::function<bool(ClassLayout& layout, const Document& document)>;

// Reads one stream: the header, records up to MessageEnd (bytes after it are not read), then
// checks the graph: every reference names an object, no object reaches itself, the root exists.
ReadResult readStream(std::span<const std::uint8_t> bytes, const ReaderLimits& limits = {},
                      const MemberTypeResolver& resolveMemberTypes = {});

}  // namespace platform::storage::nrbf
