/*
 * Turns locale variables into a language name by trying them in the order of the settings list. A
 * value that names no language passes the search on to the next variable, while an unrecognised
 * code ends it with the unknown name.
 */
#include "platform/app/system_language.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/app/app_settings.hpp"

namespace platform::app {

std::optional<std::string_view> languageFromLocale(std::string_view locale) {
  // The code is what comes before the territory, the encoding or the modifier.
  size_t end = locale.find_first_of("_.@-");
  // With no separator, end is npos and the whole text is the code.
  std::string code(locale.substr(0, end));
  // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (code.empty()) return std::nullopt;
  for (std::string_view neutral : settings::kNeutralLocales)
    if (code == neutral) return std::nullopt;
  for (const auto& entry : settings::kLanguageNames)
    if (code == entry.code) return entry.name;
  return settings::kLanguageUnknown;
}

std::string_view systemLanguage(const std::function<const char*(const char*)>& getVariable) {
  for (std::string_view variable : settings::kLocaleVariables) {
    const char* value = getVariable(std::string(variable).c_str());
    if (!value || !*value) continue;
    std::string_view text(value);
    // "de:en" becomes "de"; ":en" becomes empty, so the next variable is tried.
    text = text.substr(0, text.find(':'));  // LANGUAGE=de:en
    if (auto language = languageFromLocale(text)) return *language;
  }
  return settings::kLanguageUnknown;
}

std::string_view systemLanguage() {
  return systemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform::app
