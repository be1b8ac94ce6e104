#pragma once
// One blocking GET with curl, run on the client's worker thread. The caller has already checked
// the address; curl is still told to use http and https only, for the first request and every
// redirect. `shouldAbort` is polled through curl's progress callback (at least about once a
// second, more often while data flows), so a shutdown never waits out a silent server.
#include <functional>
#include <string>

#include "platform/net/http_request.hpp"

namespace platform::net {

// A timeout in whole milliseconds for curl: at least 1; a timeout that is not finite or longer
// than settings::kMaxTimeoutSeconds gets the default (it would overflow, or never end).
long timeoutMilliseconds(float seconds);

HttpResult performGet(const std::string& url, const HttpOptions& options,
                      const std::function<bool()>& shouldAbort);

}  // namespace platform::net
