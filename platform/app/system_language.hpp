#pragma once
// The system language, from the locale variables (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), as
// an English language name ("German", "Serbo-Croatian", "English"...) or "Unknown".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::app {

// The language of one locale text: "de_DE.UTF-8" -> "German", "pt_BR" -> "Portuguese";
// "Unknown" for anything not in the table. "C" and "POSIX" give nothing (they name no language).
std::optional<std::string_view> languageFromLocale(std::string_view locale);

// Reads the variables through `getVariable` (null when unset); the first that names a language
// decides. LANGUAGE may hold a colon-separated list: its first entry counts.
std::string_view systemLanguage(const std::function<const char*(const char*)>& getVariable);
std::string_view systemLanguage();  // from the process environment

}  // namespace platform::app
