#pragma once
// The HTTP client service: GET requests run on one worker thread, one after another, and are
// handed back on the main thread at the start of a frame (beginFrame), so a routine waiting with
// waitForReply resumes in that same frame. Nothing here ever blocks a frame.
//
// Failures are results, never exceptions: an address that is not http/https is refused at once
// (the request comes back already done), everything else reports through HttpRequest::failure.
// Destroying the client aborts the request in flight through curl's progress callback and joins
// the worker; requests not yet handed back are finished as cancelled.
//
//   world.addSystem(std::make_unique<net::HttpClient>());
//   auto request = world.system<net::HttpClient>()->get(url);
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_request.hpp"
#include "platform/runtime/system.hpp"

namespace platform::net {

struct HttpClientDef {
  HttpOptions defaults;  // limits used by get(url)
};

class HttpClient : public System {
 public:
  explicit HttpClient(HttpClientDef def = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestPtr get(std::string url);                               // GET with the default limits
  HttpRequestPtr get(std::string url, const HttpOptions& options);   // GET with its own limits
  void poll();                   // hands finished requests back now (the world does it each frame)
  size_t inFlight() const { return pending_.size(); }  // requests not yet handed back
  const HttpOptions& defaults() const { return def_.defaults; }

  void beginFrame(float unscaledSeconds) override;

 private:
  struct Job {
    uint64_t id = 0;
    std::string url;
    HttpOptions options;
    std::shared_ptr<std::atomic<bool>> cancelled;
  };
  struct Finished {
    uint64_t id = 0;
    HttpResult result;
  };
  struct Pending {
    uint64_t id = 0;
    std::weak_ptr<HttpRequest> request;
    std::shared_ptr<std::atomic<bool>> cancelled;
  };

  void ensureWorker();
  void workerLoop();

  HttpClientDef def_;
  uint64_t nextId_ = 1;
  std::vector<Pending> pending_;  // main thread only

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<Finished> finished_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace platform::net
