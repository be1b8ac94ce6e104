#pragma once
// Fixed texts and numbers of the logo intro.
#include <string_view>

namespace scenes::intro::settings {

inline constexpr std::string_view kIntroRootObject = "LogoIntro";  // holds the intro component and its sound
inline constexpr std::string_view kSlidingPartObject = "LogoWord";  // slides in and turns into place
inline constexpr std::string_view kFallingPartObject = "LogoFighter";  // drops onto the word
inline constexpr std::string_view kBackdropObject = "IntroBackdrop";
// The falling fighter's pieces.
inline constexpr std::string_view kBodyPiece = "Body";
inline constexpr std::string_view kHeadPiece = "Head";
inline constexpr std::string_view kLegPiece = "Leg";
inline constexpr std::string_view kArmPiece = "Arm";
inline constexpr std::string_view kSwordPiece = "Sword";
inline constexpr std::string_view kLogoText = "HINGEFIGHT";

inline constexpr float kCameraSize = 5.0f;  // half the view height, metres

}  // namespace scenes::intro::settings
