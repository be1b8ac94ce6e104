#pragma once
// The sniper's authored templates: the rifle (one body on two hinges to the hands, its hit
// component, picture, ready light, reticle and muzzle, SniperCont and the switched-off ShootSniper)
// and the bullet its pool holds.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the sniper; its root starts switched off.
const platform::Template& sniperTemplate();
// The bullet: a long shot on the powered layer (it meets walls), with its burst.
const platform::Template& sniperBulletTemplate();

// The burst every bullet hit shows and pushes with.
const platform::Template& sniperBulletBurstTemplate();

}  // namespace weapons
