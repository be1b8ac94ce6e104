#pragma once
// A marker on human-steered fighters: the bot brain takes every object that carries it as the
// fighters it hunts in survival.
#include "platform/runtime/component.hpp"

namespace core {

class Human : public platform::Component {};

}  // namespace core
