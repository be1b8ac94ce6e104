#include "platform/storage/temporary_data_folder.hpp"

#include <cstdlib>
#include <random>

#include "platform/storage/storage.hpp"
#include "platform/storage/storage_settings.hpp"

namespace platform::storage {

namespace {
const std::string kVariable(settings::kDataHomeVariable);
}  // namespace

TemporaryDataFolder::TemporaryDataFolder() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            (std::string(settings::kTemporaryFolderPrefix) + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
  if (const char* old = std::getenv(kVariable.c_str())) {
    previous_ = old;
    hadPrevious_ = true;
  }
  setenv(kVariable.c_str(), path_.c_str(), 1);
  reopenStores();
}

TemporaryDataFolder::~TemporaryDataFolder() {
  reopenStores();
  if (hadPrevious_)
    setenv(kVariable.c_str(), previous_.c_str(), 1);
  else
    unsetenv(kVariable.c_str());
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform::storage
