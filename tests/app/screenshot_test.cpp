// The program itself: `hingefight --screenshot FILE --frames N` runs headless and saves a PNG
// that shows a scene (many colours), then exits 0; a screenshot that cannot be written is an
// error with a non-zero exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/png_colours.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

int runProgram(const std::string& arguments) {
  const std::string command = std::string("SDL_VIDEODRIVER=dummy \"") + HINGEFIGHT_PROGRAM + "\" " + arguments;
  return std::system(command.c_str());
}

TEST(ProgramTest, ScreenshotRunProducesANonBlankPng) {
  const test_support::TempFolder folder("screenshot");
  const std::string path = (folder / "hingefight_screenshot_test.png").string();
  ASSERT_EQ(runProgram("--screenshot \"" + path + "\" --frames 30"), 0);
  const test_support::PngColours png = test_support::pngColours(path);
  ASSERT_TRUE(png.loaded);
  EXPECT_EQ(png.width, 1280);
  EXPECT_EQ(png.height, 720);
  EXPECT_GT(png.colours, 20);  // a sky gradient, ground, shapes and text, not one fill
}

// A full disk, a missing folder or a folder in the file's place: never "saved" with exit 0.
TEST(ProgramTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const test_support::TempFolder folder("screenshot");
  for (const std::string& path : {std::string("/dev/full"), (folder / "missing" / "shot.png").string(),
                                  folder.path().string()}) {
    EXPECT_NE(runProgram("--screenshot \"" + path + "\" --frames 2 2>/dev/null"), 0) << path;
  }
}

TEST(ProgramTest, UnknownOptionExitsWithAnError) {
  EXPECT_NE(runProgram("--bogus 1 2>/dev/null"), 0);
}

}  // namespace
