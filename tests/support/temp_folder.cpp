/*
 * Makes uniquely named folders under HF_TEST_TEMP_ROOT and deletes each one with its contents when
 * its object dies.
 */
#include "tests/support/temp_folder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <system_error>


namespace test_support {

std::filesystem::path tempRoot() {
  const std::filesystem::path root(HF_TEST_TEMP_ROOT);
  std::error_code ignored;
  std::filesystem::create_directories(root, ignored);
  return root;
}

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (tempRoot() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp overwrites the six X characters in place, so pattern then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error_code, a failed removal does not throw.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
