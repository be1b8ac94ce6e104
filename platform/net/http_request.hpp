#pragma once
// One HTTP GET as the game sees it: made by HttpClient::get, filled in on the main thread when it
// has finished. A routine waits for it with `co_await platform::net::waitForReply(request)`:
//
//   auto request = world().system<net::HttpClient>()->get(versionUrl);
//   co_await net::waitForReply(request);
//   remoteVersion = request->body;
//
// Dropping every reference to an unfinished request cancels it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/net/net_settings.hpp"
#include "platform/runtime/routine.hpp"

namespace platform::net {

// Why a request failed; None when it succeeded.
enum class HttpFailure {
  None,
  UnsupportedAddress,  // not an http or https address: refused before any connection
  RedirectRefused,     // a redirect pointed at another scheme
  TooManyRedirects,
  TooLarge,            // the body passed the size cap
  Timeout,
  Resolve,             // the host name is unknown
  Connect,             // nothing answered at the address (refused, unreachable)
  HttpStatus,          // the server answered with a status outside 200-299
  Cancelled,           // the client shut down or the request was dropped
  Other,
};

// Limits of one request; the defaults are the client's.
struct HttpOptions {
  float timeoutSeconds = settings::kDefaultTimeoutSeconds;  // whole request, connect included
  size_t maxBodyBytes = settings::kDefaultMaxBodyBytes;     // longest body accepted, in bytes
  int maxRedirects = settings::kDefaultMaxRedirects;        // redirects followed (http/https only)
};

// The outcome of a finished request.
struct HttpResult {
  bool ok = false;                            // a 2xx answer arrived in full
  long status = 0;                            // HTTP status of the last answer, 0 when none came
  std::string body;                           // the answer's body; empty after a transport failure
  HttpFailure failure = HttpFailure::None;
  std::string error;                          // readable failure text, empty when ok
};

// A request in flight or finished. Written only on the main thread, so game code may read it
// any time.
struct HttpRequest : HttpResult {
  std::string url;
  bool done = false;  // the result fields are final
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// An awaitable for routines: resumes in the frame in which the request is handed back.
inline WaitUntil waitForReply(HttpRequestPtr request) {
  return waitUntil([request = std::move(request)] { return !request || request->done; });
}

}  // namespace platform::net
