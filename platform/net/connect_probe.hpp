#pragma once
// A short "can we reach this host" check: opens a TCP connection to host:port (name resolution
// included) and closes it, sending nothing. Blocking: run it off the main thread. `shouldAbort` is
// polled through curl's progress callback so a shutdown does not wait out the timeout.
#include <functional>
#include <string>

namespace platform::net {

// True when the connection opened within the timeout. Host names are letters, digits, dots and
// dashes only; anything else is refused without a connection.
bool probeConnect(const std::string& host, int port, float timeoutSeconds,
                  const std::function<bool()>& shouldAbort);

}  // namespace platform::net
