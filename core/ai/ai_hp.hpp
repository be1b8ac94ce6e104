#pragma once
// An empty marker that scenes may carry on computer fighters; it has no fields and no behaviour.
#include "platform/runtime/component.hpp"

namespace core {

class Ai_HP : public platform::Component {};

}  // namespace core
