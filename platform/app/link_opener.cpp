#include "platform/app/link_opener.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/app/app_settings.hpp"
#include "platform/net/http_address.hpp"
#include "platform/runtime/log.hpp"

namespace platform::app {
namespace {

// Characters that never appear unencoded in an address (RFC 3986) besides spaces and controls.
bool isForbiddenInAddress(unsigned char c) {
  return c <= ' ' || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
         c == '{' || c == '|' || c == '}';
}

bool isStorePage(std::string_view url) {
  if (url.substr(0, settings::kStorePrefix.size()) != settings::kStorePrefix) return false;
  std::string_view id = url.substr(settings::kStorePrefix.size());
  id = id.substr(0, id.find('&'));
  if (id.empty()) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  return true;
}

// A printable copy for the log line.
std::string printable(std::string_view text) {
  std::string out(text.substr(0, settings::kMaxLinkLength));
  for (char& c : out) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte >= 0x7f) c = '?';
  }
  return out;
}

std::string findInPath(std::string_view program) {
  const char* path = std::getenv(std::string(settings::kPathVariable).c_str());
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    // An empty or relative entry names a place below the working folder: not trusted.
    if (dir.empty() || dir.front() != '/') continue;
    std::string candidate = std::string(dir) + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

bool isOpenableLink(std::string_view url) {
  if (url.empty() || url.size() > settings::kMaxLinkLength) return false;
  for (char c : url)
    if (isForbiddenInAddress(static_cast<unsigned char>(c))) return false;
  return net::isHttpAddress(url) || isStorePage(url);
}

bool launchWithSystemOpener(const std::string& url) {
  std::string program = findInPath(settings::kOpenerProgram);
  if (program.empty()) {
    log::warning(settings::kLogOpenerMissing);
    return false;
  }
  // Everything the child needs is made before fork: after it only exec and _exit are safe.
  std::string address = url;
  std::vector<char*> argv{program.data(), address.data(), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    log::warning(settings::kLogOpenerFailed);
    return false;
  }
  if (child == 0) {
    // The opener runs in a grandchild so that it never lingers as our zombie.
    pid_t opener = ::fork();
    if (opener == 0) {
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!started) log::warning(settings::kLogOpenerFailed);
  return started;
}

bool LinkOpener::open(std::string_view url) const {
  if (!isOpenableLink(url)) {
    log::warning(std::string(settings::kLogLinkRefused) + printable(url));
    return false;
  }
  return launcher_ && launcher_(std::string(url));
}

}  // namespace platform::app
