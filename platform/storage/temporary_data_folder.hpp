#pragma once
// A data folder of one's own for the lifetime of the object: XDG_DATA_HOME points at a fresh
// temporary folder and the default stores are reopened there; at the end the folder goes and the
// environment comes back. For runs that must neither read nor change the player's data (tests,
// benchmarks, the fight runner). Lifetimes may overlap in any order (a new folder made before the
// old one goes): the environment always comes back to what it was before the oldest live one.
#include <filesystem>
#include <string>

namespace platform::storage {

class TemporaryDataFolder {
 public:
  // The folder is made inside `parent`; by default inside $TMPDIR when that names a folder,
  // else inside /tmp (a missing or bad TMPDIR is no reason to stop).
  explicit TemporaryDataFolder(const std::filesystem::path& parent = {});
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

  // Where a temporary folder goes by default: $TMPDIR when it is an absolute path to a folder,
  // else /tmp.
  static std::filesystem::path systemTemporaryFolder();

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool hadPrevious_ = false;
  bool made_ = false;
};

}  // namespace platform::storage
