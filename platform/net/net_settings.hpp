#pragma once
// Fixed values and texts of the HTTP client: limits, the accepted schemes, failure and log texts.
#include <cstddef>
#include <string_view>

namespace platform::net::settings {

inline constexpr float kDefaultTimeoutSeconds = 5.0f;          // whole request, connect included
inline constexpr float kMaxTimeoutSeconds = 600.0f;            // a longer or non-finite one gets the default
inline constexpr size_t kDefaultMaxBodyBytes = 64 * 1024;     // a longer body fails as too large
inline constexpr int kDefaultMaxRedirects = 3;
inline constexpr size_t kMaxUrlLength = 2048;

// curl's protocol lists: the first request and every redirect may only use these.
inline constexpr const char* kAllowedProtocols = "http,https";
inline constexpr std::string_view kHttpPrefix = "http://";
inline constexpr std::string_view kHttpsPrefix = "https://";

// Failure texts of HttpRequest::error.
inline constexpr std::string_view kErrorUnsupportedAddress = "unsupported address (only http and https)";
inline constexpr std::string_view kErrorTooLarge = "response too large";
inline constexpr std::string_view kErrorTimeout = "timed out";
inline constexpr std::string_view kErrorTooManyRedirects = "too many redirects";
inline constexpr std::string_view kErrorRedirectRefused = "redirect to an unsupported address";
inline constexpr std::string_view kErrorConnect = "cannot connect";
inline constexpr std::string_view kErrorResolve = "cannot resolve host";
inline constexpr std::string_view kErrorCancelled = "cancelled";
inline constexpr std::string_view kErrorHttpStatus = "HTTP status ";
inline constexpr std::string_view kErrorTransfer = "transfer failed: ";
inline constexpr std::string_view kErrorSetup = "cannot start the request";

// Log texts.
inline constexpr std::string_view kLogRejected = "net: refused request for an unsupported address";
inline constexpr std::string_view kLogFailed = "net: request failed: ";
inline constexpr std::string_view kLogInitFailed = "net: cannot initialise curl";

}  // namespace platform::net::settings
