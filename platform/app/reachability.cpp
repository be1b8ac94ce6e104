/*
 * Keeps a yes-or-no answer about the network up to date from a background thread, which probes,
 * publishes the result, then sleeps until the pause ends or it is woken. Readers see only atomics;
 * the mutex and condition variable serve the sleep.
 */
#include "platform/app/reachability.hpp"

#include <chrono>
#include <cstdlib>

#include "platform/net/connect_probe.hpp"

namespace platform::app {

std::string reachabilityHostSetting() {
  const char* value = std::getenv(std::string(settings::kReachabilityHostVariable).c_str());
  return value && *value ? std::string(value) : std::string(settings::kReachabilityHostDefault);
}

std::optional<bool> reachabilityOverrideSetting() {
  const char* value = std::getenv(std::string(settings::kReachabilityOverrideVariable).c_str());
  if (!value) return std::nullopt;
  std::string_view v(value);
  // The match is exact and case-sensitive: "TRUE" or an empty value counts as no override, so the
  // checks run.
  if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
  if (v == "0" || v == "false" || v == "no" || v == "off") return false;
  return std::nullopt;
}

Reachability::Reachability(ReachabilityDef def) : def_(std::move(def)) {
  if (def_.fixedAnswer) {
    reachable_ = *def_.fixedAnswer;
    return;
  }
  thread_ = std::thread([this] { run(); });
}

Reachability::~Reachability() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex although it is atomic: otherwise the notify could fall between the
    // thread's test and its sleep, and the join would last the whole pause.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Reachability::refreshNow() {
  {
    std::lock_guard lock(mutex_);
    refreshAsked_ = true;
  }
  wake_.notify_all();
}

void Reachability::run() {
  auto pause = std::chrono::duration<float>(def_.refreshSeconds);
  while (!stopping_) {
    bool up = net::probeConnect(def_.host, def_.port, def_.timeoutSeconds, [this] { return stopping_.load(); });
    if (stopping_) return;
    reachable_ = up;
    ++checksDone_;
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, pause, [this] { return stopping_ || refreshAsked_; });
    // A request made during a probe leaves the flag set, so the wait returns at once and another
    // check follows; several requests merge into one.
    refreshAsked_ = false;
  }
}

}  // namespace platform::app
