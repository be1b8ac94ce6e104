#pragma once
// An empty marker a gun template may carry beside its auto-fire shot: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class ConstantShot : public platform::Component {};

}  // namespace weapons
