#include "platform/storage/data_folder.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/runtime/log.hpp"
#include "platform/storage/storage_settings.hpp"

namespace platform::storage {
namespace {

// An unset or empty variable counts as absent; XDG also says to ignore relative paths.
std::filesystem::path absoluteFromEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

std::filesystem::path dataFolderPath() {
  std::filesystem::path home = absoluteFromEnvironment(settings::kDataHomeVariable);
  if (home.empty()) {
    const std::filesystem::path user = absoluteFromEnvironment(settings::kHomeVariable);
    // Without HOME the folder lands in the working directory rather than at the file system root.
    home = (user.empty() ? std::filesystem::current_path() : user) / settings::kFallbackDataHome;
  }
  return home / settings::kGameFolderName;
}

std::filesystem::path dataFolder() {
  std::filesystem::path folder = dataFolderPath();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) log::error(std::string(settings::kLogNoDataFolder) + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace platform::storage
