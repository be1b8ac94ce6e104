#pragma once
// An empty marker a harp template may carry: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class HarpAbilities : public platform::Component {};

}  // namespace weapons
