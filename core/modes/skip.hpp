#pragma once
// skip: an empty marker that survival scenes put on objects; no fields, no behaviour.
#include "platform/runtime/component.hpp"

namespace core {

class skip : public platform::Component {};

}  // namespace core
