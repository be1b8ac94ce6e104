#pragma once
// Network reachability without ever blocking a frame: a background thread opens a TCP connection
// to a configured host every so often and the game reads the last answer. A fixed answer (a
// setting, or the HF_NET_REACHABLE variable) replaces the check, for tests and offline play.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/app/app_settings.hpp"

namespace platform::app {

// The host of the check (HF_REACHABILITY_HOST or the default) and the fixed answer, if one is set.
std::string reachabilityHostSetting();
std::optional<bool> reachabilityOverrideSetting();

struct ReachabilityDef {
  std::string host = reachabilityHostSetting();                   // host name of the check
  int port = settings::kReachabilityPortDefault;                  // TCP port of the check
  float timeoutSeconds = settings::kReachabilityTimeoutSeconds;   // one check gives up after this
  float refreshSeconds = settings::kReachabilityRefreshSeconds;   // pause between two checks
  std::optional<bool> fixedAnswer = reachabilityOverrideSetting(); // set: no check runs
};

class Reachability {
 public:
  explicit Reachability(ReachabilityDef def = {});
  ~Reachability();  // aborts a check in progress and joins the thread
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  bool isReachable() const { return reachable_; }  // the last answer; false before the first
  int checksDone() const { return checksDone_; }   // finished checks (0 with a fixed answer)
  void refreshNow();                               // starts the next check without waiting

 private:
  void run();

  ReachabilityDef def_;
  std::atomic<bool> reachable_{false};
  std::atomic<int> checksDone_{0};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool refreshAsked_ = false;
  std::thread thread_;
};

}  // namespace platform::app
