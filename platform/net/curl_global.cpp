/*
 * Runs curl_global_init at most once per process and gives each caller, on whatever thread, the
 * remembered outcome of that one try.
 */
#include "platform/net/curl_global.hpp"

#include <curl/curl.h>

#include <mutex>

#include "platform/net/net_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform::net {

bool ensureCurlGlobalInit() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) log::error(settings::kLogInitFailed);
  });
  return ok;
}

}  // namespace platform::net
