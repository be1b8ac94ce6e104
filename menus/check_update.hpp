#pragma once
// CheckUpdate: each time the menu starts, asks the version address for the newest published
// version and, when it is newer than the app's own, shows the new-version pop-up. Only the first
// answer of a process is compared (compareDone), so the pop-up shows at most once per run, even
// when that first answer was a failure.
//
// The pop-up's update button opens the store page, a fixed address (OpenURL is bound to it); no
// address is ever taken from the reply. The received text reaches the log capped and with its
// control characters escaped: it comes from outside.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class CheckUpdate : public platform::Component {
 public:
  // A dotted version: two to four non-negative integers; absent parts are -1, lower than any.
  struct Version {
    long long part[4] = {-1, -1, -1, -1};
    auto operator<=>(const Version&) const = default;
  };

  std::string versionUrl;      // address of the version text (the placeholder until set)
  std::string currentVersion;  // the app's version, filled at the comparison
  platform::Ref<platform::SceneObject> newVersionAvailable;  // the new-version pop-up
  // The version this build compares with; empty: the app's own (platform/app). Tests set it.
  std::string appVersionOverride;

  CheckUpdate();

  platform::Routine fetchVersionText(std::string url);
  // Whether this run's comparison has taken place; marks it as taken place.
  static bool GetChecked();
  void ClosePopUp(platform::SceneObject* popup);
  void OpenURL(std::string_view url);

  // Reads a dotted version (white space around a part accepted); none when it is not one.
  static std::optional<Version> parseVersion(std::string_view text);
  // The text as the log shows it: at most kLoggedBodyMax bytes, control characters escaped.
  static std::string loggable(std::string_view text);
  // The version address: the environment variable when set and not empty, else the built-in one.
  static std::string versionUrlSetting();
  // A new process: the next answer is compared again (tests only).
  static void forgetRun();

  const std::string& received() const { return remoteVersion; }

  void onEnabled() override;

 private:
  void compareVersions();

  std::string remoteVersion;
  bool fetched_ = false;  // the request of this component was sent
};

}  // namespace menus
