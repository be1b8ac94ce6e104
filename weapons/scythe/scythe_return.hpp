#pragma once
// An empty marker a scythe template may carry: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class ScytheReturn : public platform::Component {};

}  // namespace weapons
