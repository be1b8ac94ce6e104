#pragma once
// Opens links in the system's browser or store. Only three kinds of address are handed on:
// http:// and https:// addresses with a host, and the store's app pages (market://details?id=...);
// anything else (file:, javascript:, text with spaces or shell syntax) is refused and logged.
// The opener program gets the address as its one argument through fork and execv, never a shell.
#include <functional>
#include <string>
#include <string_view>

namespace platform::app {

// True for an address this game may open (see above).
bool isOpenableLink(std::string_view url);

// Starts the system opener (xdg-open from PATH) on the address, without waiting for it to finish.
// False when it could not be started.
bool launchWithSystemOpener(const std::string& url);

class LinkOpener {
 public:
  using Launcher = std::function<bool(const std::string& url)>;  // tests put their own here
  explicit LinkOpener(Launcher launcher = launchWithSystemOpener) : launcher_(std::move(launcher)) {}

  // Checks the address and launches it; false when refused or the launch failed.
  bool open(std::string_view url) const;

 private:
  Launcher launcher_;
};

}  // namespace platform::app
