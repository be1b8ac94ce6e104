#pragma once
// A marker on human-steered fighters, put on by the fight set-up for every human slot: the bot
// brain takes every object that carries it as the fighters it hunts in survival.
#include "platform/runtime/component.hpp"

namespace core {

class Human : public platform::Component {};

}  // namespace core
