#pragma once
// An empty marker a katana template may carry: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class DragonSpawn : public platform::Component {};

}  // namespace weapons
