// The command line of the program.
#include <gtest/gtest.h>

#include <vector>

#include "app/program_options.hpp"

namespace app {
namespace {

std::optional<ProgramOptions> parse(std::vector<const char*> args) {
  // A real argv starts with the program's name, so one is put in front; without it the first
  // option would stand in that place.
  args.insert(args.begin(), "hingefight");
  return parseProgramOptions(static_cast<int>(args.size()), args.data());
}

TEST(ProgramOptionsTest, AcceptsScreenshotAndFramesAndRefusesAnythingElse) {
  auto none = parse({});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->screenshotPath.empty());
  EXPECT_EQ(none->frames, 0);  // until the window closes
  auto shot = parse({"--screenshot", "a.png"});
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->screenshotPath, "a.png");
  // Asking for a screenshot without --frames gives the run an end of its own, 60 frames.
  EXPECT_EQ(shot->frames, 60);
  auto both = parse({"--frames", "5", "--screenshot", "b.png"});
  ASSERT_TRUE(both);
  EXPECT_EQ(both->frames, 5);
  EXPECT_EQ(none->scene, -1);  // the first game scene
  auto editor = parse({"--scene", "2"});
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->scene, 2);
  // Each row fails for its own reason: a missing value, zero or negative frames, text after a
  // number, an empty path, an unknown option, a bad scene.
  const std::vector<std::vector<const char*>> refused = {
      {"--frames"}, {"--frames", "0"}, {"--frames", "-3"}, {"--frames", "7x"}, {"--screenshot", ""}, {"--fullscreen", "1"},
      {"--scene"}, {"--scene", "-1"}, {"--scene", "two"}};
  for (const auto& args : refused) EXPECT_FALSE(parse(args)) << args[0];
}

}  // namespace
}  // namespace app
