#pragma once
// Fixed values of the demo scene: what the program shows while the game's scenes are not there.
#include <string_view>

namespace scenes::demo::settings {

inline constexpr int kSceneNumber = 100;  // clear of the game's scenes 0 to 2
inline constexpr std::string_view kSceneName = "demo";
inline constexpr std::string_view kCameraName = "Main Camera";
inline constexpr std::string_view kSkyName = "Sky";
inline constexpr std::string_view kGroundName = "Ground";
inline constexpr std::string_view kGrassName = "Grass";
inline constexpr std::string_view kTitleName = "Title";
inline constexpr std::string_view kTitleText = "hingefight";
inline constexpr std::string_view kSparksName = "Sparks";
inline constexpr std::string_view kBallName = "Ball";
inline constexpr std::string_view kFighterName = "Fighter";
inline constexpr std::string_view kFighterPartName = "Part";

inline constexpr float kCameraSize = 11.69f;  // the fight camera's base size
inline constexpr float kGroundTop = -6.0f;    // world y of the ground's surface
inline constexpr float kGravity = -9.81f;     // metres per second squared
inline constexpr float kBounce = 0.8f;        // speed kept at each bounce
inline constexpr int kBallCount = 12;

}  // namespace scenes::demo::settings
