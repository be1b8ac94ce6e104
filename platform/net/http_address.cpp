/*
 * Judges an address by its text alone, without a lookup: first the length, then each byte, then
 * the scheme and the character that follows it.
 */
#include "platform/net/http_address.hpp"

#include <algorithm>
#include <cctype>

#include "platform/net/net_settings.hpp"

namespace platform::net {
namespace {

// The casts matter because std::tolower is undefined for negative values, which a signed char can
// hold.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

bool isHttpAddress(std::string_view url) {
  if (url.empty() || url.size() > settings::kMaxUrlLength) return false;
  // Spaces, control characters and bytes above ASCII never belong in an address we send.
  for (char c : url) {
    auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte >= 0x7f) return false;
  }
  std::string_view rest;
  if (startsWithNoCase(url, settings::kHttpsPrefix))
    rest = url.substr(settings::kHttpsPrefix.size());
  else if (startsWithNoCase(url, settings::kHttpPrefix))
    rest = url.substr(settings::kHttpPrefix.size());
  else
    return false;
  // A host must follow the scheme.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#' &&
         rest.front() != ':' && rest.front() != '@';
}

}  // namespace platform::net
