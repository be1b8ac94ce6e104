#pragma once
// A general, bounded reader of MS-NRBF streams (the .NET BinaryFormatter format). It reads the
// records that class and array graphs are made of into a Document, and returns an error text for
// anything else: it never trusts a length, a count or an id from the stream.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/storage/nrbf_document.hpp"

namespace platform::storage::nrbf {

struct ReaderLimits {
  std::size_t maxStreamBytes = 64u * 1024 * 1024;  // longer input is refused unread
  std::size_t maxTotalValues = 1u << 20;  // class members + array elements over the whole stream
  int maxNesting = 64;                    // records written inline inside member values
  int maxRank = 32;                       // dimensions of a BinaryArray (the .NET limit)
};

struct ReadResult {
  std::optional<Document> document;  // set on success
  std::string error;                 // why the stream was refused
  std::size_t errorOffset = 0;       // byte offset at which it was refused
  bool ok() const { return document.has_value(); }
};

// Reads one stream: the header, records up to MessageEnd (bytes after it are not read), then
// checks the graph: every reference names an object, no object reaches itself, the root exists.
ReadResult readStream(std::span<const std::uint8_t> bytes, const ReaderLimits& limits = {});

}  // namespace platform::storage::nrbf
