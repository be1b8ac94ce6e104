#pragma once
// Test fixture: a data folder of its own (test_support::TempDataHome) for the length of each test,
// the log quiet and its counts reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/runtime/log.hpp"
#include "tests/support/temp_folder.hpp"

namespace test_support {

class DataHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::make_unique<TempDataHome>();
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override {
    home_.reset();
    platform::log::setQuiet(false);
  }
  const std::filesystem::path& home() const { return home_->path(); }

  static std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::unique_ptr<TempDataHome> home_;
};

}  // namespace test_support
