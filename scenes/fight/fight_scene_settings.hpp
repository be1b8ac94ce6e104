#pragma once
// The fight scene's contract names (its scene name, the fighters' and the score labels' object
// names, the plain map's template) and its authored values: spawn points, the countdown's length
// and the look of the sky, clouds, moons and map limits. Object names the builders give once sit
// at the top of the builder.
#include <array>
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::fight::settings {

constexpr std::string_view kSceneName = "Fight";

// Names others look up (the camera, sound object, sky line and store names are the core's).
constexpr std::string_view kScoreObject = "Score";
constexpr std::string_view kPlainMapTemplate = "PlainMap";
constexpr std::string_view kUserMapBaseTemplate = "UserMapBase";
constexpr std::string_view kFighterNames[4] = {"Player1", "Player2", "Player3", "Player4"};

// Slots 1 to 4 start with their main body here (the built-in maps move them to their own points).
constexpr std::array<platform::Vec2, 4> kDefaultSpawns = {
    platform::Vec2{-9.0f, -4.0f}, platform::Vec2{9.0f, -4.0f}, platform::Vec2{-4.5f, -4.0f}, platform::Vec2{4.5f, -4.0f}};
// The main body is placed this much above its spawn point, so the feet start clear of the ground.
constexpr float kSpawnClearance = 0.3f;

// The countdown holds the bodies for count - 1 physics steps (0.88 s), just after "go" shows.
constexpr int kReleaseCount = 45;
constexpr int kUnlockedWeapon = 9;  // weapons 1 to 10 are unlocked on a fresh profile

// The camera.
constexpr platform::Vec3 kCameraPosition{0.0f, 0.0f, -10.0f};
constexpr float kCameraSize = 11.69f;

// The sky: a vertical line from (0, 1) to (0, -1) in its own axes, stretched by its scale.
constexpr platform::Vec3 kSkyPosition{0.0f, 1.0f, 27.9f};
constexpr platform::Vec3 kSkyScale{1.0f, 24.0f, 1.0f};
constexpr float kSkyWidth = 400.0f;  // metres: wider than any view
constexpr int kSkyOrder = -100;
constexpr int kCloudOrder = -60;
constexpr int kMoonOrder = -50;
constexpr platform::Color kCloudColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr platform::Color kMoonColor{0.96f, 0.95f, 0.85f, 1.0f};
constexpr platform::Vec3 kMoonPosition{14.0f, 8.5f, 20.0f};
constexpr float kMoonDiameter = 3.0f;
// Clouds: centre and size, metres.
struct CloudShape {
  platform::Vec2 centre;
  platform::Vec2 size;
};
constexpr std::array<CloudShape, 5> kClouds = {{{{-15.0f, 9.0f}, {6.0f, 1.6f}},
                                                {{-4.0f, 11.0f}, {8.0f, 2.0f}},
                                                {{8.0f, 9.5f}, {5.0f, 1.4f}},
                                                {{17.0f, 11.5f}, {7.0f, 1.8f}},
                                                {{1.0f, 7.5f}, {4.0f, 1.1f}}}};

// Map limits: kill zones that throw a fighter back towards the arena (x 200 m/s).
constexpr std::array<platform::Vec2, 4> kLimitPush = {platform::Vec2{-0.1f, 0.0f}, platform::Vec2{0.1f, 0.0f},
                                                      platform::Vec2{0.0f, -0.1f}, platform::Vec2{0.0f, 0.1f}};

// Under every user map, whose map limits are off: one kill zone, wide and below anything the
// editor's view can reach (its camera keeps above -17 and zooms out to 40), so a fighter who walks
// off the drawn tiles is out instead of falling for ever.
constexpr platform::Vec2 kUserMapFloorCentre{0.0f, -70.0f};
constexpr platform::Vec2 kUserMapFloorSize{4000.0f, 4.0f};

// The plain ground that stands in for a user map that cannot be built.
constexpr platform::Vec2 kPlainGroundCentre{0.0f, -9.5f};
constexpr platform::Vec2 kPlainGroundSize{44.0f, 5.0f};
constexpr platform::Color kPlainGroundColor{0.35f, 0.3f, 0.28f, 1.0f};

// Sticks: base and knob colours per team (blue, red, green, purple).
constexpr std::array<platform::Color, 8> kStickTeamColors = {
    platform::Color{0.0f, 0.8f, 1.0f, 0.3f}, platform::Color{0.0f, 0.8f, 1.0f, 0.7f},
    platform::Color{1.0f, 0.3f, 0.2f, 0.3f}, platform::Color{1.0f, 0.3f, 0.2f, 0.7f},
    platform::Color{0.3f, 1.0f, 0.3f, 0.3f}, platform::Color{0.3f, 1.0f, 0.3f, 0.7f},
    platform::Color{1.0f, 0.3f, 1.0f, 0.3f}, platform::Color{1.0f, 0.3f, 1.0f, 0.7f}};

// Victory labels over the heads.
constexpr int kScoreFontSize = 10;
constexpr float kScoreOutlineGrowth = 1.12f;
constexpr int kScoreOrder = 40;
constexpr platform::Color kScoreOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};

// The user map's name label.
constexpr float kMapNameFont = 30.0f;
constexpr platform::Color kMapNameColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace scenes::fight::settings
