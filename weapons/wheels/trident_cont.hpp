#pragma once
// An empty marker a template may carry: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class tridentCont : public platform::Component {};

}  // namespace weapons
