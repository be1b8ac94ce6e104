#pragma once
// A data folder of one's own for the lifetime of the object: XDG_DATA_HOME points at a fresh
// temporary folder and the default stores are reopened there; at the end the folder goes and the
// environment comes back. For runs that must neither read nor change the player's data (tests,
// benchmarks, the fight runner).
#include <filesystem>
#include <string>

namespace platform::storage {

class TemporaryDataFolder {
 public:
  TemporaryDataFolder();
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace platform::storage
