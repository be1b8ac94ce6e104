#pragma once
// The bow's authored templates: the bow (one body with its fixed joint to the holding hand, hit
// component, string, power indicator, BowCont and the switched-off BowShot) and its arrow.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the bow; its root starts switched off.
const platform::Template& bowTemplate();
// Registers (once) and returns the arrow: a light body with a hit component, an Effect link and
// its own life script.
const platform::Template& bowArrowTemplate();

// The burst every arrow hit shows and pushes with.
const platform::Template& bowArrowBurstTemplate();

}  // namespace weapons
