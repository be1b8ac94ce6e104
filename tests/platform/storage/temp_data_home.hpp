/*
 * Makes a uniquely named folder before a test, silences the log and clears its counts, then
 * deletes the folder and restores logging.
 */
#pragma once
// Test fixture: XDG_DATA_HOME points at a fresh temporary folder for the length of a test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/log.hpp"

class TempDataHome : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-storage-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the name is only final, and worth copying to home_,
    // after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
    platform::log::setQuiet(true);
    platform::log::resetCounts();
  }
  void TearDown() override {
    std::error_code ignored;
    // With an error code the removal does not throw, so logging is still switched back on.
    std::filesystem::remove_all(home_, ignored);
    platform::log::setQuiet(false);
  }
  const std::filesystem::path& home() const { return home_; }

  static std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeText(const std::filesystem::path& path, const std::string& text) {
    // An ofstream does not create missing folders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::filesystem::path home_;
};
