/*
 * Fetches the version text in a routine started on first enabling, then compares it with the app's
 * version and may show the pop-up. Two flags guard this: fetched_ limits each component to one
 * request, while compareDone is shared by the whole process. A second component therefore still
 * sends its request, but its answer is stored and not compared. versionUrl has to be set before
 * the object is first enabled.
 */
#include "menus/check_update.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "menus/menu_settings.hpp"
#include "platform/app/app_services.hpp"
#include "platform/app/app_version.hpp"
#include "platform/net/http_client.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

namespace s = settings;

namespace {

bool compareDone = false;  // one per process

std::string_view trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

}  // namespace

CheckUpdate::CheckUpdate() : versionUrl(s::kVersionPlaceholder) {}

// Testing and marking are one step, so a call made only to look also uses up the comparison; the
// first call returns false.
bool CheckUpdate::GetChecked() {
  const bool was = compareDone;
  compareDone = true;
  return was;
}

void CheckUpdate::forgetRun() { compareDone = false; }

std::string CheckUpdate::versionUrlSetting() {
  const char* value = std::getenv(std::string(s::kVersionUrlVariable).c_str());
  if (value && *value) return value;
  return std::string(s::kVersionUrlDefault);
}

// Reads one part per pass up to the next dot. "1.2" gives {1, 2, -1, -1} and so ranks below
// "1.2.0"; "1", "1.2." and "1.2.3.4.5" give none.
std::optional<CheckUpdate::Version> CheckUpdate::parseVersion(std::string_view text) {
  Version v;
  int count = 0;
  for (;;) {
    const size_t dot = text.find('.');
    std::string_view part = trim(text.substr(0, dot));
    // The count is tested before part[count] is written, and 18 digits at most keep n within a
    // long long.
    if (count == 4 || part.empty() || part.size() > 18) return std::nullopt;
    long long n = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    v.part[count++] = n;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  if (count < 2) return std::nullopt;
  return v;
}

std::string CheckUpdate::loggable(std::string_view text) {
  std::string out;
  const size_t n = std::min(text.size(), s::kLoggedBodyMax);
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A line feed becomes the four characters \x0a, so received text cannot start a log line of
    // its own. The cap counts bytes before escaping, so the result can be longer than it.
    if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > n) out += "...";
  return out;
}

void CheckUpdate::onEnabled() {
  if (fetched_) return;  // the request goes out when the object first becomes active
  fetched_ = true;
  startRoutine(fetchVersionText(versionUrl));
}

// Takes the address by value, so the routine owns its copy while it is suspended.
platform::Routine CheckUpdate::fetchVersionText(std::string url) {
  auto* http = world().system<platform::net::HttpClient>();
  if (!http) co_return;
  platform::net::HttpRequestPtr request = http->get(std::move(url));
  co_await platform::net::waitForReply(request);
  // The body whatever the outcome: a failure's text is not a version and spends the comparison.
  remoteVersion = request->body;
  compareVersions();
}

void CheckUpdate::compareVersions() {
  // Comes before parsing, so an unreadable answer uses up the run's comparison as well.
  if (GetChecked()) return;
  if (!appVersionOverride.empty()) {
    currentVersion = appVersionOverride;
  } else if (auto* app = world().system<platform::app::AppServices>()) {
    currentVersion = std::string(app->version());
  } else {
    currentVersion = std::string(platform::app::appVersion());
  }
  platform::log::info(std::string(s::kLogCurrentVersion) + currentVersion);
  platform::log::info(std::string(s::kLogRemoteVersion) + loggable(remoteVersion));
  const std::optional<Version> own = parseVersion(currentVersion);
  const std::optional<Version> remote = parseVersion(remoteVersion);
  if (!own || !remote) return;
  // Parts compare as numbers from the left: 1.10 is newer than 1.9, though as text it would sort
  // lower.
  if (*own < *remote && remoteVersion != s::kVersionPlaceholder && newVersionAvailable)
    newVersionAvailable->setActive(true);
}

// Destroys this component as well as hiding the pop-up, so nothing may use it after closing.
void CheckUpdate::ClosePopUp(platform::SceneObject* popup) {
  if (popup) popup->setActive(false);
  world().destroy(this);
}

void CheckUpdate::OpenURL(std::string_view url) {
  if (auto* app = world().system<platform::app::AppServices>()) app->openLink(url);
}

}  // namespace menus
