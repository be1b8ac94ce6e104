#include "platform/storage/atomic_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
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

// The temporary name of one write: "<target name>.tmp.<process id>.<n>". Unique to the process
// and to the write, so two copies of the game saving into one folder never share a file.
std::string temporaryName(const std::filesystem::path& target) {
  static std::atomic<unsigned long> writes{0};
  return target.filename().string() + std::string(settings::kTemporarySuffix) + "." + std::to_string(::getpid()) +
         "." + std::to_string(++writes);
}

// The process id in a temporary name of target's, or 0 when the name is none of them.
pid_t writerOf(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return 0;
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (error != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '.') return 0;
  return pid;
}

// A writer killed mid-save leaves its temporary file behind; the next save of the same target
// removes those of processes that no longer exist, so kills never add up to a growing litter.
void removeStaleTemporaries(const std::filesystem::path& tempFolder, const std::filesystem::path& target) {
  const std::string prefix = target.filename().string() + std::string(settings::kTemporarySuffix) + ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(tempFolder, error), end; !error && it != end; it.increment(error)) {
    const pid_t pid = writerOf(it->path().filename().string(), prefix);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error, const std::filesystem::path& temporaryFolder) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  const std::filesystem::path tempFolder = temporaryFolder.empty() ? folder : temporaryFolder;
  const std::filesystem::path temp = tempFolder / temporaryName(target);

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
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
  removeStaleTemporaries(tempFolder, target);
  return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                                         std::string* error) {
  setError(error, {});
  // A FIFO, a device or a folder under the name (or a link to one) is refused before it is opened:
  // opening a FIFO for reading waits for a writer for ever.
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0) {
    if (errno != ENOENT) setError(error, describeErrno(path.string()));
    return std::nullopt;
  }
  if (!S_ISREG(named.st_mode)) {
    setError(error, path.string() + ": not a regular file");
    return std::nullopt;
  }
  // Non-blocking all the same, in case the name is swapped for a FIFO between the two calls.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
    buffer.reserve(static_cast<std::size_t>(info.st_size));  // one allocation of the file's size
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
