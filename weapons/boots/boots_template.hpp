#pragma once
// The boots' authored templates: the pair (boot 1 on the root, boot 2 a child that moves beside
// it at the equipping; each with its body, hinge to a foot, hit component, foot component, contact
// piece and trail), BootsCont and the switched-off BootsDash; the jet under each boot and the
// blast.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the boots. Their root starts switched off.
const platform::Template& bootsTemplate();
// Registers (once) and returns the jet: flame particles under a boot.
const platform::Template& bootsJetTemplate();
// Registers (once) and returns the blast: a damage circle that throws enemies off and goes out by
// itself.
const platform::Template& bootsBlastTemplate();

}  // namespace weapons
