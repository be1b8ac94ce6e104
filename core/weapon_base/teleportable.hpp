#pragma once
// Marker of a weapon part that can fly free: it is switched on while the part flies (thrown), and
// components that act on what they touch look for it (some only for its presence).
#include "platform/runtime/component.hpp"

namespace core {

class teleportable : public platform::Component {};

}  // namespace core
