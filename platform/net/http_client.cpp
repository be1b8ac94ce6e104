/*
 * Passes GET requests from the main thread to one worker and back. get queues a Job and keeps a
 * weak reference under the same id; the worker runs the jobs in order and stores the results; poll
 * matches them by id and fills in the caller's request. The worker never touches an HttpRequest,
 * and the mutex is not held while a transfer runs.
 */
#include "platform/net/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>

#include "platform/net/curl_global.hpp"
#include "platform/net/http_address.hpp"
#include "platform/net/http_transfer.hpp"
#include "platform/net/net_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform::net {

HttpClient::HttpClient(HttpClientDef def) : def_(def) {}

HttpClient::~HttpClient() {
  {
    // Setting the flag under the lock keeps the worker from missing the wake between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Whoever still holds a request sees a clear end instead of waiting for ever.
  for (auto& p : pending_) {
    if (auto request = p.request.lock()) {
      static_cast<HttpResult&>(*request) = HttpResult{};
      request->failure = HttpFailure::Cancelled;
      request->error = std::string(settings::kErrorCancelled);
      request->done = true;
    }
  }
}

HttpRequestPtr HttpClient::get(std::string url) { return get(std::move(url), def_.defaults); }

HttpRequestPtr HttpClient::get(std::string url, const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  request->url = url;
  if (!isHttpAddress(url)) {
    log::warning(settings::kLogRejected);
    request->failure = HttpFailure::UnsupportedAddress;
    request->error = std::string(settings::kErrorUnsupportedAddress);
    request->done = true;
    return request;
  }
  // The thread starts with the first accepted address, so a client that is never used has none to
  // join.
  ensureWorker();
  Job job{nextId_++, std::move(url), options, std::make_shared<std::atomic<bool>>(false)};
  pending_.push_back(Pending{job.id, request, job.cancelled});
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return request;
}

void HttpClient::beginFrame(float) { poll(); }

void HttpClient::poll() {
  std::vector<Finished> finished;
  {
    std::lock_guard lock(mutex_);
    // The swap keeps the lock short; results are then delivered without holding up the worker.
    finished.swap(finished_);
  }
  for (auto& f : finished) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == f.id; });
    if (it == pending_.end()) continue;
    if (auto request = it->request.lock()) {
      // An answer with a bad status is not logged: the exchange itself worked, and the caller sees
      // the status.
      if (!f.result.ok && f.result.failure != HttpFailure::HttpStatus)
        log::info(std::string(settings::kLogFailed) + f.result.error);
      // Assigns only the HttpResult part, so the request keeps its url.
      static_cast<HttpResult&>(*request) = std::move(f.result);
      request->done = true;
    }
    pending_.erase(it);
  }
  // A request nobody holds any more is not worth finishing.
  for (auto& p : pending_)
    if (p.request.expired()) *p.cancelled = true;
}

void HttpClient::ensureWorker() {
  if (worker_.joinable()) return;
  ensureCurlGlobalInit();
  worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::workerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    Finished done{job.id, {}};
    // Dropped while still queued: no connection is made, but a result is still stored, because
    // poll removes the pending entry only when one arrives.
    if (*job.cancelled) {
      done.result.failure = HttpFailure::Cancelled;
      done.result.error = std::string(settings::kErrorCancelled);
    } else {
      // The test reads two atomics, so curl can call it often without the lock.
      auto cancelled = job.cancelled;
      done.result = performGet(job.url, job.options, [this, cancelled] { return stopping_ || *cancelled; });
    }
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(done));
  }
}

}  // namespace platform::net
