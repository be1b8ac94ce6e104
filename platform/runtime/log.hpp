#pragma once
// The engine log. Diagnostic lines only: nothing in the game reads them back, but tests count
// errors and can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

enum class Level { Info, Warning, Error };

void info(std::string_view message);      // a diagnostic line
void warning(std::string_view message);   // something unexpected that the game survives
void error(std::string_view message);     // something that should never happen
void write(Level level, std::string_view message);

// Replaces the output (default: standard error); pass nullptr to restore it.
void setSink(std::function<void(Level, std::string_view)> sink);
// Turns the default output on or off (tests keep it quiet).
void setQuiet(bool quiet);
int errorCount();    // errors written since start or the last resetCounts()
int warningCount();  // warnings written since start or the last resetCounts()
void resetCounts();

}  // namespace platform::log
