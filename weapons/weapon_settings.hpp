#pragma once
// The weapons' fixed texts: template names, menu names, object names, delayed-call names and log
// lines. Everything the weapon code compares against or shows lives here.
#include <array>
#include <string_view>

namespace weapons::settings {

// Weapon numbers run from 1 to kWeaponCount (0 asks the fight set-up for a random unlocked one).
inline constexpr int kWeaponCount = 45;

// Template name and menu name of each weapon, by weapon number - 1.
struct WeaponNames {
  std::string_view templateName;
  std::string_view displayName;
};
inline constexpr std::array<WeaponNames, kWeaponCount> kWeaponNames = {{
    {"Sword", "Sword"},
    {"Spear", "Spear"},
    {"Bow", "Bow"},
    {"CrossBow", "Crossbow"},
    {"Cards", "Cards"},
    {"Dagger", "Dagger"},
    {"Bazooka", "Bazooka"},
    {"ArmCannon", "Arm cannon"},
    {"Boxing", "Boxing gloves"},
    {"IceCream", "Ice cream"},
    {"Boots", "Boots"},
    {"Shuriken", "Shuriken"},
    {"Axe", "Axe"},
    {"Katana", "Katana"},
    {"Bomb", "Bomb"},
    {"Paintbrush", "Paintbrush"},
    {"Lance", "Lance"},
    {"CircularSaw", "Circular saw"},
    {"Hammer", "Hammer"},
    {"Guitare", "Guitar"},
    {"Potion", "Potion"},
    {"Shield", "Shield"},
    {"Boomerang", "Boomerang"},
    {"Staff", "Staff"},
    {"Lasersword", "Laser sword"},
    {"Harp", "Harp"},
    {"Whip", "Whip"},
    {"Gun", "Gun"},
    {"Grappin", "Grappling hook"},
    {"IronHand", "Iron hand"},
    {"PortalGun", "Portal gun"},
    {"Sniper", "Sniper"},
    {"Scythe", "Scythe"},
    {"Flail", "Flail"},
    {"Pickaxe", "Pickaxe"},
    {"Scepter", "Scepter"},
    {"Lollipop", "Lollipop"},
    {"Lamp", "Lamp"},
    {"Gauntlet", "Gauntlet"},
    {"Blades", "Blades"},
    {"Magnet", "Magnet"},
    {"BattleAxe", "Battle axe"},
    {"Claws", "Claws"},
    {"Saber", "Double saber"},
    {"Wheels", "Wheels"},
}};

// Templates of the sword family besides the weapon itself.
inline constexpr std::string_view kSwordDashFlowTemplate = "SwordDashFlow";

// Object names inside the sword's template.
inline constexpr std::string_view kSwordGuardObject = "Guard";
inline constexpr std::string_view kSwordGripObject = "Grip";
inline constexpr std::string_view kSwordBarFrameObject = "BarFrame";
inline constexpr std::string_view kSwordBarObject = "Bar";

// Generated clip names.
inline constexpr std::string_view kClipSwordDash = "swordDash";
inline constexpr std::string_view kClipClash = "weaponClash";
inline constexpr std::string_view kClipHit = "weaponHit";

// Log lines (diagnostics only; nothing reads them).
inline constexpr std::string_view kLogNotBuiltYet = "weapon table: weapon not built yet, equipping the sword instead: ";
inline constexpr std::string_view kLogNoSuchWeapon = "weapon table: no weapon of number ";
inline constexpr std::string_view kLogSlotRefused = "weapon: limb slot taken or unknown, weapon removed: ";
inline constexpr std::string_view kLogNoEffectTemplate = "weapon power: no effect template for variant ";

// The shared projectile motions (weapons/shared): delayed-call names and log lines.
inline constexpr std::string_view kInvokeRingBuild = "CreateRing";  // projAutour: copies of the projectile
inline constexpr std::string_view kInvokeRingBurst = "Explosion";   // projAutour: the burst
inline constexpr std::string_view kLogRingItemLinked = "projAutour: ring projectile linked to ";
inline constexpr std::string_view kLogRingWithoutProjectile = "projAutour: no projectile to build the ring from";

}  // namespace weapons::settings
