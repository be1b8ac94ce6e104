// The program itself: `hingefight --screenshot FILE --frames N` runs headless and saves a PNG
// that shows a scene (many colours), then exits 0.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

TEST(ProgramTest, ScreenshotRunProducesANonBlankPng) {
  const std::string path = ::testing::TempDir() + "hingefight_screenshot_test.png";
  std::remove(path.c_str());
  const std::string command = std::string("SDL_VIDEODRIVER=dummy \"") + HINGEFIGHT_PROGRAM + "\" --screenshot \"" + path +
                              "\" --frames 30";
  ASSERT_EQ(std::system(command.c_str()), 0);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1280);
  EXPECT_EQ(image->h, 720);
  std::set<uint32_t> colours;
  const auto* pixels = static_cast<const uint8_t*>(image->pixels);
  for (int y = 0; y < image->h; y += 4)
    for (int x = 0; x < image->w; x += 4) {
      const uint8_t* p = pixels + y * image->pitch + x * 4;
      colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
  SDL_FreeSurface(image);
  EXPECT_GT(colours.size(), 20u);  // a sky gradient, ground, shapes and text, not one fill
}

TEST(ProgramTest, UnknownOptionExitsWithAnError) {
  const std::string command = std::string("SDL_VIDEODRIVER=dummy \"") + HINGEFIGHT_PROGRAM + "\" --bogus 1 2>/dev/null";
  int status = std::system(command.c_str());
  EXPECT_NE(status, 0);
}

}  // namespace
