#pragma once
// Articulation: marks a fighter's outline sprites (the rims drawn round the joints and round the
// accessory it wears). The fight set-up removes them for "no outline" and whitens them for a
// white outline.
#include "platform/runtime/component.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class Articulation : public platform::Component {};

// Applies an outline value (0 none, 1 black as drawn, 2 white) to every marked object under
// `root`: none destroys them, white turns their sprites white, any other value leaves them.
void applyOutline(platform::SceneObject& root, int outline);

}  // namespace core
