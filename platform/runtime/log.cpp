/*
 * Counts and routes log lines: write is the single exit, reached by the plain and the number forms
 * alike. It passes each line to the sink if one is set, otherwise to standard error unless quiet.
 * The sink, the quiet flag and the counts are shared by the whole process and have no locking.
 */
#include "platform/runtime/log.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform::log {
namespace {
std::function<void(Level, std::string_view)> g_sink;
// The variable's presence is what counts, so even an empty value turns quiet on.
bool g_quiet = std::getenv("HF_QUIET_LOG") != nullptr;
int g_errors = 0;
int g_warnings = 0;
}  // namespace

void write(Level level, std::string_view message) {
  // Counted before any output choice, so quiet or captured errors still count.
  if (level == Level::Error) ++g_errors;
  if (level == Level::Warning) ++g_warnings;
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (g_quiet) return;
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
namespace {
// Longer texts are rare (none of the game's own): they take the allocating path.
constexpr std::size_t kNumberLineBytes = 256;

template <class Number>
void writeFormatted(Level level, std::string_view text, const char* format, Number number) {
  char line[kNumberLineBytes];
  const int n = std::snprintf(line, sizeof line, format, static_cast<int>(text.size()), text.data(), number);
  // snprintf returns the full length without the terminator: 255 fits the buffer, 256 would be cut
  // and takes the path below.
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof line) {
    write(level, std::string_view(line, static_cast<std::size_t>(n)));
    return;
  }
  write(level, std::string(text) + std::to_string(number));
}
}  // namespace

void writeNumber(Level level, std::string_view text, long long number) {
  writeFormatted(level, text, "%.*s%lld", number);
}
void writeNumber(Level level, std::string_view text, double number) { writeFormatted(level, text, "%.*s%f", number); }
void info(std::string_view message) { write(Level::Info, message); }
void warning(std::string_view message) { write(Level::Warning, message); }
void error(std::string_view message) { write(Level::Error, message); }
void setSink(std::function<void(Level, std::string_view)> sink) { g_sink = std::move(sink); }
void setQuiet(bool quiet) { g_quiet = quiet; }
int errorCount() { return g_errors; }
int warningCount() { return g_warnings; }
void resetCounts() { g_errors = g_warnings = 0; }

}  // namespace platform::log
