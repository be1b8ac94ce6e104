/*
 * Performs one blocking GET on a curl easy handle and turns the outcome into an HttpResult. While
 * curl_easy_perform runs, two callbacks share one state object: onData gathers the body and
 * onProgress asks whether to stop. A curl error is translated by fromCurlCode; otherwise the HTTP
 * status decides between success and failure.
 */
#include "platform/net/http_transfer.hpp"

#include <curl/curl.h>

#include <cmath>
#include <memory>

#include "platform/net/net_settings.hpp"

namespace platform::net {
namespace {

// Lives on performGet's stack while curl holds raw pointers to it, so it must stay in place until
// curl_easy_perform returns.
struct TransferState {
  std::string body;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  const std::function<bool()>* shouldAbort = nullptr;
};

// Stops reading at the cap: a short return makes curl end the transfer with a write error.
size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<TransferState*>(user);
  size_t bytes = size * count;
  // Tested before appending, so the body never passes the cap: with a cap of 10 and 8 bytes held,
  // a chunk of 2 fits and a chunk of 3 ends the transfer.
  if (state->body.size() + bytes > state->maxBodyBytes) {
    state->tooLarge = true;
    return 0;
  }
  state->body.append(data, bytes);
  return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* state = static_cast<TransferState*>(user);
  // Non-zero aborts the transfer, which fromCurlCode then reports as Cancelled.
  return (*state->shouldAbort && (*state->shouldAbort)()) ? 1 : 0;
}

// The body is left empty, so data received before a failure is not handed on.
HttpResult failed(HttpFailure failure, std::string error, long status = 0) {
  HttpResult r;
  r.failure = failure;
  r.error = std::move(error);
  r.status = status;
  return r;
}

HttpResult fromCurlCode(CURLcode code, const TransferState& state, long status) {
  // Must come before the switch: a stop by onData reaches here as a write error, which would
  // otherwise be reported as Other.
  if (state.tooLarge) return failed(HttpFailure::TooLarge, std::string(settings::kErrorTooLarge), status);
  switch (code) {
    // curl's own size check, for answers that announce their length; onData catches those that do
    // not.
    case CURLE_FILESIZE_EXCEEDED:
      return failed(HttpFailure::TooLarge, std::string(settings::kErrorTooLarge), status);
    case CURLE_OPERATION_TIMEDOUT:
      return failed(HttpFailure::Timeout, std::string(settings::kErrorTimeout), status);
    case CURLE_TOO_MANY_REDIRECTS:
      return failed(HttpFailure::TooManyRedirects, std::string(settings::kErrorTooManyRedirects), status);
    // HttpClient::get has already refused other schemes, so this code is taken to come from a
    // redirect.
    case CURLE_UNSUPPORTED_PROTOCOL:
      return failed(HttpFailure::RedirectRefused, std::string(settings::kErrorRedirectRefused), status);
    case CURLE_COULDNT_RESOLVE_HOST:
      return failed(HttpFailure::Resolve, std::string(settings::kErrorResolve), status);
    case CURLE_COULDNT_CONNECT:
      return failed(HttpFailure::Connect, std::string(settings::kErrorConnect), status);
    case CURLE_ABORTED_BY_CALLBACK:
      return failed(HttpFailure::Cancelled, std::string(settings::kErrorCancelled), status);
    default:
      return failed(HttpFailure::Other, std::string(settings::kErrorTransfer) + curl_easy_strerror(code), status);
  }
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

long timeoutMilliseconds(float seconds) {
  // NaN, infinity and values above the maximum fall back to the default, not to the maximum.
  if (!std::isfinite(seconds) || seconds > settings::kMaxTimeoutSeconds) seconds = settings::kDefaultTimeoutSeconds;
  // At least 1 ms, because curl reads a total timeout of 0 as no limit: 2.5 gives 2500, while 0
  // and -5 both give 1.
  return std::lround(std::fmax(0.001f, seconds) * 1000.0f);
}

HttpResult performGet(const std::string& url, const HttpOptions& options,
                      const std::function<bool()>& shouldAbort) {
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return failed(HttpFailure::Other, std::string(settings::kErrorSetup));
  CURL* h = easy.get();

  TransferState state;
  state.maxBodyBytes = options.maxBodyBytes;
  state.shouldAbort = &shouldAbort;
  const long timeoutMs = timeoutMilliseconds(options.timeoutSeconds);

  // The chain stops at the first option curl refuses, and no transfer is started, so a request
  // never runs with one of its limits missing.
  bool setUp =
      curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, settings::kAllowedProtocols) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, settings::kAllowedProtocols) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects)) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs) == CURLE_OK &&
      // Worker threads must not let curl use signals for its timeouts.
      curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_WRITEDATA, &state) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress) == CURLE_OK &&
      curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state) == CURLE_OK;
  if (!setUp) return failed(HttpFailure::Other, std::string(settings::kErrorSetup));

  CURLcode code = curl_easy_perform(h);
  long status = 0;
  // Read before looking at the code, because a transfer that broke off midway may already have a
  // status; it stays 0 when no answer came.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (code != CURLE_OK) return fromCurlCode(code, state, status);

  HttpResult r;
  r.status = status;
  r.body = std::move(state.body);
  // Redirects were followed above, so this is the status of the last answer: 204 is a success with
  // an empty body, 404 a failure that keeps its page.
  if (status >= 200 && status < 300) {
    r.ok = true;
  } else {
    // The server's own page stays in the body; the caller decides whether it means anything.
    r.failure = HttpFailure::HttpStatus;
    r.error = std::string(settings::kErrorHttpStatus) + std::to_string(status);
  }
  return r;
}

}  // namespace platform::net
