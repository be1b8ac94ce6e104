#pragma once
// Fixed values and texts of the application services: link rules, the reachability check, the
// frame rate, the language names and the log lines.
#include <cstddef>
#include <string_view>

namespace platform::app::settings {

// Links: which addresses may be handed to the system's opener, and the opener.
inline constexpr std::string_view kHttpPrefix = "http://";
inline constexpr std::string_view kHttpsPrefix = "https://";
inline constexpr std::string_view kStorePrefix = "market://details?id=";  // the store's app page
inline constexpr size_t kMaxLinkLength = 2048;
inline constexpr std::string_view kOpenerProgram = "xdg-open";           // looked up in PATH
inline constexpr std::string_view kPathVariable = "PATH";

// Reachability: a TCP connection to this host and port, refreshed in the background.
inline constexpr std::string_view kReachabilityHostDefault = "example.com";
inline constexpr std::string_view kReachabilityHostVariable = "HF_REACHABILITY_HOST";
inline constexpr int kReachabilityPortDefault = 443;
inline constexpr float kReachabilityTimeoutSeconds = 3.0f;
inline constexpr float kReachabilityRefreshSeconds = 30.0f;
// "1" or "0" (also true/false, yes/no, on/off) fixes the answer and skips the real check.
inline constexpr std::string_view kReachabilityOverrideVariable = "HF_NET_REACHABLE";

// Frame rate the main loop aims at.
inline constexpr int kDefaultTargetFrameRate = 60;
inline constexpr float kFixedFrameSeconds = 1.0f / 60.0f;  // frame length of a headless screenshot run

// The locale variables, in the order that decides (the first set and meaningful one wins).
inline constexpr std::string_view kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Language names as the game compares them, by ISO 639 code of the locale.
struct LanguageName {
  std::string_view code;
  std::string_view name;
};
inline constexpr LanguageName kLanguageNames[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hi", "Hindi"},
    {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
    {"lt", "Lithuanian"}, {"no", "Norwegian"},  {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sh", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"}, {"hr", "Serbo-Croatian"}, {"bs", "Serbo-Croatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
};
inline constexpr std::string_view kLanguageUnknown = "Unknown";
// Locales that name no language of a person ("C", "POSIX"): the next variable is asked.
inline constexpr std::string_view kNeutralLocales[] = {"c", "posix"};

// Log texts.
inline constexpr std::string_view kLogLinkRefused = "app: refused to open a link that is not http, https or a store page: ";
inline constexpr std::string_view kLogOpenerMissing = "app: cannot open links, no opener program found";
inline constexpr std::string_view kLogOpenerFailed = "app: cannot start the link opener";
inline constexpr std::string_view kLogQuit = "app: quit requested";
inline constexpr std::string_view kLogNoBackend = "hingefight: no display to draw on";
inline constexpr std::string_view kLogScreenshotSaved = "hingefight: saved ";

}  // namespace platform::app::settings
