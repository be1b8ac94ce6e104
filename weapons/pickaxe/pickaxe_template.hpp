#pragma once
// The pickaxe's authored templates: the head (the weapon object, pushed by the handling force)
// welded at the foot of the handle, whose hinge holds it in the hand; the power indicators on a
// follower above the owner's head; PickaxeCont and three switched-off shooting powers; and their
// projectiles (rock shards, a spark, a boulder).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the pickaxe. Its root starts switched off.
const platform::Template& pickaxeTemplate();
const platform::Template& pickaxeShardTemplate();
const platform::Template& pickaxeSparkTemplate();
const platform::Template& pickaxeBoulderTemplate();

}  // namespace weapons
