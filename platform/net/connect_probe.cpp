/*
 * Tests a host by letting curl connect to it and reporting only whether that worked. The input is
 * checked first, then curl's global set-up, then a handle is configured and run on the calling
 * thread. Refused input, a failed set-up, a timeout and an abort all give the same false.
 */
#include "platform/net/connect_probe.hpp"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <memory>

#include "platform/net/curl_global.hpp"
#include "platform/net/http_transfer.hpp"

namespace platform::net {
namespace {

// The host is pasted into a URL, so characters such as '/', ':' and '@', which would change how
// curl splits it, are refused. That rules out IPv6 literals too.
bool isPlainHostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return host.front() != '-' && host.front() != '.';
}

// A non-zero return makes curl give up. An empty std::function is tested first, since calling one
// would throw; it means "never abort".
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* shouldAbort = static_cast<const std::function<bool()>*>(user);
  return (*shouldAbort && (*shouldAbort)()) ? 1 : 0;
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

bool probeConnect(const std::string& host, int port, float timeoutSeconds,
                  const std::function<bool()>& shouldAbort) {
  if (!isPlainHostName(host) || port <= 0 || port > 65535) return false;
  if (!ensureCurlGlobalInit()) return false;
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return false;
  CURL* h = easy.get();
  std::string url = "http://" + host + ":" + std::to_string(port) + "/";
  const long timeoutMs = timeoutMilliseconds(timeoutSeconds);
  // CONNECT_ONLY ends the transfer once the connection is up, so the http scheme here only serves
  // to form a valid URL.
  bool setUp = curl_easy_setopt(h, CURLOPT_URL, url.c_str()) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_CONNECT_ONLY, 1L) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               // A proxy would answer for any host: ask the host itself.
               curl_easy_setopt(h, CURLOPT_NOPROXY, "*") == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress) == CURLE_OK &&
               curl_easy_setopt(h, CURLOPT_XFERINFODATA, &shouldAbort) == CURLE_OK;
  return setUp && curl_easy_perform(h) == CURLE_OK;
}

}  // namespace platform::net
