#pragma once
// Fixed texts of the bot brain (AiDirection, AiManaj) and the radar fighter (radarDetect,
// DetectAITest): the names of their delayed calls and their log lines. The computer fighter's own
// texts (BotAi) are with the fight core's in core/game_settings.hpp.
#include <string_view>

namespace core::ai_settings {

// Delayed calls.
constexpr std::string_view kInvokeInitAi = "InitAi";
constexpr std::string_view kInvokeWeaponType = "WeaponType";
constexpr std::string_view kInvokeChooseAction = "ChooseAction";
constexpr std::string_view kInvokeWeaponAbility = "WeaponAbility";
constexpr std::string_view kInvokeAfterAbility = "afterAbility";
constexpr std::string_view kInvokeAvoidEnd = "AvoidEnd";
constexpr std::string_view kInvokeLaunch = "launcht";

}  // namespace core::ai_settings
