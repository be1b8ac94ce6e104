#pragma once
// The stick-figure fighter: head, torso, pelvis, two arms with hands (forearms) and two legs with
// feet (shins) as rigid bodies on limited hinges, drawn as capsules and a round head, with its
// hub, balance, legs, feet, health, health bar, own hit component and hit burst.
namespace platform {
struct Template;
}

namespace scenes {

inline constexpr const char* kFighterTemplateName = "Stickman";

// Registers the fighter template (once) and returns it.
const platform::Template& fighterTemplate();

}  // namespace scenes
