#pragma once
// Temporary folders of the tests. Every one lies under the build tree's test-tmp folder (never the
// system's temporary folder) and goes with its object, so a test run leaves nothing behind.
//
//   test_support::TempFolder folder;              // a fresh folder of its own
//   test_support::TempDataHome home;              // the same, with XDG_DATA_HOME pointing at it
// (data_home_test.hpp makes the last a test fixture.)
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/temporary_data_folder.hpp"

namespace test_support {

// <build>/test-tmp, created when missing.
std::filesystem::path tempRoot();

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "folder");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A data folder of the game's own under tempRoot() while the object lives: XDG_DATA_HOME points at
// it and the default stores are reopened there; the old value comes back at the end.
class TempDataHome : public platform::storage::TemporaryDataFolder {
 public:
  TempDataHome() : TemporaryDataFolder(tempRoot()) {}
};

}  // namespace test_support
