#pragma once
// An empty marker that scenes may carry beside the bot brain; it has no fields and no behaviour.
#include "platform/runtime/component.hpp"

namespace core {

class EloigneAI : public platform::Component {};

}  // namespace core
