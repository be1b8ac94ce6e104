#pragma once
// Which addresses the HTTP client accepts: http:// or https:// (any letter case) followed by a host,
// printable ASCII only, and not longer than the URL limit. Anything else is refused before a
// connection is tried.
#include <string_view>

namespace platform::net {

bool isHttpAddress(std::string_view url);

}  // namespace platform::net
