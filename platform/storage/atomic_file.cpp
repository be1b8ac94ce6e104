#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/storage/storage_settings.hpp"

namespace platform::storage {
namespace {

std::string describeErrno(const std::string& what) { return what + ": " + std::strerror(errno); }

void setError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a rename in folder durable. Some file systems refuse fsync on folders; that is no failure.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error, const std::filesystem::path& temporaryFolder) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::filesystem::path tempFolder = temporaryFolder.empty() ? folder : temporaryFolder;
  // One fixed temporary name per target: a save cut short by a kill leaves one stale file that the
  // next save truncates, never a growing litter.
  const std::filesystem::path temp =
      tempFolder / (target.filename().string() + std::string(settings::kTemporarySuffix));

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    setError(error, describeErrno(temp.string()));
    return false;
  }
  bool ok = writeAll(fd, bytes);
  if (ok) ok = ::fsync(fd) == 0;
  if (!ok) setError(error, describeErrno(temp.string()));
  if (::close(fd) != 0 && ok) {
    ok = false;
    setError(error, describeErrno(temp.string()));
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    setError(error, describeErrno(target.string()));
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder);
  if (tempFolder != folder) syncFolder(tempFolder);
  return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                                         std::string* error) {
  setError(error, {});
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) setError(error, describeErrno(path.string()));
    return std::nullopt;
  }
  std::optional<std::string> content;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    setError(error, describeErrno(path.string()));
  } else if (!S_ISREG(info.st_mode)) {
    setError(error, path.string() + ": not a regular file");
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    setError(error, path.string() + ": file too large");
  } else {
    std::string buffer;
    char chunk[65536];
    bool ok = true;
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0) {
        if (errno == EINTR) continue;
        ok = false;
        setError(error, describeErrno(path.string()));
        break;
      }
      if (got == 0) break;
      // The file may grow while it is read: keep to the bound all the same.
      if (buffer.size() + static_cast<std::size_t>(got) > maxBytes) {
        ok = false;
        setError(error, path.string() + ": file too large");
        break;
      }
      buffer.append(chunk, static_cast<std::size_t>(got));
    }
    if (ok) content = std::move(buffer);
  }
  ::close(fd);
  return content;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::string_view suffix) {
  for (unsigned long n = 1; n != 0; ++n) {
    std::filesystem::path aside = path;
    aside += std::string(suffix) + std::to_string(n);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
    if (error && error != std::errc::no_such_file_or_directory) return std::nullopt;
    // link() + unlink() never replaces a file that appeared meanwhile, unlike rename().
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) return std::nullopt;
      syncFolder(path.parent_path().empty() ? "." : path.parent_path());
      return aside;
    }
    if (errno == EEXIST) continue;
    // File systems without hard links: fall back to a rename of the name just found free.
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform::storage
