#pragma once
// curl's process-wide set-up, done once before the first transfer from any thread.
namespace platform::net {

// Returns false (logged once) when curl cannot be set up; transfers then fail on their own.
bool ensureCurlGlobalInit();

}  // namespace platform::net
