/*
 * Numbers classes in order of first request: the map's size before insertion is the next number.
 */
#include "platform/runtime/type_match.hpp"

#include <typeindex>
#include <unordered_map>

namespace platform::type_match {

uint32_t idOf(const std::type_info& type) {
  static std::unordered_map<std::type_index, uint32_t> ids;
  auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<uint32_t>(ids.size()));
  return it->second;
}

}  // namespace platform::type_match
