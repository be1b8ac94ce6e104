#include "platform/storage/temporary_data_folder.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/runtime/log.hpp"
#include "platform/storage/storage.hpp"
#include "platform/storage/storage_settings.hpp"

namespace platform::storage {

namespace {
const std::string kVariable(settings::kDataHomeVariable);

// The live folders, oldest first: each one's "previous" is what the environment held before it.
std::vector<TemporaryDataFolder*>& liveFolders() {
  static std::vector<TemporaryDataFolder*> folders;
  return folders;
}

bool isFolder(const std::filesystem::path& path) {
  std::error_code error;
  return path.is_absolute() && std::filesystem::is_directory(path, error);
}
}  // namespace

std::filesystem::path TemporaryDataFolder::systemTemporaryFolder() {
  const char* variable = std::getenv(std::string(settings::kTemporaryFolderVariable).c_str());
  if (variable != nullptr && isFolder(variable)) return variable;
  return std::string(settings::kFallbackTemporaryFolder);
}

TemporaryDataFolder::TemporaryDataFolder(const std::filesystem::path& parent) {
  const std::filesystem::path inside = parent.empty() ? systemTemporaryFolder() : parent;
  std::string pattern = (inside / (std::string(settings::kTemporaryFolderPrefix) + "XXXXXX")).string();
  made_ = ::mkdtemp(pattern.data()) != nullptr;
  if (!made_) {
    // Nowhere to write: the stores then fail their writes and say so, the run goes on.
    log::error(std::string(settings::kLogNoTemporaryFolder) + inside.string() + ": " +
               std::generic_category().message(errno));
  }
  path_ = pattern;
  if (const char* old = std::getenv(kVariable.c_str())) {
    previous_ = old;
    hadPrevious_ = true;
  }
  ::setenv(kVariable.c_str(), path_.c_str(), 1);
  liveFolders().push_back(this);
  reopenStores();
}

TemporaryDataFolder::~TemporaryDataFolder() {
  reopenStores();
  auto& live = liveFolders();
  const auto self = std::find(live.begin(), live.end(), this);
  if (self != live.end() && self + 1 != live.end()) {
    // A newer folder outlives this one (a fixture replaced while its successor is made): the
    // newer one will give back what this one found, never this one's path, which goes now.
    (*(self + 1))->previous_ = previous_;
    (*(self + 1))->hadPrevious_ = hadPrevious_;
  } else if (hadPrevious_) {
    ::setenv(kVariable.c_str(), previous_.c_str(), 1);
  } else {
    ::unsetenv(kVariable.c_str());
  }
  if (self != live.end()) live.erase(self);
  std::error_code ignored;
  if (made_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform::storage
