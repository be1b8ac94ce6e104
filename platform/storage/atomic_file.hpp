#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// A write goes to a temporary file, is flushed to the disk (fsync), and then renamed over the
// target; the folder is synced too so that the rename itself survives a power cut. A process
// killed at any point leaves either the old file or the new one, whole.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform::storage {

// Writes bytes to target atomically. The temporary file lies in temporaryFolder (default: the
// target's own folder; it must be on the same file system) and is named after the target, the
// process and the write, so that processes never share one; those left by killed writers go at
// the next save of the same target. Returns false, with the reason in
// *error, and leaves the target untouched on any failure.
bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr,
                         const std::filesystem::path& temporaryFolder = {});

// The whole content of a regular file of at most maxBytes; nothing when it is missing, is not a
// regular file, is larger, or cannot be read (the reason goes to *error, empty when missing).
// Anything but a regular file (a FIFO, a device, a folder, or a link to one) is refused before it
// is opened, so a read never blocks.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                                         std::string* error = nullptr);

// Renames a file to "<name><suffix><n>" with the smallest n from 1 that is free; returns the
// new path, or nothing when the rename failed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace platform::storage
