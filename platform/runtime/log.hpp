#pragma once
// The engine log. Diagnostic lines only: nothing in the game reads them back, but tests count
// errors and can capture the lines.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::log {

enum class Level { Info, Warning, Error };

void info(std::string_view message);      // a diagnostic line
void warning(std::string_view message);   // something unexpected that the game survives
void error(std::string_view message);     // something that should never happen
void write(Level level, std::string_view message);

// A line of `text` followed by a number, formatted as std::to_string formats it, built without
// allocating (lines written during a fight, whose steps allocate nothing).
void writeNumber(Level level, std::string_view text, long long number);
void writeNumber(Level level, std::string_view text, double number);
template <class Number>
  requires std::is_arithmetic_v<Number>
void write(Level level, std::string_view text, Number number) {
  if constexpr (std::is_floating_point_v<Number>)
    writeNumber(level, text, static_cast<double>(number));
  else
    writeNumber(level, text, static_cast<long long>(number));
}
template <class Number>
void info(std::string_view text, Number number) { write(Level::Info, text, number); }
template <class Number>
void warning(std::string_view text, Number number) { write(Level::Warning, text, number); }
template <class Number>
void error(std::string_view text, Number number) { write(Level::Error, text, number); }

// Replaces the output (default: standard error); pass nullptr to restore it.
void setSink(std::function<void(Level, std::string_view)> sink);
// Turns the default output on or off (tests keep it quiet).
void setQuiet(bool quiet);
int errorCount();    // errors written since start or the last resetCounts()
int warningCount();  // warnings written since start or the last resetCounts()
void resetCounts();

}  // namespace platform::log
