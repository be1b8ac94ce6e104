#pragma once
// The two survival maps that the fight set-up creates: the generated course with its run, score
// markers, end-of-run texts and buttons, falling blocks, meteors and enemies. The first map is grey
// stone with two enemies; the second is green, carries swinging blades on its level pieces and
// sends three enemies.
namespace platform {
struct Template;
}

namespace scenes::survival {

const platform::Template& survivalMapTemplate();   // `SurvivalMap`
const platform::Template& survivalMap2Template();  // `SurvivalMap2`

}  // namespace scenes::survival
