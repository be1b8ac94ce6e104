#pragma once
// Fixed texts and values of the program: command-line options and the first scene.
#include <string_view>

namespace app::settings {

inline constexpr std::string_view kScreenshotOption = "--screenshot";  // FILE: run headless, save the last frame
inline constexpr std::string_view kFramesOption = "--frames";          // N: stop after N frames
inline constexpr std::string_view kSceneOption = "--scene";            // N: start in scene N (developers)
inline constexpr std::string_view kUsage = "usage: hingefight [--screenshot FILE.png] [--frames N] [--scene N]";
inline constexpr int kDefaultScreenshotFrames = 60;
inline constexpr int kFirstGameScene = 0;                   // the menu

inline constexpr std::string_view kLogNoSuchScene = "hingefight: no scene ";

}  // namespace app::settings
