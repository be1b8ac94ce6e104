#pragma once
// A writer killed with SIGKILL at a random moment of its work, as a phone kills an app: the child
// runs `write(ready)` for ever and calls ready() once its first write is complete; the parent then
// waits 0 to maxDelayMicros and kills it. For tests that a store survives any kill whole.
#include <functional>
#include <random>

namespace test_support {

// False when the child could not be made, signalled no readiness or was not killed.
bool killMidWrite(const std::function<void(const std::function<void()>& ready)>& write, std::mt19937& random,
                  unsigned maxDelayMicros);

}  // namespace test_support
