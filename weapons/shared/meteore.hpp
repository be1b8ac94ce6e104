#pragma once
// An empty marker that templates carry: no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace weapons {

class meteore : public platform::Component {};

}  // namespace weapons
