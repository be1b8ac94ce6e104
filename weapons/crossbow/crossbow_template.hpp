#pragma once
// The crossbow's authored templates: the crossbow (stock and prod on one body with its fixed joint
// to the holding hand, hit component, string, sight, indicator, CrossBowCont and its three
// switched-off CrossBowShot copies) and the bolts of the auto-fire and of each power.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the crossbow; its root starts switched off.
const platform::Template& crossbowTemplate();
// The auto-fire's bolt, the first power's heavy bolt and the second power's needle.
const platform::Template& crossbowBoltTemplate();
const platform::Template& crossbowHeavyBoltTemplate();
const platform::Template& crossbowNeedleBoltTemplate();
// The burst every bolt's hit shows and pushes with.
const platform::Template& crossbowBoltBurstTemplate();

}  // namespace weapons
