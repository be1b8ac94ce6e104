#pragma once
// Articulation: marks a fighter's outline sprites (the rims drawn round the joints). The fight
// set-up removes them for "no outline" and whitens them for a white outline.
#include "platform/runtime/component.hpp"

namespace core {

class Articulation : public platform::Component {};

}  // namespace core
