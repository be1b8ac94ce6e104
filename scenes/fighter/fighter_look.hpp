#pragma once
// The fighter's outline and joint sprites, added by the fighter's builder once its parts exist.
//
// Outline: every body part gets a child carrying the outline marker (core::Articulation) and a
// black copy of the part's shape, a little larger and drawn behind the whole figure, so the figure
// has a dark rim; the fight set-up removes the rims for "no outline" and whitens them for white.
// Joints: eleven small circles, each on the part whose colour it takes (colour_settings.hpp), that
// cover the seams between differently coloured parts.
namespace platform {
class SceneObject;
}

namespace scenes {

// `root` is a freshly built fighter: its parts are direct children, unturned and at scale 1.
void addFighterLook(platform::SceneObject& root);

}  // namespace scenes
