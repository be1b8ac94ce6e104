#pragma once
// The cards' names that other code looks up: registered templates and the delayed call.
#include <string_view>

namespace weapons::cards_settings {

inline constexpr std::string_view kCardsTemplate = "Cards";
inline constexpr std::string_view kThrownCardTemplate = "ThrownCard";
inline constexpr std::string_view kInvokeDesactivateCard = "desactivateCard";  // carteTrow: back to the pool

}  // namespace weapons::cards_settings
